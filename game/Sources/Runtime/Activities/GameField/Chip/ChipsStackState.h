#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/State/ComponentStateStack.h"

namespace Client::Runtime {

class ChipView;

// The chips of one stack in push order: the last pushed is on top, Value lists it first.
class ChipsStackState final : public BehaviorTree::Engine::ComponentStateStack<Engine::Ref<ChipView>> {
public:
    ChipsStackState() = default;
    // The number of chips now, without a count property.
    int CountNow() const { return static_cast<int>(Value().Count()); }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ChipsStackState>(*this); }
};

} // namespace Client::Runtime
