#pragma once

#include <chrono>
#include <type_traits>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/WhenAll.h"

namespace Engine {

// A task of T that ends (with T's empty value) after `bound` or when `token` is cancelled.
template <typename T>
Task<T> BoundTask(std::chrono::milliseconds bound, CancellationToken token) {
    try {
        co_await Delay(bound, token);
    } catch (const OperationCanceledError&) {
    }
    if constexpr (!std::is_void_v<T>) co_return T{};
}

// True when `work` completed (in any way) within `bound`; the wait also ends with `token`.
// `work` itself is left running either way.
template <typename T>
Task<bool> InTime(Task<T> work, std::chrono::milliseconds bound, CancellationToken token) {
    if (work.IsCompleted()) co_return true;
    auto stop = CancellationTokenSource::CreateLinkedTokenSource(token);
    const Task<T> limit = BoundTask<T>(bound, stop->Token());
    const std::vector<Task<T>> race{work, limit};
    const Task<T> first = co_await WhenAny(race);
    stop->Cancel();
    co_return first == work;
}

} // namespace Engine
