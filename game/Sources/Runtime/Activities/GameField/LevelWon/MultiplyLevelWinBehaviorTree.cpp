/*
 * Offers a rewarded video and, once it is completed, shows the multiplied reward and hands over to
 * the continue tree. Build assembles nested sequences and selectors whose steps talk through two
 * shared flags, one written by the connection check and one by the video tree. The references and
 * services are copied into the steps when the tree is built, so they must be set before that. The
 * multiplied state has to be set before the continue tree runs, since that tree reads it for the
 * payout.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelWon/MultiplyLevelWinBehaviorTree.h"

#include <exception>
#include <stdexcept>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonNodes.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Connection/CheckConnectionNode.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

namespace {

using namespace LevelWonNodes;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using PopupViewWrites::SetActive;
using PopupViewWrites::SetText;

// Leaves the button visible and changes only whether it answers; an unset button is ignored.
void SetInteractable(const Engine::Ref<Engine::Selectable>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

} // namespace

void MultiplyLevelWinBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_multiplyLevelWinState, container);
    Engine::ResolveIfUnset(m_levelConfiguration, container);
    Engine::ResolveIfUnset(m_checkInternetConnectionCommand, container);
    Engine::ResolveIfUnset(m_connectionLostState, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    // The configuration is taken out of its provider, so the container is asked for the provider
    // and not for the configuration. A configuration set beforehand is kept.
    if (!m_gameConfiguration)
        if (const auto provider = container.TryResolve<GameConfigurationProvider>()) m_gameConfiguration = provider->Configuration();
}

BehaviorTree::NodePtr MultiplyLevelWinBehaviorTree::Build() {
    // Used only for the analytics detail below. The video tree is run whether or not a video is
    // cached.
    const bool videoCached = SolVendar::SDK::Ads().HasCachedRewardedVideo();
    // Written by the connection check and read by the condition after it. It is shared because
    // both nodes outlive this call, and it starts as false, so a check that sets nothing counts as
    // offline.
    const auto connected = std::make_shared<bool>(false);
    const auto view = m_popupView;
    const auto continueButton = m_continueButton;
    const auto level = m_levelConfiguration;
    const auto configuration = m_gameConfiguration;
    const auto process = m_processObject;
    const auto processEffect = m_processEffect;
    // The video's result travels through this property, not through the success or failure of the
    // video node. It is new at each build, so an earlier press can't leave it true.
    const auto completed = std::make_shared<BehaviorTree::StateProperty<bool>>(false);
    const auto multiplyButton = view ? view->MultiplyButton : Engine::Ref<Engine::GameObject>{};

    // Stands in when no video tree is set. It leaves the completed flag false, so the steps after
    // it give the buttons back.
    NodePtr video = Action([] { Engine::Log::Error("MultiplyLevelWinBehaviorTree: no rewarded video tree"); });
    // A failing video must not end the sequence here, or the process object would stay on and the
    // buttons off.
    if (m_showRewardedVideoTree)
        video = std::make_shared<BehaviorTree::AlwaysSuccess>(
            m_showRewardedVideoTree->Execute(ShowRewardedVideoInput{completed, RewardedVideoSource, std::nullopt}));

    // Runs only past its first condition. With an uncompleted video the sequence fails at once,
    // and the selector around it moves on to restoring the buttons.
    NodeList watched{
        std::make_shared<BehaviorTree::ConditionNode>([completed] { return completed->Value(); }),
        Action([=, state = m_multiplyLevelWinState] {
            if (continueButton) continueButton->GetGameObject().SetActive(false);
            // A reward of 50 with a multiplier of 3 is written as "150". Without a level
            // configuration the multiplier is 0, so all three texts show zero. These are only the
            // displayed numbers; the payout is made by the continue tree.
            const int multiplier = level ? level->CurrencyRewardMultiplier() : 0;
            if (view) {
                if (view->WinCoinsText) {
                    view->WinCoinsText->SetEnabled(false);
                    SetText(view->WinCoinsText, std::to_string((level ? level->CurrencyReward() : 0) * multiplier));
                    view->WinCoinsText->SetEnabled(true);
                }
                SetText(view->TrophyCountText, "+" + std::to_string((level ? level->TrophyCount() : 0) * multiplier));
                SetText(view->PiggyCountText,
                        std::to_string((configuration ? configuration->PiggyBankLevelPassCoinsAmount : 0) * multiplier));
            }
            // Must come before the continue tree, which reads this state to choose the payout, the
            // coin effect and the counter delay.
            if (state) state->SetValue(true);
        }),
    };
    if (m_playNextLevelBehaviorTree) watched.push_back(m_playNextLevelBehaviorTree->Execute());

    // Once connected, these steps must not fail as a whole, because the outer selector would then
    // go on to report a lost connection. For that reason the video's result is wrapped and the
    // last selector ends in a plain action.
    NodeList online{
        Action([multiplyButton, continueButton, send = m_sendScreenInteractionAnalyticsEventCommand, videoCached] {
            // Both buttons are closed before the video starts, so neither can be pressed while it
            // loads or plays.
            SetActive(multiplyButton, false);
            SetInteractable(continueButton, false);
            if (send)
                SendLevelAnalytics([&] {
                    send->Execute({"MultiplyReward", Analytics::Screens::WinScreen, std::nullopt,
                                   Analytics::MakeAnalyticsPayload(
                                       {{"details", std::string(videoCached ? "ad_available" : "no_ad_available")}})});
                });
        }),
        Action([process, processEffect] {
            SetActive(process, true);
            // Completing first ends a run left over from an earlier press, so the effect plays
            // from its start.
            PopupViewWrites::Complete(processEffect);
            PopupViewWrites::Play(processEffect);
        }),
        std::move(video),
        Action([process, processEffect] {
            SetActive(process, false);
            PopupViewWrites::Complete(processEffect);
        }),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            std::make_shared<BehaviorTree::Sequence>(std::move(watched)),
            Action([multiplyButton, continueButton, completed] {
                // Reached with a completed video when the continue tree fails, for instance
                // because the win was already claimed.
                if (completed->Value()) return; // paid or refused by the continue tree: nothing to give back
                SetActive(multiplyButton, true);
                SetInteractable(continueButton, true);
            }),
        }),
    };

    return std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::make_shared<CheckConnectionNode>(m_checkInternetConnectionCommand, connected,
                                              "Check internet connection before showing rewarded video"),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            std::make_shared<BehaviorTree::Sequence>(NodeList{
                std::make_shared<BehaviorTree::ConditionNode>([connected] { return *connected; }),
                std::make_shared<BehaviorTree::Sequence>(std::move(online)),
            }),
            Action([lost = m_connectionLostState] {
                // Reached when the condition on the connection fails. The buttons have not been
                // touched by then, so there is nothing to restore and the player can press again.
                if (lost) lost->SetValue(true);
            }),
        }),
    }));
}

} // namespace Client::Runtime
