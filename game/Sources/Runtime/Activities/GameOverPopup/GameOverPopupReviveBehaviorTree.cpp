#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopupReviveBehaviorTree.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverNodes.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Connection/CheckConnectionNode.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

namespace {

using namespace GameOverNodes;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

NodePtr SetInteractable(Engine::Ref<Engine::Selectable> button, bool interactable) {
    return Action([button = std::move(button), interactable] {
        if (button) button->SetInteractable(interactable);
    });
}

NodePtr SetInteractable(Engine::Ref<Engine::CanvasGroup> group, bool interactable) {
    return Action([group = std::move(group), interactable] {
        if (group) group->SetInteractable(interactable);
    });
}

} // namespace

void GameOverPopupReviveBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_gameSceneApplicationQuitHandler, container);
    Engine::ResolveIfUnset(m_reviveUsedState, container);
    Engine::ResolveIfUnset(m_connectionLostState, container);
    Engine::ResolveIfUnset(m_checkInternetConnectionCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

NodePtr GameOverPopupReviveBehaviorTree::Build() {
    const bool videoCached = SolVendar::SDK::Ads().HasCachedRewardedVideo();
    const auto connected = std::make_shared<bool>(false);
    const auto completed = std::make_shared<BehaviorTree::StateProperty<bool>>(false);
    const auto view = m_popupView;
    const auto process = m_processObject;
    const auto processEffect = m_processEffect;

    NodePtr video = Action([] { Engine::Log::Error("GameOverPopupReviveBehaviorTree: no rewarded-video tree"); });
    if (m_showRewardedVideoTree)
        video = std::make_shared<BehaviorTree::AlwaysSuccess>(
            m_showRewardedVideoTree->Execute(ShowRewardedVideoInput{completed, RewardedVideoSource}));

    NodeList online{
        SetInteractable(m_reviveButton, false),
        SetInteractable(m_popupCanvasGroup, false),
        Action([process, processEffect] {
            SetActive(process, true);
            if (processEffect) {
                processEffect->Complete();
                processEffect->Play();
            }
        }),
        std::move(video),
        Action([process, processEffect] {
            SetActive(process, false);
            if (processEffect) processEffect->Complete();
        }),
        SetInteractable(m_popupCanvasGroup, true),
        SetQuitHandlerActive(m_gameSceneApplicationQuitHandler, true),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            std::make_shared<BehaviorTree::Sequence>(NodeList{
                Condition([completed] { return completed->Value(); }),
                Action([used = m_reviveUsedState, view] {
                    if (used) used->SetValue(true);
                    if (view) SetActive(view->m_content, false);
                }),
            }),
            SetInteractable(m_reviveButton, true),
        }),
    };

    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        SendAnalytics([send = m_sendScreenInteractionAnalyticsEventCommand, videoCached] {
            if (!send) return;
            send->Execute({"Revive", Analytics::Screens::LoseScreen, std::nullopt,
                           Analytics::MakeAnalyticsPayload({{"details", std::string(videoCached ? "ad_available" : "no_ad_available")}})});
        }),
        std::make_shared<CheckConnectionNode>(m_checkInternetConnectionCommand, connected, "Check internet connection before revive"),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            std::make_shared<BehaviorTree::Sequence>(NodeList{
                Condition([connected] { return *connected; }),
                std::make_shared<BehaviorTree::Sequence>(std::move(online)),
            }),
            Action([lost = m_connectionLostState, connected] {
                if (!*connected && lost) lost->SetValue(true);
            }),
        }),
    });
}

} // namespace Client::Runtime
