#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace BehaviorTree::Engine::Assets {
class AssetSceneLoader;
}

namespace Client::Runtime {

class SelectedLobbyNavigationState;

// The league stand-in's "Close": opened by the Leaderboard tab, the Home tab is selected again
// (its transition unloads the screen); opened otherwise (a feature button), the screen is
// unloaded. Services left unset are injected.
class CloseLeaderboardStandInBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<SelectedLobbyNavigationState> m_selectedLobbyNavigationState;
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<CloseLeaderboardStandInBehaviorTree>(*this); }

protected:
    void Inject(::Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
