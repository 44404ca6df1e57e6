/*
 * Checks the command interfaces both at compile time and through calls. The static_asserts pin how
 * a type list splits into inputs and result and which parts the combined interfaces derive from.
 * The test then calls three small implementations through base references, which shows that each
 * override is reached by way of its interface.
 */
#include "packages/commands/Commands/ICancelableAsyncCommand.h"
#include "packages/commands/Commands/ICancelableNoResponseAsyncCommand.h"
#include "packages/commands/Commands/ICommand.h"
#include "packages/commands/Commands/INoResponseCommand.h"

#include "engine/Tasks/Task.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <type_traits>

namespace {

// The type lists read inputs first and the result last.
static_assert(std::is_same_v<Commands::ICommand<>::OutputType, void>);
// A single type is the result and leaves no inputs; an empty list gives a void result.
static_assert(std::is_same_v<Commands::ICommand<int>::OutputType, int>);
static_assert(std::is_same_v<Commands::ICommand<int>::InputTypes, std::tuple<>>);
static_assert(std::is_same_v<Commands::ICommand<std::string, char, double, int>::OutputType, int>);
static_assert(std::is_same_v<Commands::ICommand<std::string, char, double, int>::InputTypes, std::tuple<std::string, char, double>>);
static_assert(std::is_same_v<Commands::IAsyncCommand<std::string, int>::OutputType, int>);
static_assert(std::is_same_v<Commands::IAsyncCommand<std::string, int>::InputTypes, std::tuple<std::string>>);
// A command without a response has no result to split off, so the last type is an input as well.
static_assert(std::is_same_v<Commands::INoResponseAsyncCommand<int, char>::InputTypes, std::tuple<int, char>>);
// The combined interfaces are each of their parts.
static_assert(std::is_base_of_v<Commands::IAsyncCommand<int, int>, Commands::ICancelableAsyncCommand<int, int>>);
static_assert(std::is_base_of_v<Commands::ICancelable, Commands::ICancelableAsyncCommand<>>);
static_assert(std::is_base_of_v<Commands::ICanceled, Commands::ICancelableNoResponseAsyncCommand<int>>);
static_assert(std::is_base_of_v<Commands::INoResponseAsyncCommand<int, int, int>, Commands::ICancelableNoResponseAsyncCommand<int, int, int>>);

// Two inputs and a string result: "x" and 3 give "x3".
struct Describe final : Commands::ICommand<std::string, int, std::string> {
    std::string Execute(std::string text, int count) override { return text + std::to_string(count); }
};

// Execute returns nothing, so the effect is kept in sum. Each call overwrites it and does not add
// to the previous one.
struct SixInputs final : Commands::INoResponseCommand<int, int, int, int, int, int> {
    void Execute(int a, int b, int c, int d, int e, int f) override { sum = a + b + c + d + e + f; }
    int sum = 0;
};

// Cancels itself through the object and through the token it is given.
struct Download final : Commands::ICancelableAsyncCommand<std::string, int> {
    // Cancellation is tested before the result is made, and either signal is enough. Both paths
    // return a task that is already complete, so a caller may ask for its outcome at once.
    Engine::Task<int> Execute(std::string url, Engine::CancellationToken cancellationToken) override {
        if (cancelled || cancellationToken.IsCancellationRequested()) return Engine::Task<int>::FromCanceled();
        return Engine::Task<int>::FromResult(static_cast<int>(url.size()));
    }
    // Nothing sets the flag back, so each later Execute on this object returns a canceled task.
    void Cancel() override { cancelled = true; }
    bool IsCanceled() const override { return cancelled; }
    bool cancelled = false;
};

TEST(Commands, AnImplementationIsCalledThroughItsInterface) {
    Describe describe;
    Commands::ICommand<std::string, int, std::string>& command = describe;
    EXPECT_EQ(command.Execute("x", 3), "x3");

    SixInputs six;
    // The arguments add up to 21, so losing one on the way would change the sum.
    static_cast<Commands::INoResponseCommand<int, int, int, int, int, int>&>(six).Execute(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(six.sum, 21);

    Download download;
    Commands::IAsyncCommand<std::string, int>& async = download;
    // The result is the length of the text, 4 for "abcd".
    EXPECT_EQ(async.Execute("abcd", Engine::CancellationToken::None()).Result(), 4);
    // Three interfaces look at one object here: Cancel sets the flag that IsCanceled reports and
    // that the next Execute obeys, although the token passed to it asks for no cancellation.
    static_cast<Commands::ICancelable&>(download).Cancel();
    EXPECT_TRUE(static_cast<const Commands::ICanceled&>(download).IsCanceled());
    EXPECT_TRUE(async.Execute("abcd", Engine::CancellationToken::None()).IsCanceled());
}

} // namespace
