/*
 * Exercises list, queue and stack components that pass their calls on to a collection they own,
 * and the text that such a component gives for itself. The last test covers the serializable value
 * properties, which need no scene object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "packages/behaviortree/Core/State/Collection/Seq.h"
#include "packages/behaviortree-engine/Core/State/BaseSerializableStateProperty.h"
#include "packages/behaviortree-engine/Core/State/ComponentStateList.h"
#include "packages/behaviortree-engine/Core/State/ComponentStateQueue.h"
#include "packages/behaviortree-engine/Core/State/ComponentStateStack.h"
#include "packages/behaviortree/Extensions/Linq/ToStringExtension.h"
#include "tests/packages/behaviortree-engine/HostingTest.h"

namespace BehaviorTree::Engine::Testing {
namespace {

// Small named subclasses give the templates a concrete component type. The name of this one is
// part of the text expected further down, so renaming it or moving it to another namespace breaks
// that test.
class NamesState final : public ComponentStateList<std::string> {};
class TicketsState final : public ComponentStateQueue<int> {};
class ScreensState final : public ComponentStateStack<int> {};

template <typename T>
std::vector<T> Items(const Seq<T>& seq) {
    std::vector<T> items;
    for (const T& item : seq) items.push_back(item);
    return items;
}

struct ComponentStateTest : HostingTest {
    ::Engine::GameObject& holder = Object("State");
};

TEST_F(ComponentStateTest, ListStartsEmptyAndItsCountIsALiveView) {
    auto& names = holder.AddComponent<NamesState>();
    // Taken once while the list is empty and read again after the adds: the property follows the
    // list and is not a snapshot.
    auto count = names.Count();
    EXPECT_EQ(count->Value(), 0);
    EXPECT_TRUE(Items(names.Value()).empty());
    names.Add("a");
    names.Add("b");
    EXPECT_EQ(count->Value(), 2) << "a count read before the adds sees them";
    EXPECT_EQ(names[0], "a");
    EXPECT_EQ(names[1], "b");
    EXPECT_TRUE(names.Remove("a"));
    EXPECT_FALSE(names.Contains("a"));
    // Removing "a" moved "b" to index 0, so index 1 is now past the end.
    EXPECT_THROW(names[1], ::Engine::ArgumentOutOfRangeError) << "errors are the owned list's";
}

TEST_F(ComponentStateTest, QueueAndStackForwardToTheirCollections) {
    auto& tickets = holder.AddComponent<TicketsState>();
    tickets.Enqueue(1);
    tickets.Enqueue(2);
    EXPECT_EQ(tickets.Peek(), 1);
    EXPECT_EQ(tickets.Dequeue(), 1);
    // Peek left the 1 in place and Dequeue took it out, so index 0 now means the new front, 2.
    EXPECT_EQ(tickets[0], 2);
    tickets.Clear();
    EXPECT_ANY_THROW(tickets.Dequeue());

    auto& screens = holder.AddComponent<ScreensState>();
    screens.Push(1);
    screens.Push(2);
    EXPECT_EQ(screens.Pop(), 2);
    EXPECT_EQ(screens.Count()->Value(), 1);
}

TEST_F(ComponentStateTest, CollectionTextIsTheEngineObjectsNameAndType) {
    auto& names = holder.AddComponent<NamesState>();
    holder.SetName("Scores");
    // This shared_ptr form shares ownership with the component but points at its collection
    // interface, so it creates no second owner that would delete the component.
    const std::shared_ptr<IReadOnlyStateCollection<std::string>> shared(names.shared_from_this(), &names);
    const auto text = ToStringExtension::ToStringAsProperty(shared);
    EXPECT_EQ(text->Value(), "Scores (BehaviorTree::Engine::Testing::(anonymous namespace)::NamesState)");
    names.Add("a");
    EXPECT_EQ(text->Value(), "Scores (BehaviorTree::Engine::Testing::(anonymous namespace)::NamesState)") << "not the contents";
    auto& tickets = holder.AddComponent<TicketsState>();
    const std::shared_ptr<TicketsState> queue(tickets.shared_from_this(), &tickets);
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // type name open.
    EXPECT_EQ(ToStringExtension::ToStringAsProperty(queue)->Value().rfind("Scores (", 0), 0u);
    EXPECT_EQ(holder.ToString(), "Scores (Engine::GameObject)");
}

TEST(SerializableStatePropertyTest, DefaultsConversionsAndPlainWrites) {
    IntStateProperty made;
    EXPECT_EQ(made.Value(), 0);
    // Initialising with = needs an implicit conversion from the plain value, so making that
    // constructor explicit would stop this from compiling.
    IntStateProperty five = 5;
    EXPECT_EQ(five.Value(), 5);
    BoolStateProperty flag = true;
    EXPECT_TRUE(flag.Value());
    EXPECT_FALSE(BoolStateProperty().Value());
    // The largest unsigned 64-bit value, 2^64 - 1. It would not survive a detour through a signed
    // integer or a double.
    EXPECT_EQ(UlongStateProperty(18446744073709551615ull).Value(), 18446744073709551615ull);
    EXPECT_EQ(DoubleStateProperty().Value(), 0.0);
    // Writing the value it already holds is allowed and leaves it unchanged.
    five.SetValue(5);
    EXPECT_EQ(five.Value(), 5);
}

} // namespace
} // namespace BehaviorTree::Engine::Testing
