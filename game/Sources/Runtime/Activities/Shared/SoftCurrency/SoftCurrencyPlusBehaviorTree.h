#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyView.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Every tick, for ever: the coins counter's plus shown while the shop is not open, hidden
// while it is. The shop state is resolved from the scene unless set.
class SoftCurrencyPlusBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    Engine::Ref<SoftCurrencyView> m_softCurrencyView;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SoftCurrencyPlusBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_softCurrencyView); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
