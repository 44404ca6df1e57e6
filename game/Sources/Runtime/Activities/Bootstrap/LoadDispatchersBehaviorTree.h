#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace BehaviorTree::Engine::Assets {
class AssetSceneLoader;
}

namespace Client::Runtime {

// Loads the long-lived dispatcher scenes side by side: the plain scenes
// "CheckConnectionDispatcher", "StreakDispatcher", "DailyRewardsDispatcher",
// "AdBreakDispatcher" (added) and the asset scenes "LivesCounter" and
// "LeagueLeaderboardChecker"; Success when all six are loaded.
// - A scene of the name that is already open or loading (an ad may have opened the ad break)
//   is waited for, never opened a second time; one that cannot be loaded fails its part.
// - On Awake its object is kept across the unloading of its scene, so a detached run can
//   finish after the start-up scene is gone.
class LoadDispatchersBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadDispatchersBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_assetSceneLoader;
};

} // namespace Client::Runtime
