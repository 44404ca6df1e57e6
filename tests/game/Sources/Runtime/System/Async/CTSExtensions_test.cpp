/*
 * Runs the nodes that cancel or dispose a token source, in the form that reads the source from a
 * state property and the form that captures it directly. Each node goes through Tick, and the test
 * then looks at the source itself.
 */
#include "game/Sources/Runtime/System/Async/CTSExtensions.h"

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

namespace Client::Runtime {
namespace {

using Source = std::shared_ptr<Engine::CancellationTokenSource>;

// Makes one full pass without repeating, so the node must finish in its first tick. An exception
// from the node passes through to the caller and skips OnEnd.
BehaviorTree::NodeStatus Tick(const BehaviorTree::NodePtr& node) {
    node->OnStart();
    const BehaviorTree::NodeStatus status = node->Execute();
    node->OnEnd();
    return status;
}

TEST(CTSExtensions, NodesActOnTheSourceHeldWhenTheyRun) {
    auto held = std::make_shared<BehaviorTree::StateProperty<Source>>();
    const auto cancel = CTSExtensions::CancelAsNode(held);
    const auto dispose = CTSExtensions::DisposeAsNode(held);

    // The property changes after the nodes were built: the new value is the one used.
    const Source first = std::make_shared<Engine::CancellationTokenSource>();
    held->SetValue(first);
    EXPECT_EQ(Tick(cancel), BehaviorTree::NodeStatus::Success);
    EXPECT_TRUE(first->IsCancellationRequested());

    const Source second = std::make_shared<Engine::CancellationTokenSource>();
    held->SetValue(second);
    EXPECT_EQ(Tick(dispose), BehaviorTree::NodeStatus::Success);
    EXPECT_TRUE(second->IsDisposed());
    // Disposing must not cancel as a side effect, since holders of the token would take that for a
    // stop request.
    EXPECT_FALSE(second->IsCancellationRequested());

    // The cancel node has already succeeded once. The null matters only when the node runs again,
    // and it throws instead of returning Failure.
    held->SetValue(nullptr);
    EXPECT_THROW(Tick(cancel), Engine::NullReferenceError);
}

TEST(CTSExtensions, CapturedSourceForms) {
    const Source source = std::make_shared<Engine::CancellationTokenSource>();
    EXPECT_EQ(Tick(CTSExtensions::CancelAsNode(source)), BehaviorTree::NodeStatus::Success);
    EXPECT_TRUE(source->IsCancellationRequested());
    EXPECT_EQ(Tick(CTSExtensions::DisposeAsNode(source)), BehaviorTree::NodeStatus::Success);
    EXPECT_TRUE(source->IsDisposed());
}

} // namespace
} // namespace Client::Runtime
