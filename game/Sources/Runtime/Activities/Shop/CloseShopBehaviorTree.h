#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class CurrentActivityState;
class SelectedLobbyNavigationState;
class ShopActiveState;

// The shop's close, its least form until the store: ShopActiveState := false; with the lobby
// the current activity the Home tab is selected again. Services left unset are injected.
class CloseShopBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<CurrentActivityState> m_currentActivityState;
    std::shared_ptr<SelectedLobbyNavigationState> m_selectedLobbyNavigationState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseShopBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
