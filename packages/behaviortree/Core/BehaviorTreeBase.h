#pragma once

#include "packages/behaviortree/Core/IBehaviorTreeExecutable.h"

namespace BehaviorTree {

// Abstract base of the game's trees: Execute builds and returns a new node graph at
// every call. BehaviorTreeBase<> builds without an argument, BehaviorTreeBase<T>
// from one. (The C++ name cannot be the namespace's own name.)
template <typename... T>
class BehaviorTreeBase : public IBehaviorTreeExecutable<T...> {
    static_assert(sizeof...(T) <= 1, "a tree is built from at most one argument");

protected:
    BehaviorTreeBase() = default;
};

} // namespace BehaviorTree
