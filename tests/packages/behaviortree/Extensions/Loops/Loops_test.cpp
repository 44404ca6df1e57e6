/*
 * Checks the loop and wait nodes by driving them through OnStart, Execute and OnEnd and watching
 * when their bodies are built, started, ticked and ended. In the strings given to Drive, s starts
 * the node, t ticks it and e ends it; the result has one letter per tick, R for running, S for
 * success and F for failure. Node scripts use the same status letters. BT::For builds a body when
 * its index is reached, whereas ForEach builds its bodies in OnStart, and the tests rely on that
 * difference.
 */
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "packages/behaviortree/Core/Decorators/ReturnSuccess.h"
#include "packages/behaviortree/Core/Nodes/Loops/ForEach.h"
#include "packages/behaviortree/Core/Nodes/Loops/ForEachParallel.h"
#include "packages/behaviortree/Core/State/Collection/FuncStateCollection.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"
#include "packages/behaviortree/Core/State/Collection/StateQueue.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Collections/ReadOnlyStateCollectionExtensions.h"
#include "packages/behaviortree/Extensions/Loops/BT.h"
#include "packages/behaviortree/Extensions/Loops/IEnumerableExtensions.h"
#include "tests/packages/behaviortree/RecordingNode.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace BehaviorTree;
using namespace BehaviorTreeTest;

namespace {

using V = std::vector<int>;

// Bodies that record the index they were built for and play a script per index.
struct Bodies {
    Recorder recorder;
    // Indexes in the order in which the loop asked for their bodies; an index missing here was
    // never built.
    std::vector<int> built;
    // It is consulted when a body is built, so replacing it between two runs changes the bodies of
    // the next run. By default a body succeeds at its first tick.
    std::function<std::string(int)> script = [](int) { return "S"; };

    // The returned function keeps a pointer to this object, so the Bodies must stay in place and
    // outlive the loop that uses it. The tests declare it before the loop for that reason.
    std::function<NodePtr(int)> Body() {
        return [this](int i) -> NodePtr {
            built.push_back(i);
            return recorder.Node("i" + std::to_string(i), script(i));
        };
    }
};

// With "RS" a body needs two ticks, but the next one starts in the tick that finishes the last.
// Tick 1 runs body 0; tick 2 finishes it and runs body 1; tick 3 does the same for 1 and 2; tick 4
// finishes body 2 and the loop, which gives R and then RRS. The second argument is an exclusive
// end, not a number of iterations: For(2, 5) visits 2, 3 and 4.
TEST(BTFor, IteratesFromStartBelowCountBuildingEachBodyAtItsStart) {
    Bodies b;
    b.script = [](int) { return "RS"; };
    NodePtr loop = BT::For(0, 3, b.Body());
    EXPECT_TRUE(b.built.empty()) << "no body is built with the loop";
    EXPECT_EQ(b.recorder.Drive(*loop, "st"), "R");
    EXPECT_EQ(b.built, (V{0}));
    EXPECT_EQ(b.recorder.Drive(*loop, "ttt"), "RRS");
    EXPECT_EQ(b.built, (V{0, 1, 2}));

    Bodies c;
    NodePtr shifted = BT::For(2, 5, c.Body());
    EXPECT_EQ(c.recorder.Drive(*shifted, "st"), "S") << "steps take no tick of their own";
    EXPECT_EQ(c.built, (V{2, 3, 4}));
}

TEST(BTFor, ACountAtOrBelowStartRunsNothingAndSucceeds) {
    for (const auto& [start, count] : std::vector<std::pair<int, int>>{{4, 4}, {5, 2}, {0, -3}}) {
        Bodies b;
        NodePtr loop = BT::For(start, count, b.Body());
        EXPECT_EQ(b.recorder.Drive(*loop, "st"), "S") << start << ", " << count;
        EXPECT_TRUE(b.built.empty());
    }
    int calls = 0;
    // Unsigned bounds need their own check: 2 - 5 in 32 bits is 4294967293, so a loop that
    // computed its length by subtraction would run on and on.
    NodePtr unsignedLoop = BT::For(5u, 2u, [&](std::uint32_t) -> NodePtr {
        ++calls;
        return ReturnSuccess::Default();
    });
    unsignedLoop->OnStart();
    EXPECT_EQ(unsignedLoop->Execute(), NodeStatus::Success) << "no wrap to billions of iterations";
    EXPECT_EQ(calls, 0);
}

// Index 1 fails, so body 2 is not built. After the end, a new start goes back to index 0 and
// builds fresh bodies, which is why the replaced script takes effect.
TEST(BTFor, AFailingIterationEndsTheLoopAndTheNextRunStartsAgain) {
    Bodies b;
    b.script = [](int i) { return i == 1 ? "F" : "S"; };
    NodePtr loop = BT::For(0, 3, b.Body());
    EXPECT_EQ(b.recorder.Drive(*loop, "ste"), "F");
    EXPECT_EQ(b.built, (V{0, 1}));
    b.built.clear();
    b.script = [](int) { return "S"; };
    EXPECT_EQ(b.recorder.Drive(*loop, "ste"), "S");
    EXPECT_EQ(b.built, (V{0, 1, 2}));
}

// The first run reads the count 2 at its start and finishes after index 1, although the count
// became 5 in between. The following start reads 5 and visits 0 to 4.
TEST(BTFor, PropertyCountsAreReadAtEveryStartOnly) {
    Bodies b;
    b.script = [](int) { return "RS"; };
    auto count = std::make_shared<StateProperty<int>>(2);
    NodePtr loop = BT::For(0, count, b.Body());
    EXPECT_EQ(b.recorder.Drive(*loop, "st"), "R");
    count->SetValue(5);
    EXPECT_EQ(b.recorder.Drive(*loop, "tte"), "RS");
    EXPECT_EQ(b.built, (V{0, 1})) << "a change during the run is not seen";
    b.built.clear();
    b.script = [](int) { return "S"; };
    EXPECT_EQ(b.recorder.Drive(*loop, "ste"), "S");
    EXPECT_EQ(b.built, (V{0, 1, 2, 3, 4}));

    Bodies c;
    auto start = std::make_shared<StateProperty<int>>(3);
    NodePtr both = BT::For(start, count, c.Body());
    EXPECT_EQ(c.recorder.Drive(*both, "st"), "S");
    EXPECT_EQ(c.built, (V{3, 4}));
    // The count now lies below the start value 3, so the next run has nothing to visit and
    // succeeds at once.
    count->SetValue(1);
    c.built.clear();
    EXPECT_EQ(c.recorder.Drive(*both, "st"), "S");
    EXPECT_TRUE(c.built.empty());

    std::vector<std::uint32_t> seen;
    auto unsignedCount = std::make_shared<StateProperty<std::uint32_t>>(2u);
    NodePtr unsignedLoop = BT::For(0u, unsignedCount, [&](std::uint32_t i) -> NodePtr {
        seen.push_back(i);
        return ReturnSuccess::Default();
    });
    unsignedLoop->OnStart();
    EXPECT_EQ(unsignedLoop->Execute(), NodeStatus::Success);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{0, 1}));
}

// The start is called by hand so that the built bodies can be checked before the first tick. In
// the trace a bar marks a tick, + a start and - an end. The bar comes before a+, so children are
// started within the tick rather than by OnStart, and a and b both run in that one tick.
TEST(ForEachNode, BuildsEveryElementAtStartAndStopsAtTheFirstFailure) {
    auto list = std::make_shared<StateList<std::string>>(Seq<std::string>{"a", "b", "c"});
    Recorder recorder;
    std::string built;
    ForEach<std::string> loop(list, [&](std::string v) -> NodePtr {
        built += v;
        return recorder.Node(v, v == "b" ? "F" : "S");
    });
    loop.OnStart();
    EXPECT_EQ(built, "abc");
    EXPECT_EQ(recorder.Drive(loop, "te"), "F");
    EXPECT_EQ(recorder.trace->Text(), "| a+ a a- b+ b b-") << "c was built but never started";
}

TEST(ForEachNode, AnEmptyCollectionSucceedsWithoutTheFactory) {
    auto queue = std::make_shared<StateQueue<int>>();
    int calls = 0;
    NodePtr loop = ReadOnlyStateCollectionExtensions::ForEach(queue, [&](int) -> NodePtr {
        ++calls;
        return ReturnSuccess::Default();
    });
    loop->OnStart();
    EXPECT_EQ(loop->Execute(), NodeStatus::Success);
    EXPECT_EQ(calls, 0);
}

// The first start builds a body for 1 and does not notice the 2 added afterwards. The second start
// builds for 1 and 2, which makes the recorded values 1, 1, 2.
TEST(ForEachNode, SeesChangesAtTheNextStart) {
    auto list = std::make_shared<StateList<int>>(Seq<int>{1});
    std::vector<int> values;
    NodePtr loop = ReadOnlyStateCollectionExtensions::ForEach(list, [&](int v) -> NodePtr {
        values.push_back(v);
        return ReturnSuccess::Default();
    });
    loop->OnStart();
    list->Add(2);
    loop->Execute();
    loop->OnEnd();
    loop->OnStart();
    loop->OnEnd();
    EXPECT_EQ(values, (V{1, 1, 2}));
}

// The children start together before the first tick. Ticks 2 and 3 reach only b, which is still
// running, and the fourth tick reaches no child but reports success again. The ends of a and c
// wait for the end of the loop, even though both finished at tick 1.
TEST(ForEachParallelNode, TicksUnfinishedChildrenUntilAllSucceed) {
    auto list = std::make_shared<StateList<std::string>>(Seq<std::string>{"a", "b", "c"});
    Recorder recorder;
    NodePtr loop = ReadOnlyStateCollectionExtensions::ForEachParallel(list, [&](const std::string& v) -> NodePtr {
        return recorder.Node(v, v == "b" ? "RRS" : "S");
    });
    EXPECT_EQ(recorder.Drive(*loop, "stttte"), "RRSS");
    EXPECT_EQ(recorder.trace->Text(), "a+ b+ c+ | a b c | b | b | a- b- c-");
}

TEST(ForEachParallelNode, AnEmptyCollectionSucceedsAtTheFirstTick) {
    auto list = std::make_shared<StateList<int>>();
    ForEachParallel<int> loop(list, [](int) -> NodePtr { return nullptr; });
    loop.OnStart();
    EXPECT_EQ(loop.Execute(), NodeStatus::Success);
}

TEST(IEnumerableExtensions, ForPassesElementsWithTheirIndexes) {
    std::vector<std::string> seen;
    NodePtr loop = IEnumerableExtensions::For(Seq<std::string>{"x", "y", "z"}, [&](std::string e, int i) -> NodePtr {
        seen.push_back(e + std::to_string(i));
        return ReturnSuccess::Default();
    });
    loop->OnStart();
    EXPECT_EQ(loop->Execute(), NodeStatus::Success);
    EXPECT_EQ(seen, (std::vector<std::string>{"x0", "y1", "z2"}));
}

// The factories return null and would count a call. With no elements the loop still has to get
// through start, tick and end and succeed without them.
TEST(IEnumerableExtensions, AnEmptySourceRunsTheSharedSuccessNode) {
    int calls = 0;
    for (NodePtr loop : {IEnumerableExtensions::ForEach(Seq<int>::Empty(), [&](int) -> NodePtr { ++calls; return nullptr; }),
                         IEnumerableExtensions::ForEachParallel(Seq<int>{}, [&](int) -> NodePtr { ++calls; return nullptr; })}) {
        loop->OnStart();
        EXPECT_EQ(loop->Execute(), NodeStatus::Success);
        loop->OnEnd();
    }
    EXPECT_EQ(calls, 0);
}

TEST(IEnumerableExtensions, ReadsTheSourceAtEveryStartNeverWhenBuilt) {
    auto list = std::make_shared<StateList<int>>();
    int reads = 0;
    // The function runs at each read of the collection, so the counter shows how often the loop
    // goes back to its source.
    auto counted = std::make_shared<FuncStateCollection<int>>([&] {
        ++reads;
        return list->Value();
    });
    Recorder recorder;
    NodePtr loop = IEnumerableExtensions::For(counted, [&](int e, int) -> NodePtr { return recorder.Node(std::to_string(e)); });
    EXPECT_EQ(reads, 0);
    list->SetValue({1, 2});
    EXPECT_EQ(recorder.Drive(*loop, "ste"), "S");
    EXPECT_EQ(reads, 3) << "any, count, enumeration";
    EXPECT_EQ(recorder.trace->Text(), "| 1+ 1 1- 2+ 2 2-");

    Recorder parallel;
    // Both children run side by side and need two ticks in all. One after the other, the same
    // scripts would take three.
    NodePtr side = IEnumerableExtensions::ForParallel(list->Value(), [&](int e, int) -> NodePtr { return parallel.Node(std::to_string(e), "RS"); });
    EXPECT_EQ(parallel.Drive(*side, "stt"), "RS");
}

// The three reads made at a start get different answers: the check for elements sees two, the
// count sees one, and the enumeration yields two again. The second element then has no place and
// OnStart throws. The setup depends on the count being the second read, so a change to the number
// or order of reads must be carried over here.
TEST(IEnumerableExtensions, ASourceThatDisagreesWithItsCountFails) {
    int call = 0;
    auto shifting = std::make_shared<FuncStateCollection<int>>([&]() -> Seq<int> {
        ++call;
        return call == 2 ? Seq<int>{1} : Seq<int>{1, 2}; // counts 1, yields 2
    });
    NodePtr loop = IEnumerableExtensions::For(shifting, [](int, int) -> NodePtr { return ReturnSuccess::Default(); });
    EXPECT_THROW(loop->OnStart(), Engine::InvalidOperationError);
}

TEST(BTWait, SpanMillisecondsAndPropertyForms) {
    auto clock = std::make_shared<Engine::FakeClock>();
    // While this scope lives, the wait takes its time from the fake clock, which moves only
    // through Advance.
    Engine::ScopedClock scope{clock};
    NodePtr wait = BT::Wait(Engine::TimeSpan::FromMilliseconds(5));
    wait->OnStart();
    clock->Advance(std::chrono::milliseconds(5));
    // Exactly 5 ms is not enough: the wait ends once the elapsed time is greater than its length,
    // so one more nanosecond completes it.
    EXPECT_EQ(wait->Execute(), NodeStatus::Running);
    clock->Advance(std::chrono::nanoseconds(1));
    EXPECT_EQ(wait->Execute(), NodeStatus::Success);

    auto ms = std::make_shared<StateProperty<double>>(10.0);
    NodePtr waitState = BT::Wait(ms);
    waitState->OnStart();
    // A length of 0 read now would let the wait finish at the next tick. It stays running at 9 ms
    // because the 10 read at the start still counts.
    ms->SetValue(0.0);
    clock->Advance(std::chrono::milliseconds(9));
    EXPECT_EQ(waitState->Execute(), NodeStatus::Running) << "the length is read at the start";
}

} // namespace
