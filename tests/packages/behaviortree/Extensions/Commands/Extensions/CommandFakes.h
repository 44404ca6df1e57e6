#pragma once

// Test fixtures for the command builders: commands of every kind that record their
// calls, asynchronous commands whose tasks the test completes by hand, and
// properties that count (and trace) their reads.

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"
#include "packages/commands/Commands/IAsyncCommand.h"
#include "packages/commands/Commands/ICancelableAsyncCommand.h"
#include "packages/commands/Commands/ICommand.h"
#include "packages/commands/Commands/INoResponseAsyncCommand.h"
#include "packages/commands/Commands/INoResponseCommand.h"

namespace CommandFakes {

// A shared list of events ("read a", "execute", ...), to check orders.
struct Trace {
    std::vector<std::string> events;
    void Add(std::string event) { events.push_back(std::move(event)); }
};

// A stored value that counts reads and, with a trace, records "read <name>".
template <typename T>
class CountingProperty final : public BehaviorTree::IStateProperty<T> {
public:
    explicit CountingProperty(T value = T{}, std::string name = {}, std::shared_ptr<Trace> trace = nullptr)
        : m_value(std::move(value)), m_name(std::move(name)), m_trace(std::move(trace)) {}

    T Value() const override {
        ++reads;
        if (m_trace)
            m_trace->Add("read " + m_name);
        return m_value;
    }
    void SetValue(T value) override { m_value = std::move(value); }

    mutable int reads = 0;

private:
    T m_value;
    std::string m_name;
    std::shared_ptr<Trace> m_trace;
};

template <typename T>
std::shared_ptr<CountingProperty<T>> Counting(T value = T{}, std::string name = {},
                                              std::shared_ptr<Trace> trace = nullptr) {
    return std::make_shared<CountingProperty<T>>(std::move(value), std::move(name), std::move(trace));
}

// Input i of the table tests is named "a", "b", "c"; its type is int, std::string, double.
template <std::size_t I>
using InputType = std::tuple_element_t<I, std::tuple<int, std::string, double>>;

// An input's value at the first run (0) and after it was changed (1).
template <typename T>
T ValueAt(int run);
template <>
inline int ValueAt<int>(int run) { return run == 0 ? 1 : 10; }
template <>
inline std::string ValueAt<std::string>(int run) { return run == 0 ? "two" : "twenty"; }
template <>
inline double ValueAt<double>(int run) { return run == 0 ? 3.5 : 30.5; }

// "1|two|3.5": how the fakes turn their inputs into a result.
template <typename... T>
std::string Join(const T&... value) {
    const std::vector<std::string> parts{fmt::format("{}", value)...};
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text.push_back('|');
        text.append(parts[i]);
    }
    return text;
}

// Raised by a fake told to fail.
struct CommandFailed : std::runtime_error {
    CommandFailed() : std::runtime_error("command failed") {}
};

// ICommand<TInputs..., std::string>: returns the joined inputs, or raises when `fail`.
template <typename... TInputs>
struct JoinCommand final : Commands::ICommand<TInputs..., std::string> {
    std::string Execute(TInputs... input) override {
        calls.push_back(Join(input...));
        if (trace)
            trace->Add("execute");
        if (fail)
            throw CommandFailed();
        return Join(input...);
    }
    bool fail = false;
    std::vector<std::string> calls;
    std::shared_ptr<Trace> trace;
};

// ICommand<>.
struct ActionCommand final : Commands::ICommand<> {
    void Execute() override {
        ++calls;
        if (fail)
            throw CommandFailed();
    }
    bool fail = false;
    int calls = 0;
};

// INoResponseCommand<TInputs...>.
template <typename... TInputs>
struct RecordingNoResponse final : Commands::INoResponseCommand<TInputs...> {
    void Execute(TInputs... input) override {
        calls.push_back(Join(input...));
        if (trace)
            trace->Add("execute " + name);
        if (fail)
            throw CommandFailed();
    }
    std::string name;
    bool fail = false;
    std::vector<std::string> calls;
    std::shared_ptr<Trace> trace;
};

// One started run of an asynchronous fake.
template <typename TOutput>
struct Run {
    std::string inputs;
    Engine::CancellationToken token;
    Engine::TaskCompletionSource<TOutput> completion;
};

// The machinery of the asynchronous fakes. By default every run stays pending until
// the test completes it; `Immediately` makes the next runs end at once.
template <typename TOutput>
class AsyncRuns {
public:
    enum class Outcome { Pending, Complete, Fault, Cancel };

    std::vector<Run<TOutput>> runs;
    Outcome immediately = Outcome::Pending;
    std::exception_ptr fault = std::make_exception_ptr(CommandFailed());

    Run<TOutput>& Last() { return runs.back(); }

    // Completes the last run: with the joined inputs as result (forms with one).
    void CompleteLast() {
        if constexpr (std::is_void_v<TOutput>) {
            Last().completion.SetResult();
        } else {
            Last().completion.SetResult(Last().inputs);
        }
    }
    void FaultLast() { Last().completion.SetException(fault); }
    void CancelLast() { Last().completion.SetCanceled(); }

protected:
    Engine::Task<TOutput> Start(std::string inputs, Engine::CancellationToken token) {
        runs.push_back(Run<TOutput>{std::move(inputs), std::move(token), {}});
        switch (immediately) {
        case Outcome::Pending:
            break;
        case Outcome::Complete:
            CompleteLast();
            break;
        case Outcome::Fault:
            FaultLast();
            break;
        case Outcome::Cancel:
            CancelLast();
            break;
        }
        return Last().completion.Task();
    }
};

// IAsyncCommand<TInputs..., std::string>; the result is the joined inputs.
template <typename... TInputs>
struct AsyncJoin final : Commands::IAsyncCommand<TInputs..., std::string>, AsyncRuns<std::string> {
    Engine::Task<std::string> Execute(TInputs... input, Engine::CancellationToken token) override {
        return Start(Join(input...), std::move(token));
    }
};

// IAsyncCommand<>.
struct AsyncAction final : Commands::IAsyncCommand<>, AsyncRuns<void> {
    Engine::Task<> Execute(Engine::CancellationToken token) override { return Start({}, std::move(token)); }
};

// ICancelableAsyncCommand<TInputs..., std::string>.
template <typename... TInputs>
struct CancelableJoin final : Commands::ICancelableAsyncCommand<TInputs..., std::string>, AsyncRuns<std::string> {
    Engine::Task<std::string> Execute(TInputs... input, Engine::CancellationToken token) override {
        return Start(Join(input...), std::move(token));
    }
    void Cancel() override {
        ++cancels;
        if (failCancel)
            throw CommandFailed();
    }
    bool IsCanceled() const override { return cancels > 0; }
    int cancels = 0;
    bool failCancel = false;
};

// ICancelableAsyncCommand<>.
struct CancelableAction final : Commands::ICancelableAsyncCommand<>, AsyncRuns<void> {
    Engine::Task<> Execute(Engine::CancellationToken token) override { return Start({}, std::move(token)); }
    void Cancel() override { ++cancels; }
    bool IsCanceled() const override { return cancels > 0; }
    int cancels = 0;
};

// INoResponseAsyncCommand<TInputs...>.
template <typename... TInputs>
struct NoResponseAsync final : Commands::INoResponseAsyncCommand<TInputs...>, AsyncRuns<void> {
    Engine::Task<> Execute(TInputs... input, Engine::CancellationToken token) override {
        return Start(Join(input...), std::move(token));
    }
};

// Rethrows `error` and returns the message of the std::exception it holds.
inline std::string MessageOf(const std::exception_ptr& error) {
    if (!error)
        return "<none>";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "<unknown>";
    }
}

// Whether `error` holds an exception of type E.
template <typename E>
bool Holds(const std::exception_ptr& error) {
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace CommandFakes
