#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyView.h"
#include "game/Sources/Runtime/System/State/WinnersWheelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The lobby's controls while the wheel popup is open: a loop that never ends, each tick hiding
// the Play button, the coins view and its plus while WinnersWheelActiveState is true, and
// showing them otherwise.
class WinnersWheelActiveBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_playButton;
    Engine::Ref<SoftCurrencyView> m_softCurrencyView;
    std::shared_ptr<WinnersWheelActiveState> m_winnersWheelActiveState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WinnersWheelActiveBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_playButton);
        map.Remap(m_softCurrencyView);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
