#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class GameConfigurationProvider;
class LobbyNavigationButtonView;
class PlayerProfile;
class SelectedLobbyNavigationState;

// A tab button's look, a selector read when it runs: the Leaderboard tab below the league
// unlock level is left as it is (its locked look is its own); the selected tab shows Active
// and hides Inactive; any other shows Inactive and hides Active. Services left unset are
// injected.
class LobbyNavigationButtonBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<LobbyNavigationButtonView> m_view;
    std::shared_ptr<SelectedLobbyNavigationState> m_selectedLobbyNavigationState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LobbyNavigationButtonBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
