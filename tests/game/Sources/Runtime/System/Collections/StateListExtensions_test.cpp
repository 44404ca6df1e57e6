/*
 * Checks the behaviour tree nodes that change lists, both observable state lists and plain
 * vectors. A node is created first and does its work only when RunNode drives it through start,
 * execute and end, so properties and source lists changed in between still count. Indexes are
 * checked when the node runs, and a bad one raises out of it.
 */
#include "game/Sources/Runtime/System/Collections/StateListExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/Sources/Runtime/System/Collections/CollectionExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

namespace Client::Runtime {
namespace {

using BehaviorTree::NodeStatus;

// If Execute throws, the exception goes straight to the caller and OnEnd is not called, which the
// tests for bad indexes accept.
NodeStatus RunNode(const BehaviorTree::NodePtr& node) {
    node->OnStart();
    const NodeStatus status = node->Execute();
    node->OnEnd();
    return status;
}

std::vector<int> Items(const BehaviorTree::StateList<int>& list) {
    std::vector<int> items;
    for (int v : list.Value()) items.push_back(v);
    return items;
}

// Counts the adds that reach the list's own Add.
class CountingList final : public BehaviorTree::StateList<int> {
public:
    int adds = 0;
    void Add(int v) override {
        ++adds;
        // The qualified name calls the base version; an unqualified Add would call this override
        // again without end.
        StateList<int>::Add(v);
    }
};

// Inserting 5 at 0 and then 7 at 1 gives 5, 7. The item property held 1 when its node was made,
// and the other list was still empty.
TEST(StateListExtensions, NodesChangeTheListWhenTheyRun) {
    auto list = std::make_shared<CountingList>();
    auto item = std::make_shared<BehaviorTree::StateProperty<int>>(1);
    auto other = std::make_shared<BehaviorTree::StateList<int>>();
    const auto insertValue = StateListExtensions::Insert<int>(list, 5, 0);
    const auto insertProperty = StateListExtensions::Insert<int>(list, item, 1);
    const auto addRange = StateListExtensions::AddRange<int>(list, other);
    item->SetValue(7); // read when the node runs
    other->Add(8);
    other->Add(9);

    EXPECT_EQ(RunNode(insertValue), NodeStatus::Success);
    EXPECT_EQ(RunNode(insertProperty), NodeStatus::Success);
    EXPECT_EQ(Items(*list), (std::vector<int>{5, 7}));
    EXPECT_EQ(RunNode(addRange), NodeStatus::Success);
    EXPECT_EQ(Items(*list), (std::vector<int>{5, 7, 8, 9}));
    // The two inserts do not count here, so the 2 comes from adding 8 and 9.
    EXPECT_EQ(list->adds, 2) << "AddRange goes through the list's own Add";
    // Source and target are the same list. Reading it while it grows would never reach an end, so
    // just the four items present at the start may be added.
    EXPECT_EQ(RunNode(StateListExtensions::AddRange<int>(list, list)), NodeStatus::Success);
    EXPECT_EQ(Items(*list), (std::vector<int>{5, 7, 8, 9, 5, 7, 8, 9})) << "a list added to itself doubles once";

    // Index 1 holds the first 7, so 8 moves up into its place.
    EXPECT_EQ(RunNode(StateListExtensions::RemoveAt<int>(list, 1)), NodeStatus::Success);
    EXPECT_EQ(Items(*list).front(), 5);
    EXPECT_EQ(Items(*list)[1], 8);
    EXPECT_EQ(RunNode(StateListExtensions::ClearAsNode<int>(list)), NodeStatus::Success);
    EXPECT_TRUE(Items(*list).empty());
}

// Insert accepts 0 up to the size, RemoveAt only up to the size minus one. With two items, 2 is
// therefore a valid place to insert but not to remove.
TEST(StateListExtensions, IndexesOutsideTheListRaise) {
    auto list = std::make_shared<BehaviorTree::StateList<int>>();
    list->Add(1);
    EXPECT_NO_THROW(RunNode(StateListExtensions::Insert<int>(list, 2, 1))) << "the end is a place to insert";
    EXPECT_THROW(RunNode(StateListExtensions::Insert<int>(list, 3, 3)), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(RunNode(StateListExtensions::Insert<int>(list, 3, -1)), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(RunNode(StateListExtensions::RemoveAt<int>(list, 2)), Engine::ArgumentOutOfRangeError);
    // The refused calls must leave no partial change behind.
    EXPECT_EQ(Items(*list), (std::vector<int>{1, 2}));
}

TEST(CollectionExtensions, PlainListNodes) {
    auto list = std::make_shared<std::vector<int>>();
    auto source = std::make_shared<BehaviorTree::StateList<int>>();
    // Made first but run second: the order of running decides, so 1 comes before 3 and 4.
    const auto addRange = CollectionExtensions::AddRangeAsNode<int>(list, source->Value());
    source->Add(3); // enumerated when the node runs
    source->Add(4);
    EXPECT_EQ(RunNode(CollectionExtensions::AddAsNode<int>(list, 1)), NodeStatus::Success);
    EXPECT_EQ(RunNode(addRange), NodeStatus::Success);
    EXPECT_EQ(*list, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(RunNode(CollectionExtensions::ClearAsNode<int>(list)), NodeStatus::Success);
    EXPECT_TRUE(list->empty());
}

} // namespace
} // namespace Client::Runtime
