/*
 * Covers nodes, conditions and properties that act on state lists, queues and stacks, and then
 * ForEachReset, which builds and runs one subtree per element. The collection tests show what is
 * fixed at the build and what is read at each run, including property reads that remove elements.
 * The ForEachReset tests share the ResetLoop fixture, which logs when subtrees are built and lets
 * them change the list while the loop is under way.
 */
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"
#include "packages/behaviortree/Core/State/Collection/StateQueue.h"
#include "packages/behaviortree/Core/State/Collection/StateStack.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Collections/ReadOnlyStateCollectionExtensions.h"
#include "packages/behaviortree/Extensions/Collections/StateCollectionExtensions.h"
#include "packages/behaviortree/Extensions/Collections/StateListExtensions.h"
#include "packages/behaviortree/Extensions/Collections/StateQueueExtensions.h"
#include "packages/behaviortree/Extensions/Collections/StateStackExtensions.h"
#include "tests/packages/behaviortree/RecordingNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace BehaviorTree;
using namespace BehaviorTreeTest;

namespace {

using V = std::vector<int>;

std::shared_ptr<StateList<int>> ListOf(std::initializer_list<int> values) { return std::make_shared<StateList<int>>(Seq<int>(values)); }

TEST(StateListExtensions, AddTakesThePlainValueOnceAndThePropertyAtEveryRun) {
    auto list = ListOf({});
    auto addFive = StateListExtensions::AddAsNode(list, 5);
    // The same node appends at each run, giving 5, 5, 5. The node below then appends 2 rather than
    // 1, because it reads its property when it runs.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(addFive->Execute(), NodeStatus::Success);
    auto value = std::make_shared<StateProperty<int>>(1);
    auto addValue = StateListExtensions::AddAsNode(list, value);
    value->SetValue(2);
    addValue->Execute();
    EXPECT_EQ(list->Value().ToVector(), (V{5, 5, 5, 2}));
}

TEST(StateListExtensions, RemoveTakesTheFirstMatchPerRunAndSucceedsWithoutOne) {
    auto list = ListOf({1, 2, 1});
    auto removeOne = StateListExtensions::RemoveAsNode(list, 1);
    auto removeNine = StateListExtensions::RemoveAsNode(list, 9);
    EXPECT_EQ(removeNine->Execute(), NodeStatus::Success);
    EXPECT_EQ(list->Value().ToVector(), (V{1, 2, 1}));
    // Removes the first 1 and leaves the later one in place, so {1, 2, 1} becomes {2, 1}.
    removeOne->Execute();
    EXPECT_EQ(list->Value().ToVector(), (V{2, 1}));

    // Reading this property has a side effect: it removes a match and returns whether there was
    // one. Do not read it just to look at the state.
    auto removed = StateListExtensions::RemoveAsProperty(list, 2);
    EXPECT_TRUE(removed->Value());
    EXPECT_FALSE(removed->Value()) << "every read removes again";
    EXPECT_EQ(list->Value().ToVector(), (V{1}));
}

TEST(StateListExtensions, SortAndToStateList) {
    auto list = ListOf({3, 1, 2});
    // The comparer returns a negative, zero or positive number, not a bool: 3 - 1 = 2 puts 3 after
    // 1.
    StateListExtensions::SortAsNode(list, [](const int& a, const int& b) { return a - b; })->Execute();
    EXPECT_EQ(list->Value().ToVector(), (V{1, 2, 3}));

    auto copy = StateListExtensions::ToStateList(list->Value());
    list->Add(4);
    EXPECT_EQ(copy->Value().ToVector(), (V{1, 2, 3})) << "a copy taken at the call";
    // A null sequence yields an empty list instead of an error.
    EXPECT_EQ(StateListExtensions::ToStateList(Seq<int>(nullptr))->Count()->Value(), 0);
}

TEST(StateCollectionExtensions, ClearAndContainsOverEveryKind) {
    auto queue = std::make_shared<StateQueue<std::string>>();
    // Built while the queue is still empty; the changed answer after Enqueue shows that the search
    // happens at each Execute.
    auto contains = StateCollectionExtensions::ContainsAsCondition(queue, "a");
    EXPECT_EQ(contains->Execute(), NodeStatus::Failure);
    queue->Enqueue("a");
    EXPECT_EQ(contains->Execute(), NodeStatus::Success);
    auto searched = std::make_shared<StateProperty<std::string>>("b");
    auto containsProperty = StateCollectionExtensions::ContainsAsCondition(queue, searched);
    EXPECT_EQ(containsProperty->Execute(), NodeStatus::Failure);
    searched->SetValue("a");
    EXPECT_EQ(containsProperty->Execute(), NodeStatus::Success);

    auto stack = std::make_shared<StateStack<int>>();
    stack->Push(1);
    EXPECT_EQ(StateCollectionExtensions::ClearAsNode(stack)->Execute(), NodeStatus::Success);
    EXPECT_EQ(stack->Count()->Value(), 0);
    // A null list is given with its full type so that the template can deduce it. The error comes
    // out of the Execute call or the build, since both stand inside the macro.
    EXPECT_THROW(StateCollectionExtensions::ClearAsNode(std::shared_ptr<StateList<int>>())->Execute(), Engine::NullReferenceError);
}

TEST(StateQueueAndStackExtensions, PeekLeavesDequeueAndPopRemoveAtEveryRead) {
    auto queue = std::make_shared<StateQueue<int>>();
    auto enqueue = StateQueueExtensions::EnqueueAsNode(queue, 1);
    enqueue->Execute();
    enqueue->Execute();
    StateQueueExtensions::EnqueueAsNode(queue, 2)->Execute();
    // The queue now holds 1, 1, 2: one node ran twice and another once.
    auto peek = StateQueueExtensions::PeekAsProperty(queue);
    EXPECT_EQ(peek->Value(), 1);
    EXPECT_EQ(peek->Value(), 1);
    EXPECT_EQ(queue->Count()->Value(), 3);
    auto dequeue = StateQueueExtensions::DequeueAsProperty(queue);
    // Both operands are 1, so the sum does not depend on the order in which the compiler evaluates
    // the two reads.
    EXPECT_EQ(dequeue->Value() + dequeue->Value(), 2) << "two reads take two elements";
    EXPECT_EQ(dequeue->Value(), 2);
    EXPECT_THROW(dequeue->Value(), Engine::InvalidOperationError);
    // The peek property was built while the queue had elements, yet it raises as well, since it
    // looks at the queue again at each read.
    EXPECT_THROW(peek->Value(), Engine::InvalidOperationError);

    auto stack = std::make_shared<StateStack<int>>();
    StateStackExtensions::PushAsNode(stack, 1)->Execute();
    StateStackExtensions::PushAsNode(stack, 2)->Execute();
    EXPECT_EQ(StateStackExtensions::PeekAsProperty(stack)->Value(), 2);
    auto pop = StateStackExtensions::PopAsProperty(stack);
    EXPECT_EQ(pop->Value(), 2);
    EXPECT_EQ(pop->Value(), 1);
    EXPECT_THROW(pop->Value(), Engine::InvalidOperationError);
}

TEST(ReadOnlyStateCollectionExtensions, ToReadOnlyStateCollectionIsALiveView) {
    auto list = ListOf({1, 2});
    auto fixed = ReadOnlyStateCollectionExtensions::ToReadOnlyStateCollection(list->Value());
    auto viaProperty = ReadOnlyStateCollectionExtensions::ToReadOnlyStateCollection(list);
    // Taken before the Add and still yields 3 afterwards, so neither the count property nor the
    // sequence from list->Value() is a frozen copy.
    const auto count = fixed->Count();
    list->Add(3);
    EXPECT_EQ(count->Value(), 3);
    EXPECT_EQ(viaProperty->Value().ToVector(), (V{1, 2, 3}));
    auto holder = std::make_shared<StateProperty<Seq<int>>>(Seq<int>{7});
    auto held = ReadOnlyStateCollectionExtensions::ToReadOnlyStateCollection(holder);
    // Replaces the whole sequence instead of changing it in place. The view must go back to the
    // holder at each read to report 2 elements instead of 1.
    holder->SetValue(Seq<int>{8, 9});
    EXPECT_EQ(held->Count()->Value(), 2);
}

// A ForEachReset over `list` whose element subtrees run `script` per element value
// (S, F, R as in RecordingNode) and may act on the list when they run.
struct ResetLoop {
    // Declared before loop because members are initialised in declaration order and the
    // initialiser of loop passes this list on.
    std::shared_ptr<StateList<int>> list = ListOf({1, 2, 3});
    Recorder recorder;
    std::vector<int> built;
    // Read through this whenever an element's action runs, so a test can set it after the fixture
    // is built. The captured this also means that a ResetLoop must not be copied or moved.
    std::function<void(int)> onRun = [](int) {};
    std::function<std::string(int)> script = [](int) { return "S"; };
    NodePtr loop = ReadOnlyStateCollectionExtensions::ForEachReset(list, [this](int v) -> NodePtr {
        // Logged when the factory is called rather than when the subtree runs, which lets the
        // tests tell building from running.
        built.push_back(v);
        auto record = recorder.Node(std::to_string(v), script(v));
        auto act = std::make_shared<ActionNode>([this, v] { onRun(v); });
        // The action comes before the recorder in the sequence, so when onRun throws, the recorder
        // of that element is not reached.
        return std::make_shared<Sequence>(NodeList{act, record});
    });

    // The returned text has one status letter for each t in ops; for example, "stte" gives "RS"
    // when the first tick leaves the loop running.
    std::string Run(const std::string& ops = "st") { return recorder.Drive(*loop, ops); }
};

TEST(ForEachReset, VisitsEveryElementInOrderWithinOneTick) {
    ResetLoop f;
    EXPECT_EQ(f.Run("ste"), "S");
    EXPECT_EQ(f.built, (V{1, 2, 3}));
    // Each element's group closes before the next one opens: 1 has ended before 2 starts, although
    // all three share a single tick.
    EXPECT_EQ(f.recorder.trace->Text(), "| 1+ 1 1- 2+ 2 2- 3+ 3 3-");
}

TEST(ForEachReset, AnEmptyCollectionSucceedsAtOnce) {
    ResetLoop f;
    f.list->Clear();
    EXPECT_EQ(f.Run(), "S");
    EXPECT_TRUE(f.built.empty());
}

TEST(ForEachReset, BuildsEachSubtreeWhenItsElementIsReached) {
    ResetLoop f;
    // Element 2 is still running after the first tick and succeeds at the second. The loop
    // therefore stops there at first, and the subtree for 3 is not built yet.
    f.script = [](int v) { return v == 2 ? "RS" : "S"; };
    EXPECT_EQ(f.Run("st"), "R");
    EXPECT_EQ(f.built, (V{1, 2}));
    f.list->SetValue({7, 8, 9}); // the same count: not noticed
    // The subtree built for 2 finishes first, then the third position of the new list gives 9. The
    // values 7 and 8 are never visited.
    EXPECT_EQ(f.Run("t"), "S");
    EXPECT_EQ(f.built, (V{1, 2, 9})) << "the third element's value of that moment";
}

TEST(ForEachReset, AnAddRaisesBeforeTheNextElement) {
    ResetLoop f;
    f.onRun = [&](int v) {
        // The list grows from 3 to 4 elements while the first subtree runs; the loop must notice
        // this before it builds the subtree for 2.
        if (v == 1) f.list->Add(4);
    };
    f.loop->OnStart();
    // Caught by hand because the message is checked as well as the type. FAIL covers the case
    // where nothing is thrown.
    try {
        f.loop->Execute();
        FAIL() << "expected InvalidOperationError";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "ForEachReset: Failed due to collection was modified!");
    }
    EXPECT_EQ(f.built, (V{1}));
}

TEST(ForEachReset, ARemoveEndsTheLoopWithSuccess) {
    ResetLoop f;
    f.onRun = [&](int v) {
        // Removing 1 while the second element runs leaves {2, 3}. Two elements have been visited
        // and two remain, so the loop ends and 3 is skipped without an error.
        if (v == 2) f.list->Remove(1);
    };
    EXPECT_EQ(f.Run(), "S");
    EXPECT_EQ(f.built, (V{1, 2})) << "two visited, two left: the third is never reached";
}

TEST(ForEachReset, AFailingElementEndsTheLoopWithFailure) {
    ResetLoop f;
    f.script = [](int v) { return v == 2 ? "F" : "S"; };
    EXPECT_EQ(f.Run(), "F");
    EXPECT_EQ(f.built, (V{1, 2}));
}

TEST(ForEachReset, ASecondRunStartsAtTheFirstElement) {
    ResetLoop f;
    EXPECT_EQ(f.Run("ste"), "S");
    // Only the log is cleared; the same loop object runs again, so its position must go back to
    // the start by itself.
    f.built.clear();
    EXPECT_EQ(f.Run("ste"), "S");
    EXPECT_EQ(f.built, (V{1, 2, 3}));

    // Also after a failure that left the position behind.
    ResetLoop g;
    g.script = [](int v) { return v == 3 ? "F" : "S"; };
    EXPECT_EQ(g.Run("ste"), "F");
    g.built.clear();
    // Replacing the script works on the existing loop because it is consulted each time a subtree
    // is built.
    g.script = [](int) { return "S"; };
    EXPECT_EQ(g.Run("ste"), "S");
    EXPECT_EQ(g.built, (V{1, 2, 3}));
}

// After an error has left the loop mid-way, an end and a new start count afresh and
// visit from the first element.
TEST(ForEachReset, RecoversAfterAnErrorAtTheNextStart) {
    const struct {
        const char* name;
        std::function<void(ResetLoop&, int)> onRun; // acts once, on the first element
    } cases[] = {
        {"the guard raised", [](ResetLoop& f, int) { f.list->Add(4); }},
        {"an element raised", [](ResetLoop&, int) { throw Engine::InvalidOperationError("element failed"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLoop f;
        // Limits the mishap to the first visit of element 1. Without it the repeated run, which
        // starts at 1 again, would raise once more.
        bool acted = false;
        f.onRun = [&](int v) {
            if (v == 1 && !acted) {
                acted = true;
                c.onRun(f, v);
            }
        };
        f.script = [](int v) { return v == 2 ? "RS" : "S"; };
        f.loop->OnStart();
        EXPECT_THROW(f.loop->Execute(), Engine::InvalidOperationError);
        // The loop is ended by hand after the exception, so that the following start meets the
        // state the error left behind.
        f.loop->OnEnd();
        f.built.clear();
        // Element 2 needs two ticks, so the fresh count and position must also hold from one tick
        // to the next. The first case now visits {1, 2, 3, 4}, as its added element belongs to the
        // new count; the second visits {1, 2, 3}.
        EXPECT_EQ(f.Run("stte"), "RS");
        EXPECT_EQ(f.built, f.list->Value().ToVector()) << "every element of the new count, from the first";
    }
}

TEST(ForEachReset, WorksOverAQueue) {
    auto queue = std::make_shared<StateQueue<std::string>>();
    queue->SetValue({"a", "b"});
    std::string seen;
    auto loop = ReadOnlyStateCollectionExtensions::ForEachReset(queue, [&](std::string v) -> NodePtr {
        // The element is captured by value because the factory's parameter is gone by the time the
        // action runs, while seen outlives the loop and is captured by reference.
        return std::make_shared<ActionNode>([&seen, v] { seen += v; });
    });
    loop->OnStart();
    EXPECT_EQ(loop->Execute(), NodeStatus::Success);
    EXPECT_EQ(seen, "ab");
}

} // namespace
