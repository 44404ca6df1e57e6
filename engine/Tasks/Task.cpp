/*
 * Builds one completed void task on first use; every caller gets a handle sharing its state.
 */
#include "engine/Tasks/Task.h"

namespace Engine {

Task<void> Task<void>::CompletedTask() {
    static const Task<void> completed = [] {
        auto state = Detail::StateRef<Detail::TaskState<void>>::Adopt(Detail::TaskState<void>::Create());
        state->TrySetValue();
        return Task<void>(std::move(state));
    }();
    return completed;
}

} // namespace Engine
