/*
 * Exposes a stack's next chip position, chip count and end-swap effect as read-only properties
 * that can be built before the values are known. Each wraps a lambda that asks the view at the
 * read, so nothing is cached here.
 */
#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsStackView.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

// Read-only views of a stack (or of the stack a property holds), read on every access.
namespace ChipsStackExtensions {

using StackProperty = std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<ChipsStackView>>>;

inline std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Vector3>> NextChipPosition(Engine::Ref<ChipsStackView> stack) {
    return std::make_shared<BehaviorTree::FuncStateProperty<Engine::Vector3>>([stack] { return stack->NextChipPosition(); });
}
inline std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<int>> ChipsCount(Engine::Ref<ChipsStackView> stack) {
    return std::make_shared<BehaviorTree::FuncStateProperty<int>>([stack] { return stack->ChipsCount(); });
}
// The stack itself is looked up at each read too, so the count follows the property to another
// stack; the property must hold a stack by then.
inline std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<int>> ChipsCount(StackProperty stack) {
    return std::make_shared<BehaviorTree::FuncStateProperty<int>>([stack] { return stack->Value()->ChipsCount(); });
}
inline std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Effects::EffectRef>> EndSwapEffect(StackProperty stack) {
    return std::make_shared<BehaviorTree::FuncStateProperty<Effects::EffectRef>>([stack] { return stack->Value()->EndSwapEffect(); });
}

} // namespace ChipsStackExtensions

} // namespace Client::Runtime
