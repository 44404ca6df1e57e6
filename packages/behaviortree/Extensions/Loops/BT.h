#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Time/TimeSpan.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/WaitState.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Assign/AssignOperators.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTreeExtensions.h"
#include "packages/behaviortree/Extensions/Math/ArithmeticOperators.h"

// Counted loops and waits. The nested builder families live in their own headers:
// BT::DateTimeBT (Date/DateTimeBT.h), BT::ObjectBT (Object/ObjectBT.h), BT::FileBT
// (File/FileBT.h).
namespace BehaviorTree::BT {

namespace Detail {

// Sequence(index = start, then per iteration: the body built at its start from the
// index of that moment, index + 1). The iterations see start .. count - 1; a count at
// or below start gives none, and the loop succeeds at its first tick.
template <typename I>
NodePtr CountedLoop(I start, I count, const std::function<NodePtr(I)>& body) {
    auto index = std::make_shared<StateProperty<I>>(I{0});
    const std::uint64_t iterations = count > start ? static_cast<std::uint64_t>(static_cast<std::int64_t>(count) - static_cast<std::int64_t>(start)) : 0;
    NodeList nodes;
    nodes.reserve(static_cast<std::size_t>(2 * iterations + 1));
    nodes.push_back(StatePropertyOperators::Assign(index, start));
    for (std::uint64_t i = 0; i < iterations; ++i) {
        nodes.push_back(FuncBehaviorTreeExtensions::ExecuteAsNode(body, index));
        nodes.push_back(StatePropertyOperators::Increment(index));
    }
    return std::make_shared<Sequence>(std::move(nodes));
}

} // namespace Detail

// Every iteration's body is built only when that iteration starts, from the index
// then; the first Failure ends the loop (later bodies are never built); Running
// while an iteration runs; Success after the last. A new run starts again at `start`.
// The index steps take no tick of their own.

// Both numbers fixed: the node list is made now.
inline NodePtr For(int start, int count, std::function<NodePtr(int)> body) { return Detail::CountedLoop<int>(start, count, body); }
inline NodePtr For(std::uint32_t start, std::uint32_t count, std::function<NodePtr(std::uint32_t)> body) {
    return Detail::CountedLoop<std::uint32_t>(start, count, body);
}

// `count` (and `start`, when a property) read at every start of the returned node,
// which then builds the loop anew.
inline NodePtr For(ReadOnlyPropertyPtr<int> start, ReadOnlyPropertyPtr<int> count, std::function<NodePtr(int)> body) {
    return FuncBehaviorTreeExtensions::ExecuteAsNode([start = std::move(start), count = std::move(count), body = std::move(body)] {
        const int first = ::Engine::Deref(start, "Loop start").Value();
        const int end = ::Engine::Deref(count, "Loop count").Value();
        return Detail::CountedLoop<int>(first, end, body);
    });
}
inline NodePtr For(int start, ReadOnlyPropertyPtr<int> count, std::function<NodePtr(int)> body) {
    return FuncBehaviorTreeExtensions::ExecuteAsNode([start, count = std::move(count), body = std::move(body)] {
        return Detail::CountedLoop<int>(start, ::Engine::Deref(count, "Loop count").Value(), body);
    });
}
inline NodePtr For(std::uint32_t start, ReadOnlyPropertyPtr<std::uint32_t> count, std::function<NodePtr(std::uint32_t)> body) {
    return FuncBehaviorTreeExtensions::ExecuteAsNode([start, count = std::move(count), body = std::move(body)] {
        return Detail::CountedLoop<std::uint32_t>(start, ::Engine::Deref(count, "Loop count").Value(), body);
    });
}

// A Wait of the span's total milliseconds, fraction kept.
inline NodePtr Wait(::Engine::TimeSpan timeSpan) { return std::make_shared<BehaviorTree::Wait>(timeSpan.TotalMilliseconds()); }
inline NodePtr Wait(double milliseconds) { return std::make_shared<BehaviorTree::Wait>(milliseconds); }
// A WaitState: the property is read at every start of the wait.
inline NodePtr Wait(ReadOnlyPropertyPtr<double> milliseconds) { return std::make_shared<WaitState>(std::move(milliseconds)); }

} // namespace BehaviorTree::BT
