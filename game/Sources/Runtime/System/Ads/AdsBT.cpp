/*
 * Makes behaviour-tree nodes over SDK::Ads(): banner actions, readiness conditions, and
 * full-screen ads bracketed by the unload and reload of the ad-break dispatcher scene. The two
 * full-screen functions create their ad node and hand it to Wrapped, which sets it between the two
 * scene actions. Those actions start their work in OnStart and then poll a scene handle in
 * Execute. Building a node shows no ad; that happens when the tree runs it.
 */
#include "game/Sources/Runtime/System/Ads/AdsBT.h"

#include <memory>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Scenes/Scene.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/System/Ads/ShowAd.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime::AdsBT {

namespace {

using BehaviorTree::NodeStatus;

// The open scene of `name` that is not being unloaded, or no scene.
Engine::Scene OpenScene(std::string_view name) {
    Engine::SceneManager& scenes = Engine::SceneManager::Current();
    // Goes from the highest index down, so of two usable scenes with this name the later in the
    // list is taken. One being unloaded still has the name but is passed over, since waiting for
    // it to load would end in Failure.
    for (int i = scenes.SceneCount() - 1; i >= 0; --i) {
        Engine::Scene scene = scenes.GetSceneAt(i);
        if (scene.Name() == name && scene.IsValid() && !scene.LifetimeToken().IsCancellationRequested()) return scene;
    }
    return {};
}

// Unloads a loaded ad-break dispatcher and is Running until it is gone; Success at once when
// none is loaded.
class UnloadDispatcherIfLoaded final : public BehaviorTree::BehaviorAction {
public:
    void OnStart() override {
        // Drops the handle of an earlier run, so a restarted node does not wait on it.
        m_scene = {};
        Engine::Scene scene = Engine::SceneManager::Current().GetSceneByName(AdBreakDispatcherScene);
        // A dispatcher that is still loading also leaves here, and the node succeeds without
        // touching it.
        if (!scene.IsLoaded()) return;
        // The handle is kept only if the unload was accepted; otherwise it stays empty and the
        // node succeeds instead of waiting for a scene that is not going away.
        if (Engine::SceneManager::Current().UnloadSceneAsync(scene)) m_scene = scene;
    }
    NodeStatus Execute() override { return m_scene.IsValid() ? NodeStatus::Running : NodeStatus::Success; }

private:
    Engine::Scene m_scene;
};

// Loads the ad-break dispatcher additively unless one is open or loading, and is Running until
// that scene is loaded; Failure (logged) when it cannot be loaded.
class LoadDispatcherUnlessOpen final : public BehaviorTree::BehaviorAction {
public:
    void OnStart() override {
        m_scene = OpenScene(AdBreakDispatcherScene);
        if (m_scene.IsValid()) return;
        if (!Engine::SceneManager::Current().LoadSceneAsync(AdBreakDispatcherScene, Engine::LoadSceneMode::Additive)) {
            Engine::Log::Error("Loading the scene '{}' failed", AdBreakDispatcherScene);
            return;
        }
        // The handle to poll is looked up by name after the load call, which needs the new scene
        // to be in the manager's list by then.
        m_scene = OpenScene(AdBreakDispatcherScene);
    }
    NodeStatus Execute() override {
        // Loaded is tested before valid, because a loaded scene is valid too and would otherwise
        // keep the node Running. An empty handle, from a refused load or a scene that went away
        // meanwhile, gives Failure.
        if (m_scene.IsLoaded()) return NodeStatus::Success;
        return m_scene.IsValid() ? NodeStatus::Running : NodeStatus::Failure;
    }

private:
    Engine::Scene m_scene;
};

// The selector tries the ad together with its flag write and falls back to the error line. For an
// ad that fails, the inner sequence stops before the write, the line is logged, the dispatcher is
// loaded again, and the whole gives Success with the flag untouched.
BehaviorTree::NodePtr Wrapped(std::shared_ptr<ShowAd> ad, BehaviorTree::Out<bool> isAdVideoCompleted, std::string errorLine) {
    // Produced while the tree is being built, so the caller's flag exists before the ad runs; the
    // lambda below shares it.
    auto completed = isAdVideoCompleted.Produce();
    auto showAd = std::make_shared<BehaviorTree::Selector>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            std::move(ad),
            std::make_shared<BehaviorTree::ActionNode>([completed] { completed->SetValue(true); }),
        }),
        std::make_shared<BehaviorTree::ActionNode>([line = std::move(errorLine)] { Engine::Log::Error("{}", line); }),
    });
    // The inner AlwaysSuccess keeps a failed ad from ending the sequence before the dispatcher is
    // back; the outer one covers a dispatcher that cannot be loaded.
    return std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<UnloadDispatcherIfLoaded>(),
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::move(showAd)),
        std::make_shared<LoadDispatcherUnlessOpen>(),
    }));
}

} // namespace

BehaviorTree::NodePtr ShowBanner() {
    // The ad manager is fetched inside the lambda, so when the node runs and not when the tree is
    // built.
    return std::make_shared<BehaviorTree::ActionNode>([] { SolVendar::SDK::Ads().ShowBanner(); });
}

BehaviorTree::NodePtr HideBanner() {
    return std::make_shared<BehaviorTree::ActionNode>([] { SolVendar::SDK::Ads().HideBanner(); });
}

BehaviorTree::NodePtr ShowInterstitial(std::string placement, BehaviorTree::Out<bool> isAdVideoCompleted, Engine::CancellationToken,
                                       SolVendar::Ads::CustomAnalyticParams customAnalyticParams) {
    // The line is put together before placement is moved into the ad node.
    std::string line = "ShowInterstitial for placement ";
    line.append(placement).append(" failed");
    // The qualified name selects the ShowAd subclass; unqualified, it would find this function.
    return Wrapped(std::make_shared<Client::Runtime::ShowInterstitial>(std::move(placement), std::move(customAnalyticParams)),
                   isAdVideoCompleted, std::move(line));
}

BehaviorTree::NodePtr ShowRewardedVideo(std::string placement, BehaviorTree::Out<bool> isAdVideoCompleted, Engine::CancellationToken,
                                        SolVendar::Ads::CustomAnalyticParams customAnalyticParams) {
    return Wrapped(std::make_shared<Client::Runtime::ShowRewardedVideo>(std::move(placement), std::move(customAnalyticParams)),
                   isAdVideoCompleted, "ShowRewardedVideo failed");
}

BehaviorTree::NodePtr InterstitialIsReady() {
    return std::make_shared<BehaviorTree::ConditionNode>([] { return SolVendar::SDK::Ads().HasCachedInterstitial(); });
}

BehaviorTree::NodePtr RewardedVideoIsReady() {
    return std::make_shared<BehaviorTree::ConditionNode>([] { return SolVendar::SDK::Ads().HasCachedRewardedVideo(); });
}

} // namespace Client::Runtime::AdsBT
