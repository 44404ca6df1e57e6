/*
 * Tests the nodes that set, remove and look up a dictionary entry, and the properties that expose
 * the two halves of a pair. The nodes share the dictionary with the test, which edits it between
 * runs to show that a node works on the current content. The lookup node reports through both its
 * status and an output property, and the two are checked together.
 */
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Dictionary/DictionaryExtensions.h"
#include "packages/behaviortree/Extensions/Dictionary/KeyValuePairExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

using namespace BehaviorTree;

namespace {

// Drives one whole activation and returns the status of its single tick. The lookup test calls it
// repeatedly on the same node, so a node must be able to start again after it has ended.
NodeStatus RunOnce(INode& node) {
    node.OnStart();
    const NodeStatus status = node.Execute();
    node.OnEnd();
    return status;
}

TEST(DictionaryExtensions, SetAddsOnceThenReplaces) {
    auto dictionary = std::make_shared<std::map<std::string, int>>();
    auto set = DictionaryExtensions::SetAsNode(dictionary, "a", 1);
    EXPECT_EQ(set->Execute(), NodeStatus::Success);
    EXPECT_EQ(set->Execute(), NodeStatus::Success);
    EXPECT_EQ(dictionary->size(), 1u);
    (*dictionary)["a"] = 5;
    // The 5 written from outside is overwritten with the node's own 1, so the node does more than
    // insert a missing key.
    set->Execute();
    EXPECT_EQ(dictionary->at("a"), 1);
}

TEST(DictionaryExtensions, RemoveSucceedsWhetherOrNotTheKeyIsThere) {
    auto dictionary = std::make_shared<std::unordered_map<int, std::string>>();
    auto remove = DictionaryExtensions::RemoveAsNode(dictionary, 3);
    EXPECT_EQ(remove->Execute(), NodeStatus::Success);
    EXPECT_TRUE(dictionary->empty());
    (*dictionary)[3] = "x";
    (*dictionary)[4] = "y";
    remove->Execute();
    EXPECT_EQ(dictionary->size(), 1u);
    // Building and running share one expression here, so the test does not settle which of the two
    // raises for a null dictionary.
    EXPECT_THROW(DictionaryExtensions::RemoveAsNode(std::shared_ptr<std::map<int, int>>(), 1)->Execute(), Engine::NullReferenceError);
}

TEST(DictionaryExtensions, TryGetValueWritesOnlyWhenFound) {
    auto dictionary = std::make_shared<std::map<int, std::string>>();
    std::shared_ptr<StateProperty<std::string>> value;
    auto node = DictionaryExtensions::TryGetValueAsNode(dictionary, 1, Out(value));
    ASSERT_NE(value, nullptr) << "the output exists before the node runs";
    EXPECT_EQ(value->Value(), "");

    (*dictionary)[1] = "one";
    EXPECT_EQ(RunOnce(*node), NodeStatus::Success);
    EXPECT_EQ(value->Value(), "one");
    (*dictionary)[1] = "uno";
    EXPECT_EQ(RunOnce(*node), NodeStatus::Success) << "each start looks the key up again";
    EXPECT_EQ(value->Value(), "uno");
    dictionary->clear();
    EXPECT_EQ(RunOnce(*node), NodeStatus::Failure);
    // A failed lookup leaves the output at the last value found; a reader must check the status to
    // know whether it is current.
    EXPECT_EQ(value->Value(), "uno");
}

TEST(KeyValuePairExtensions, FollowThePairThePropertyHolds) {
    auto pair = std::make_shared<StateProperty<std::pair<int, std::string>>>(std::pair<int, std::string>(1, "a"));
    auto key = KeyValuePairExtensions::Key(pair);
    auto value = KeyValuePairExtensions::Value(pair);
    EXPECT_EQ(key->Value(), 1);
    EXPECT_EQ(value->Value(), "a");
    pair->SetValue({2, "b"});
    EXPECT_EQ(key->Value(), 2);
    EXPECT_EQ(value->Value(), "b");
}

} // namespace
