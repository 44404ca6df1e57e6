#pragma once

#include <functional>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Tasks/Task.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"
#include "packages/behaviortree/Extensions/Tasks/TaskResult.h"

namespace BehaviorTree {

// Starts a new task at every tick and succeeds at once. When a task later completes
// with a present result, the result is written into `state` on the main thread (the
// thread the dispatcher serves); a fault is logged, a cancellation or a null result
// writes nothing. Without a function, Success and nothing else.
template <typename TResult>
class TaskWithResultAsync final : public BehaviorAction {
public:
    TaskWithResultAsync(std::function<::Engine::Task<TResult>()> taskFunc, StatePropertyPtr<TResult> state)
        : m_taskFunc(std::move(taskFunc)), m_state(std::move(state)) {}

    NodeStatus Execute() override {
        if (!m_taskFunc) return NodeStatus::Success;
        ::Engine::Task<TResult> task = m_taskFunc();
        if (task) WriteWhenDone(std::move(task), m_state).Forget();
        return NodeStatus::Success;
    }

private:
    // co_await resumes on the main thread, so the write happens there.
    static ::Engine::Task<> WriteWhenDone(::Engine::Task<TResult> task, StatePropertyPtr<TResult> state) {
        TResult result = co_await task;
        if (Detail::IsPresentResult(result)) ::Engine::Deref(state, "TaskWithResultAsync state").SetValue(std::move(result));
    }

    std::function<::Engine::Task<TResult>()> m_taskFunc;
    StatePropertyPtr<TResult> m_state;
};

} // namespace BehaviorTree
