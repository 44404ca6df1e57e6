#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/Chip/ChipView.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// On a chip: when the chip is hiding, its model shrinks to nothing and is deactivated at
// once (Failure, and nothing changes, when it is not hiding).
class HideChipImmediatelyBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<ChipView> m_chipView;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<HideChipImmediatelyBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_chipView); }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
