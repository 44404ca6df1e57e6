#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"

namespace Engine {

namespace Detail {

// Collects the outcomes of WhenAll's inputs, each in its own slot; the last input to
// complete settles the combined task. The join holds no input, so an input that never
// completes leaks nothing beyond its own callback.
template <typename T>
struct WhenAllJoin {
    using Result = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;
    using Slot = std::conditional_t<std::is_void_v<T>, char, std::optional<T>>;

    explicit WhenAllJoin(std::size_t count) : remaining(count), faults(count), values(count) {}

    void Record(std::size_t index, TaskStateBase& completed) {
        auto& state = static_cast<TaskState<T>&>(completed);
        switch (state.Status()) {
        case TaskStatus::Faulted: faults[index] = state.ObserveException(); break;
        case TaskStatus::Canceled: canceled.store(true, std::memory_order_relaxed); break;
        default:
            if constexpr (!std::is_void_v<T>) values[index].emplace(*state.value);
            break;
        }
        if (remaining.fetch_sub(1, std::memory_order_acq_rel) == 1) Settle();
    }

    // A fault beats a cancellation, which beats success; several faults become one AggregateError.
    void Settle() {
        std::vector<std::exception_ptr> errors;
        for (auto& fault : faults)
            if (fault) errors.push_back(std::move(fault));
        if (errors.size() == 1) {
            source.TrySetException(std::move(errors.front()));
        } else if (!errors.empty()) {
            source.TrySetException(std::make_exception_ptr(AggregateError(std::move(errors))));
        } else if (canceled.load(std::memory_order_relaxed)) {
            source.TrySetCanceled();
        } else if constexpr (std::is_void_v<T>) {
            source.TrySetResult();
        } else {
            std::vector<T> results;
            results.reserve(values.size());
            for (auto& value : values) results.push_back(std::move(*value));
            source.TrySetResult(std::move(results));
        }
    }

    std::atomic<std::size_t> remaining;
    std::atomic<bool> canceled{false};
    std::vector<std::exception_ptr> faults;
    std::vector<Slot> values;
    TaskCompletionSource<Result> source;
};

template <typename T>
auto WhenAllOf(const std::vector<Task<T>>& tasks) {
    using Join = WhenAllJoin<T>;
    for (const auto& task : tasks)
        if (!task) throw ArgumentNullError("WhenAll was given an empty task handle.");
    auto join = std::make_shared<Join>(tasks.size());
    auto result = join->source.Task();
    if (tasks.empty()) {
        join->Settle();
        return result;
    }
    for (std::size_t i = 0; i < tasks.size(); ++i)
        TaskAccess::State(tasks[i]).AddCallback([join, i](TaskStateBase& completed) { join->Record(i, completed); });
    return result;
}

} // namespace Detail

// Completes when every task has completed. Faulted if any input faulted (with that exception,
// or an AggregateError holding every fault in input order when several did), else cancelled if
// any input was cancelled, else with the results in input order. An empty list completes at once.
// The faults of the inputs count as observed.
template <typename T>
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
    return Detail::WhenAllOf(tasks);
}

inline Task<> WhenAll(const std::vector<Task<>>& tasks) { return Detail::WhenAllOf(tasks); }

// Completes, always successfully, with the first of `tasks` to complete (the first in the
// list if several already have). The outcomes of the inputs are not observed. An empty list
// throws ArgumentError.
template <typename T>
Task<Task<T>> WhenAny(const std::vector<Task<T>>& tasks) {
    if (tasks.empty()) throw ArgumentError("WhenAny needs at least one task.");
    for (const auto& task : tasks)
        if (!task) throw ArgumentNullError("WhenAny was given an empty task handle.");
    TaskCompletionSource<Task<T>> source;
    auto result = source.Task();
    for (const auto& task : tasks) {
        if (result.IsCompleted()) break;
        Detail::TaskAccess::State(task).AddCallback([source](Detail::TaskStateBase& completed) {
            auto& state = static_cast<Detail::TaskState<T>&>(completed);
            source.TrySetResult(Detail::TaskAccess::FromState(Detail::StateRef<Detail::TaskState<T>>::Share(&state)));
        });
    }
    return result;
}

} // namespace Engine
