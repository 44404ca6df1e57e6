#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

namespace Analytics {
class SendGenericAnalyticsEventCommand;
}
class CurrentActivityState;
class GameModeState;
class SelectedLobbyNavigationState;
class ShopActiveState;

// The shop's close: ShopActiveState := false, then the first branch that applies (never
// failing): with "Lobby" the current activity the Home tab is selected, "Screen_Shown" "Lobby"
// {"source": "Shop"} is sent and the scene "Lobby" made active; with "GameField",
// "Screen_Shown" "Game_Screen" {"source": "Shop"} and "Activity_Main" made active. The game
// type is the mode's when the tree is first built. Services left unset are injected.
class CloseShopBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<CurrentActivityState> m_currentActivityState;
    std::shared_ptr<SelectedLobbyNavigationState> m_selectedLobbyNavigationState;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseShopBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
