#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyView.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// A loop that never ends (a sequence under an always-failing decorator under a
// retry-until-success loop): every tick the coins counter's plus sign is active exactly
// when the level-won popup's object is not itself active and the shop is not open. No
// popup object counts as not active, no shop state as closed; no view, nothing switched.
// The shop state left unset is resolved from the scene when it is injected.
class SoftCurrencyPlusOnGameFieldBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    Engine::Ref<SoftCurrencyView> m_softCurrencyView;
    Engine::Ref<Engine::GameObject> m_playNextLevelPopup;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<SoftCurrencyPlusOnGameFieldBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_softCurrencyView);
        map.Remap(m_playNextLevelPopup);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
