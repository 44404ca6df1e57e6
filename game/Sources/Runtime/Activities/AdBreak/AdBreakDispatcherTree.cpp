/*
 * Decides when the ad break's popup scene is opened. The runner listens to Changed on the seconds
 * state and executes its tree; the dispatcher tree then checks its conditions once and, when they
 * hold, loads the popup scene. The active-scene handler works from the other side, writing the
 * shared blocked flag that the dispatcher reads.
 */
#include "game/Sources/Runtime/Activities/AdBreak/AdBreakDispatcherTree.h"

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Ads/AdsBT.h"
#include "game/Sources/Runtime/System/Scenes/OpenScenes.h"
#include "packages/behaviortree-engine/Extensions/Scenes/IsSceneLoadedByName.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime {

void AdBreakDispatcherTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_configurationProvider, container);
    Engine::ResolveIfUnset(m_adBreakSceneLoadingBlocked, container);
    Engine::ResolveIfUnset(m_assetSceneLoader, container);
}

BehaviorTree::NodePtr AdBreakDispatcherTree::Build() {
    using namespace BehaviorTree;
    std::shared_ptr<const AdBreakConfiguration> configuration;
    try {
        if (m_configurationProvider) configuration = m_configurationProvider->Configuration();
    } catch (const std::exception& e) {
        ::Engine::Log::Error("AdBreakDispatcherTree: no ad-break configuration: {}", e.what());
    }
    // Without a configuration enabled is false, so the timeout of 0 cannot open the popup.
    const int timeout = configuration ? configuration->InactivityTimeoutSeconds() : 0;
    const bool enabled = configuration && configuration->IsEnabled();
    const NodePtr interstitialReady = AdsBT::InterstitialIsReady();
    // The state objects are captured, not their values, so each run reads the current ones, while
    // timeout and enabled are fixed at build. With a timeout of 300 an absence of 300 seconds
    // passes and one of 299 does not.
    const auto allHold = [=, profile = m_playerProfile, seconds = m_adBreakSecondsState, blocked = m_adBreakSceneLoadingBlocked] {
        // The node is driven by hand through a full start, execute and end, so it is left ended
        // for the next check. Only Success counts; Running is taken as not ready.
        interstitialReady->OnStart();
        const bool ready = interstitialReady->Execute() == NodeStatus::Success;
        interstitialReady->OnEnd();
        return ready && !(profile && profile->HasNoAds()) && enabled && seconds && seconds->Value() >= timeout &&
               !(blocked && blocked->Value()) && !OpenScenes::OpenOrLoading(PopupScene).IsValid();
    };
    NodeList steps{std::make_shared<ConditionNode>(allHold)};
    if (m_assetSceneLoader) {
        steps.push_back(m_assetSceneLoader->LoadScene(PopupScene));
        steps.push_back(std::make_shared<UntilSuccess>(std::make_shared<BehaviorTree::Engine::IsSceneLoadedByName>(PopupScene)));
    } else {
        steps.push_back(std::make_shared<ActionNode>([] { ::Engine::Log::Error("AdBreakDispatcherTree: no asset-scene loader"); }));
    }
    // A false condition stops the sequence before the load. The wrapper turns that into Success,
    // because leaving the popup closed is a normal outcome.
    return std::make_shared<AlwaysSuccess>(std::make_shared<Sequence>(std::move(steps)));
}

void AdBreakDispatcherRunner::OnEnable() {
    // Dropped first, so enabling again leaves one subscription and a single return does not run
    // the tree twice.
    m_subscription.Disconnect();
    if (!m_adBreakSecondsState) return;
    // The callback holds a Ref and checks it, not a bare this, so an event raised after the runner
    // is gone does nothing.
    m_subscription = m_adBreakSecondsState->Changed.Connect([self = Engine::Ref<AdBreakDispatcherRunner>(this)] {
        AdBreakDispatcherRunner* runner = self.Get();
        if (runner && runner->m_tree) runner->Execute();
    });
}

void AdBreakActiveSceneHandlerTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_adBreakSceneLoadingBlocked, container);
}

BehaviorTree::NodePtr AdBreakActiveSceneHandlerTree::Build(BehaviorTree::ReadOnlyPropertyPtr<Engine::Scene> activeScene) {
    return std::make_shared<BehaviorTree::ActionNode>([activeScene, blocked = m_adBreakSceneLoadingBlocked] {
        // Validity is tested before the name is read. An invalid scene clears the block, just as a
        // scene other than the shop does.
        if (blocked && activeScene) blocked->SetValue(activeScene->Value().IsValid() && activeScene->Value().Name() == ShopScene);
    });
}

} // namespace Client::Runtime
