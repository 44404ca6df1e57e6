/*
 * Builds the tree of the ad break's popup and collects the services it works with. Inject has to
 * fill the unset services before Build copies them into the node lambdas, since a later change to
 * the members does not reach nodes already built. The nodes pass data on through two shared
 * objects: the first step writes result, the ad task reads it and reports into finished, and the
 * reward step runs only when finished is true.
 */
#include "game/Sources/Runtime/Activities/AdBreak/AdBreakBehaviorTree.h"

#include <exception>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/AdBreak/AdBreakDispatcherTree.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree-engine/Extensions/Scenes/IsSceneLoadedByName.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Tasks/TaskWithResult.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::AlwaysFailure;
using BehaviorTree::BehaviorAction;
using BehaviorTree::Inverter;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using BehaviorTree::NodeStatus;
using BehaviorTree::Selector;
using BehaviorTree::Sequence;
using BehaviorTree::StateProperty;
using BehaviorTree::TaskWithResult;
using BehaviorTree::Wait;
using Client::Runtime::TreeNodes::Action;
using Client::Runtime::TreeNodes::Condition;

// Running for one tick, then Success.
class OneFrame final : public BehaviorAction {
public:
    // Cleared at each start, so a second run of the tree waits its frame again instead of
    // succeeding at once.
    void OnStart() override { m_waited = false; }
    NodeStatus Execute() override {
        if (m_waited) return NodeStatus::Success;
        m_waited = true;
        return NodeStatus::Running;
    }

private:
    bool m_waited = false;
};

using Client::Runtime::TreeNodes::WaitUntil;

} // namespace

void AdBreakBehaviorTree::Inject(::Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    ::Engine::ResolveIfUnset(m_assetSceneLoader, container);
    ::Engine::ResolveIfUnset(m_configurationProvider, container);
    ::Engine::ResolveIfUnset(m_playerProfile, container);
    ::Engine::ResolveIfUnset(m_softCurrencyCounters, container);
    ::Engine::ResolveIfUnset(m_getInterstitialAdShowResultCommand, container);
    ::Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    // The currency command is made from the generic one, so this has to follow the line that
    // resolves it. Without a generic command it stays null and the reward step sends nothing; a
    // command set beforehand is kept.
    if (!m_sendCurrencyTransactionAnalyticsEventCommand && m_sendGenericAnalyticsEventCommand)
        m_sendCurrencyTransactionAnalyticsEventCommand =
            std::make_shared<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(m_sendGenericAnalyticsEventCommand, m_playerProfile);
}

NodePtr AdBreakBehaviorTree::Build() {
    std::shared_ptr<const AdBreakConfiguration> configuration;
    // A provider that throws a standard exception is logged and then treated like a missing one:
    // configuration stays null and the tree is still built.
    try {
        if (m_configurationProvider) configuration = m_configurationProvider->Configuration();
    } catch (const std::exception& e) {
        ::Engine::Log::Error("AdBreakBehaviorTree: no ad-break configuration: {}", e.what());
    }
    // Both numbers are fixed at build and fall back to 0. With no configuration the label reads
    // "+0", the wait is 0 and the reward adds nothing to the coins.
    const int reward = configuration ? configuration->RewardCoinsAmount() : 0;
    const int waitMs = configuration ? configuration->TimeoutBeforeAdMs() : 0;
    const std::string scene = AdBreakDispatcherTree::PopupScene;
    // The first step overwrites the pointed-to result in place, and the later lambdas hold the
    // same pointer, so they see the new value. A result captured by value would keep its default.
    const auto result = std::make_shared<SolVendar::Ads::AdShowResult>();
    const auto finished = std::make_shared<StateProperty<bool>>(false);
    const auto loader = m_assetSceneLoader;
    // Called once for each of the two exits: the branch where no ad was shown, and the end of the
    // tree. Without a loader the step logs an error, so the tree can be built all the same.
    const auto unload = [loader, scene]() -> NodePtr {
        if (loader) return loader->UnloadScene(scene);
        return Action([] { ::Engine::Log::Error("AdBreakBehaviorTree: no asset-scene loader"); });
    };
    const auto effect = m_collectCoinsEffect;

    // A failing step skips the ones after it, so the reward action is reached only after the ad
    // task has ended with finished true. Otherwise the whole sequence fails and the selector that
    // holds it goes on to the error log.
    NodePtr paid = std::make_shared<Sequence>(NodeList{
        std::make_shared<Wait>(static_cast<double>(waitMs)),
        std::make_shared<TaskWithResult<bool>>(
            [result] { return ShowAdCommand().Execute(*result, ::Engine::CancellationToken::None()); }, finished),
        Condition([finished] { return finished->Value(); }),
        Action([=, profile = m_playerProfile, counters = m_softCurrencyCounters, send = m_sendCurrencyTransactionAnalyticsEventCommand] {
            // Played before the profile check, so the effect runs even when there is no profile to
            // credit.
            if (effect) effect->Play();
            if (!profile) return;
            // The counters are set from the profile, read again after the write, not from a sum of
            // their own. With 120 coins and a reward of 50 the profile is given 170, and the
            // counters show what it then holds.
            profile->SetSoftCurrency(profile->SoftCurrency() + reward);
            if (counters) counters->SetValue(profile->SoftCurrency());
            if (send)
                SendLevelAnalytics([&] {
                    // The amount sent is the configured reward, not the new balance.
                    send->Execute({reward, std::nullopt, "AdBreak", "ad_break", nullptr, GameMode::Journey, "ad"});
                });
        }),
    });

    // A failing child ends this sequence. When no ad was shown, AlwaysFailure makes the first
    // selector fail even if the unload succeeded, so neither the panel nor the reward is reached.
    // In the last selector the Inverter succeeds when the popup scene is not loaded, which skips
    // the unload.
    return std::make_shared<Sequence>(NodeList{
        Action([result, command = m_getInterstitialAdShowResultCommand] {
            *result = command ? command->Execute(Placement) : SolVendar::Ads::AdShowResult{};
        }),
        std::make_shared<Selector>(NodeList{
            Condition([result] { return result->WasShown; }),
            std::make_shared<AlwaysFailure>(std::make_shared<Sequence>(NodeList{std::make_shared<OneFrame>(), unload()})),
        }),
        Action([ui = m_ui] {
            // BuildPopup leaves the panel inactive; it appears only here, once the result says
            // that an ad was shown.
            if (ui) ui->SetActive(true);
        }),
        Action([text = m_rewardValueText, reward] {
            if (text) text->SetText("+" + std::to_string(reward));
        }),
        std::make_shared<Selector>(NodeList{
            std::move(paid),
            Action([] { ::Engine::Log::Error("Interstitial ad_break was not shown"); }),
        }),
        WaitUntil([effect] { return !effect || !effect->IsPlaying(); }),
        std::make_shared<Selector>(NodeList{
            std::make_shared<Inverter>(std::make_shared<BehaviorTree::Engine::IsSceneLoadedByName>(scene)),
            unload(),
        }),
    });
}

} // namespace Client::Runtime
