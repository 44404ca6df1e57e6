/*
 * Defines a small component for each command base, with different numbers of inputs, with and
 * without a result, synchronous and asynchronous. The single test adds them all to one object,
 * binds four of them to their command interfaces in a container, and calls them through what the
 * container resolves. Overriding Execute in each struct also makes the build fail if a base
 * changes its signature.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Tasks/Task.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentAsyncCommand.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "tests/packages/behaviortree-engine/HostingTest.h"

namespace BehaviorTree::Engine::Testing {
namespace {

using ::Engine::CancellationToken;
using ::Engine::Task;

// One subclass per base form; each records what it was given.
struct Plain final : Commands::Engine::ComponentCommand<> {
    // Counts calls so that the test can tell whether two resolves reach the same component.
    int calls = 0;
    void Execute() override { ++calls; }
};
struct WithResult final : Commands::Engine::ComponentCommand<int> {
    int Execute() override { return 7; }
};
// The last template argument is the result and those before it are the inputs: int in, std::string
// out. A single argument, as in WithResult, is the result alone.
struct OneInput final : Commands::Engine::ComponentCommand<int, std::string> {
    std::string Execute(int value) override { return std::to_string(value); }
};
struct TwoInputs final : Commands::Engine::ComponentCommand<int, int, int> {
    int Execute(int a, int b) override { return a + b; }
};
struct ThreeInputs final : Commands::Engine::ComponentCommand<int, int, int, int> {
    int Execute(int a, int b, int c) override { return a + b + c; }
};
// The empty argument list means neither input nor result. The cancellation token is not listed
// among the template arguments but is still the last parameter of Execute.
struct Async final : Commands::Engine::ComponentAsyncCommand<> {
    Task<> Execute(CancellationToken) override { co_return; }
};
// The coroutine awaits nothing before co_return, which is why the test can read the result without
// running a frame.
struct AsyncOneInput final : Commands::Engine::ComponentAsyncCommand<int, int> {
    Task<int> Execute(int value, CancellationToken) override { co_return value * 2; }
};
struct AsyncTwoInputs final : Commands::Engine::ComponentAsyncCommand<int, int, int> {
    Task<int> Execute(int a, int b, CancellationToken) override { co_return a* b; }
};
struct AsyncThreeInputs final : Commands::Engine::ComponentAsyncCommand<int, int, int, int> {
    Task<int> Execute(int a, int b, int c, CancellationToken) override { co_return a + b + c; }
};
// In the no-response bases every template argument is an input, so <int> here means one input and
// no result, unlike ComponentCommand<int>.
struct NoResponse1 final : Commands::Engine::NoResponseComponentCommand<int> {
    int last = 0;
    void Execute(int value) override { last = value; }
};
struct NoResponse2 final : Commands::Engine::NoResponseComponentCommand<int, int> {
    void Execute(int, int) override {}
};
struct NoResponse3 final : Commands::Engine::NoResponseComponentCommand<int, int, int> {
    void Execute(int, int, int) override {}
};
// Four inputs, one more than the largest command with a result above.
struct NoResponse4 final : Commands::Engine::NoResponseComponentCommand<int, int, int, int> {
    void Execute(int, int, int, int) override {}
};
// Task<> carries completion only, so a caller can wait for the command but gets no value from it.
struct NoResponseAsync1 final : Commands::Engine::NoResponseComponentAsyncCommand<int> {
    Task<> Execute(int, CancellationToken) override { co_return; }
};
struct NoResponseAsync2 final : Commands::Engine::NoResponseComponentAsyncCommand<int, int> {
    Task<> Execute(int, int, CancellationToken) override { co_return; }
};
struct NoResponseAsync3 final : Commands::Engine::NoResponseComponentAsyncCommand<int, int, int> {
    Task<> Execute(int, int, int, CancellationToken) override { co_return; }
};

TEST_F(HostingTest, InstallerBindsTheCommandInterfaceToTheSceneInstance) {
    ::Engine::GameObject& object = Object("Commands");
    auto& plain = object.AddComponent<Plain>();
    auto& oneInput = object.AddComponent<OneInput>();
    auto& noResponse = object.AddComponent<NoResponse1>();
    auto& async = object.AddComponent<AsyncOneInput>();
    // From here on the components are only added, not called. This proves that each base can be
    // created as a component, which a pure virtual function left without an override would
    // prevent.
    object.AddComponent<WithResult>();
    object.AddComponent<TwoInputs>();
    object.AddComponent<ThreeInputs>();
    object.AddComponent<Async>();
    object.AddComponent<AsyncTwoInputs>();
    object.AddComponent<AsyncThreeInputs>();
    object.AddComponent<NoResponse2>();
    object.AddComponent<NoResponse3>();
    object.AddComponent<NoResponse4>();
    object.AddComponent<NoResponseAsync1>();
    object.AddComponent<NoResponseAsync2>();
    object.AddComponent<NoResponseAsync3>();

    ::Engine::DiContainer container;
    // FromInstance binds the component already on the object, so the container builds no new
    // command and the scene's own state is the one that changes.
    container.Bind<Commands::ICommand<>>().FromInstance(::Engine::Ref<Plain>(&plain));
    container.Bind<Commands::ICommand<int, std::string>>().FromInstance(::Engine::Ref<OneInput>(&oneInput));
    container.Bind<Commands::INoResponseCommand<int>>().FromInstance(::Engine::Ref<NoResponse1>(&noResponse));
    container.Bind<Commands::IAsyncCommand<int, int>>().FromInstance(::Engine::Ref<AsyncOneInput>(&async));

    container.Resolve<Commands::ICommand<>>()->Execute();
    container.Resolve<Commands::ICommand<>>()->Execute();
    EXPECT_EQ(plain.calls, 2) << "one shared instance, the scene's";
    using ToText = Commands::ICommand<int, std::string>;
    // The alias above is needed because the comma in ICommand<int, std::string> would be read by
    // the macro as a separator between its arguments.
    EXPECT_EQ(container.Resolve<ToText>()->Execute(12), "12");
    container.Resolve<Commands::INoResponseCommand<int>>()->Execute(5);
    // Read from the component itself, not through the container, to show that the call reached the
    // scene's object.
    EXPECT_EQ(noResponse.last, 5);
    Task<int> task = container.Resolve<Commands::IAsyncCommand<int, int>>()->Execute(4, CancellationToken::None());
    // An ASSERT, so that Result() is read only from a finished task. The value is 4 * 2 = 8.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 8);
}

} // namespace
} // namespace BehaviorTree::Engine::Testing
