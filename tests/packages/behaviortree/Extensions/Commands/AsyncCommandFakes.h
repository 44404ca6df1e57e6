/*
 * TaskScript keeps the completion source and the log of starts, and the two command templates
 * inherit it and adapt Execute to their interfaces. A command under test calls Execute, which logs
 * its arguments and hands out a task; the test then settles that task through Complete, Fault or
 * CancelTask. These act on the task of the latest start.
 */
#pragma once

// Test fakes: asynchronous commands whose tasks the test completes, faults or cancels
// by hand. Each records the token and inputs of every start.

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/commands/Commands/ICancelableAsyncCommand.h"
#include "packages/commands/Commands/ICancelableNoResponseAsyncCommand.h"

#include <exception>
#include <type_traits>
#include <vector>

namespace BehaviorTreeTest {

constexpr int kResult = 42;

template <typename Out>
struct TaskScript {
    // Must be set before the command starts, as Start looks at it once.
    bool completeAtOnce = false; // the task has completed when Execute returns
    int starts = 0;
    int cancels = 0;
    std::vector<Engine::CancellationToken> tokens;
    std::vector<int> inputs;
    Engine::TaskCompletionSource<Out> pending;

    Engine::Task<Out> Start(Engine::CancellationToken token) {
        ++starts;
        tokens.push_back(token);
        // Each start gets its own source. Once a second start has replaced it, the earlier task
        // can no longer be settled through pending.
        pending = Engine::TaskCompletionSource<Out>();
        if (completeAtOnce) Complete();
        if (token.IsCancellationRequested()) pending.SetCanceled(); // honours the token
        return pending.Task();
    }
    void Complete() {
        // A void task takes no value, so the two calls need separate branches at compile time.
        if constexpr (std::is_void_v<Out>) {
            pending.SetResult();
        } else {
            pending.SetResult(kResult);
        }
    }
    void Fault(std::exception_ptr error) { pending.SetException(std::move(error)); }
    void CancelTask() { pending.SetCanceled(); }
};

// The interface lists inputs first and the result last, while the fakes name the result first.
// With a void result the list holds the inputs alone.
template <typename Out, typename... In>
using CancelableOf = std::conditional_t<std::is_void_v<Out>, Commands::ICancelableAsyncCommand<In...>,
                                        Commands::ICancelableAsyncCommand<In..., Out>>;

// Implements ICancelableAsyncCommand, so it serves every waiting family with a result type.
template <typename Out, typename... In>
struct FakeAsyncCommand final : CancelableOf<Out, In...>, TaskScript<Out> {
    // Inputs are appended in parameter order to one flat list, so two starts with two inputs each
    // leave four entries.
    Engine::Task<Out> Execute(In... input, Engine::CancellationToken token) override {
        (this->inputs.push_back(static_cast<int>(input)), ...);
        return this->Start(std::move(token));
    }
    // Counts the request and leaves the pending task as it is; a test that wants a cancelled task
    // calls CancelTask or cancels the token's source before the start.
    void Cancel() override { ++this->cancels; }
    bool IsCanceled() const override { return this->cancels > 0; }
};

template <typename... In>
struct FakeNoResponseCommand final : Commands::ICancelableNoResponseAsyncCommand<In...>, TaskScript<void> {
    Engine::Task<> Execute(In... input, Engine::CancellationToken token) override {
        (this->inputs.push_back(static_cast<int>(input)), ...);
        return this->Start(std::move(token));
    }
    void Cancel() override { ++this->cancels; }
    bool IsCanceled() const override { return this->cancels > 0; }
};

} // namespace BehaviorTreeTest
