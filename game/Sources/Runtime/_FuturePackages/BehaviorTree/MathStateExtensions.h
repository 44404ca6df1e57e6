#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

// Derived float properties. `target` is read before `value`; division by 0 follows
// IEEE rules (an infinity of the target's sign, NaN for 0 / 0).
namespace Client::Runtime::MathStateExtensions {

using BehaviorTree::Arg;
using BehaviorTree::ReadOnlyPropertyPtr;

inline ReadOnlyPropertyPtr<float> DivisionResult(ReadOnlyPropertyPtr<float> target, Arg<int> value) {
    return std::make_shared<BehaviorTree::FuncStateProperty<float>>([target = std::move(target), value = std::move(value)] {
        const float t = Engine::Deref(target, "Target property").Value();
        return t / static_cast<float>(value.Get());
    });
}

inline ReadOnlyPropertyPtr<float> MultiplicationResult(ReadOnlyPropertyPtr<float> target, int value) {
    return std::make_shared<BehaviorTree::FuncStateProperty<float>>([target = std::move(target), value] {
        return Engine::Deref(target, "Target property").Value() * static_cast<float>(value);
    });
}

} // namespace Client::Runtime::MathStateExtensions
