/*
 * Checks the order in which composites start, tick and end their children, and what they do with
 * empty, invalid or throwing ones. Many rules are rows of a table: a Recorder's scripted nodes log
 * their calls, and the resulting trace and statuses are compared with the row. The RandomSelector
 * tests then fix the draws, by seed or by script, to make its order predictable, and the
 * BehaviorLock tests check exclusion between threads and nesting on one thread.
 */
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Parallel/ParallelComplete.h"
#include "packages/behaviortree/Core/Composites/RandomSelector.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Composites/Threads/BehaviorLock.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "tests/packages/behaviortree/TraceCase.h"
#include "tests/support/ScopedScriptedRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace BehaviorTree;
using namespace BehaviorTreeTest;

namespace {

template <typename T>
NodePtr Make(NodeList children) {
    return std::make_shared<T>(std::move(children));
}

// A row holds a name, a builder, the calls to make, the statuses expected from the ticks, and the
// trace. In the calls, s, t and e stand for start, tick and end; in the trace a bar opens a tick,
// and A+, A and A- are the start, tick and end of child A. For "sttte" with B scripted "RRS", the
// first tick finishes A and leaves B running, the second only ticks B, and the third ends B and
// runs C, which gives RRS.
const TraceCase kCases[] = {
    {"SequenceOfInstantSuccessesFinishesInOneTick",
     [](Recorder& r) { return Make<Sequence>({r.Node("A"), r.Node("B"), r.Node("C")}); }, "ste", "S",
     "| A+ A A- B+ B B- C+ C C-"},
    {"SequenceWaitsOnItsRunningChildWithoutRestartingIt",
     [](Recorder& r) { return Make<Sequence>({r.Node("A"), r.Node("B", "RRS"), r.Node("C")}); }, "sttte", "RRS",
     "| A+ A A- B+ B | B | B B- C+ C C-"},
    {"SequenceReturnsTheFirstFailure",
     [](Recorder& r) { return Make<Sequence>({r.Node("A"), r.Node("B", "F"), r.Node("C")}); }, "ste", "F",
     "| A+ A A- B+ B B-"},
    {"EndingASequenceEndsOnlyItsRunningChildAndRestartsFromTheFirst",
     [](Recorder& r) { return Make<Sequence>({r.Node("A"), r.Node("B", "R"), r.Node("C")}); }, "stest", "RR",
     "| A+ A A- B+ B B- | A+ A A- B+ B"},
    {"EndingAFinishedSequenceEndsNoChildTwice",
     [](Recorder& r) { return Make<Sequence>({r.Node("A"), r.Node("B")}); }, "stee", "S", "| A+ A A- B+ B B-"},
    {"SelectorReturnsTheFirstSuccessAndNeverStartsTheRest",
     [](Recorder& r) { return Make<Selector>({r.Node("A", "F"), r.Node("B", "S"), r.Node("X")}); }, "ste", "S",
     "| A+ A A- B+ B B-"},
    {"SelectorOfFailuresFails",
     [](Recorder& r) { return Make<Selector>({r.Node("A", "F"), r.Node("B", "F")}); }, "ste", "F",
     "| A+ A A- B+ B B-"},
    {"EndingASelectorEndsItsRunningChild",
     [](Recorder& r) { return Make<Selector>({r.Node("A", "F"), r.Node("B", "R")}); }, "stte", "RR",
     "| A+ A A- B+ B | B B-"},
    {"EmptySequenceSucceeds", [](Recorder&) { return Make<Sequence>({}); }, "stte", "SS", "| |"},
    {"EmptySelectorFails", [](Recorder&) { return Make<Selector>({}); }, "ste", "F", "|"},
    {"EmptyRandomSelectorFails", [](Recorder&) { return Make<RandomSelector>({}); }, "ste", "F", "|"},
    {"EmptyParallelSucceeds", [](Recorder&) { return Make<Parallel>({}); }, "ste", "S", "|"},
    {"EmptyParallelCompleteRunsForEver", [](Recorder&) { return Make<ParallelComplete>({}); }, "stte", "RR", "| |"},
    {"ParallelKeepsASuccessAndEndsChildrenOnlyAtItsOwnEnd",
     [](Recorder& r) { return Make<Parallel>({r.Node("A"), r.Node("B", "RS")}); }, "stte", "RS",
     "A+ B+ | A B | B A- B-"},
    {"ParallelTicksEveryChildAlsoAfterAFailure",
     [](Recorder& r) { return Make<Parallel>({r.Node("A", "F"), r.Node("B", "R")}); }, "ste", "F",
     "A+ B+ | A B A- B-"},
    {"ParallelTicksAFailedChildAgainAtTheNextTick",
     [](Recorder& r) { return Make<Parallel>({r.Node("A", "FS"), r.Node("B", "R")}); }, "stte", "FR",
     "A+ B+ | A B | A B A- B-"},
    {"ParallelCompleteReturnsTheFirstFinishedChild",
     [](Recorder& r) { return Make<ParallelComplete>({r.Node("A", "R"), r.Node("B", "S")}); }, "ste", "S",
     "A+ B+ | A B A- B-"},
    {"ParallelCompleteSkipsTheChildrenAfterTheDecidingOne",
     [](Recorder& r) { return Make<ParallelComplete>({r.Node("A", "F"), r.Node("X", "R")}); }, "ste", "F",
     "A+ X+ | A A- X-"},
    {"BehaviorLockStartsAndEndsItsLogicOncePerActivation",
     [](Recorder& r) { return std::make_shared<BehaviorLock>(std::make_shared<std::recursive_mutex>(), r.Node("L", "RS")); },
     "stte", "RS", "| L+ L | L L-"},
    {"BehaviorLockEndedEarlyLeavesItsLogicAndStartsItAgain",
     [](Recorder& r) { return std::make_shared<BehaviorLock>(std::make_shared<std::recursive_mutex>(), r.Node("L", "R")); },
     "stest", "RR", "| L+ L | L+ L"},
};

class CompositeTrace : public testing::TestWithParam<TraceCase> {};

TEST_P(CompositeTrace, FollowsTheCallProtocol) { ExpectTrace(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Composites, CompositeTrace, testing::ValuesIn(kCases), TraceCaseName);

NodePtr BadStatus() {
    // 7 matches no named status, yet the cast compiles, so only a check at run time can catch it.
    return std::make_shared<FuncNode>([] { return static_cast<NodeStatus>(7); });
}

TEST(Composites, OrderedCompositesRejectAStatusOutsideTheThreeValues) {
    for (NodePtr root : {Make<Sequence>({BadStatus()}), Make<Selector>({BadStatus()}),
                         static_cast<NodePtr>(std::make_shared<RandomSelector>(NodeList{BadStatus()}, 1u))}) {
        // Needed even for a tick that must throw: a RandomSelector ticked without a start raises a
        // different error.
        root->OnStart();
        EXPECT_THROW(root->Execute(), Engine::ArgumentOutOfRangeError);
    }
}

TEST(Composites, NullChildrenAreRejectedWhenBuilt) {
    EXPECT_THROW(Sequence(NodeList{nullptr}), Engine::ArgumentNullError);
    EXPECT_THROW(Parallel(NodeList{nullptr}), Engine::ArgumentNullError);
    // The child is valid, so the null mutex is the only thing to reject.
    EXPECT_THROW(BehaviorLock(nullptr, std::make_shared<FuncNode>([] { return NodeStatus::Success; })), Engine::ArgumentNullError);
}

TEST(Composites, AnExceptionLeavesTheTreeWithoutAnyOnEnd) {
    Recorder r;
    auto thrower = std::make_shared<FuncNode>([]() -> NodeStatus { throw std::logic_error("boom"); });
    auto inner = Make<Sequence>({r.Node("A"), thrower});
    auto root = Make<Sequence>({r.Node("B"), inner, r.Node("C")});
    root->OnStart();
    EXPECT_THROW(root->Execute(), std::logic_error);
    // B and A ended in the normal course before the throw, and C was never started. The throwing
    // node keeps no record, and there are no bars because the test ticks the tree itself.
    EXPECT_EQ(r.trace->Text(), "B+ B B- A+ A A-");
}

// Trace of one activation in which every child fails: the order the children were tried.
std::string TryAll(RandomSelector& selector, Recorder& r) {
    r.trace->Clear();
    selector.OnStart();
    // Every child has to fail, since a success would end the search and hide the rest of the
    // order.
    EXPECT_EQ(selector.Execute(), NodeStatus::Failure);
    selector.OnEnd();
    std::string order;
    std::istringstream tokens(r.trace->Text());
    for (std::string token; tokens >> token;) {
        // Keeps the ticks only: "B+ B B- A+ A A-" gives "BA", because starts, ends and bars are
        // dropped.
        if (token.size() == 1 && token != "|") order += token;
    }
    return order;
}

TEST(RandomSelector, DrawsANewOrderAtEveryActivationAndTriesEachChildOnce) {
    Recorder r;
    RandomSelector selector({r.Node("A", "F"), r.Node("B", "F"), r.Node("C", "F"), r.Node("D", "F")}, 12345u);
    Recorder r2;
    // The twin has its own recorder, so the two traces can't mix, and the same seed, so both must
    // draw the same numbers.
    RandomSelector twin({r2.Node("A", "F"), r2.Node("B", "F"), r2.Node("C", "F"), r2.Node("D", "F")}, 12345u);
    std::set<std::string> orders;
    for (int activation = 0; activation < 20; ++activation) {
        std::string order = TryAll(selector, r);
        // A multiset also catches a child tried twice, which a set would hide.
        EXPECT_EQ(std::multiset<char>(order.begin(), order.end()), (std::multiset<char>{'A', 'B', 'C', 'D'}));
        EXPECT_EQ(order, TryAll(twin, r2)) << "the same seed gives the same orders";
        orders.insert(order);
    }
    // Four children have 24 possible orders; more than 3 different ones in 20 activations rules
    // out an order that is fixed or drawn once.
    EXPECT_GT(orders.size(), 3u);
}

// The order rule itself, over scripted draws: one draw per child in child order at
// every start, children sorted by draw ascending, equal draws in input order.
TEST(RandomSelector, OrdersTheChildrenByOneDrawEachAtEveryStart) {
    const struct {
        const char* name;
        // The draws go to the children in order: {7, 2, 7, 2} gives A 7, B 2, C 7 and D 2, so B
        // and D come first and the equal pairs keep child order, BDAC.
        std::initializer_list<double> draws;
        const char* order;
    } cases[] = {
        {"distinct draws", {30, 10, 20, 0}, "DBCA"},
        {"all equal", {5, 5, 5, 5}, "ABCD"},
        {"ties among others", {7, 2, 7, 2}, "BDAC"},
        {"the ends of the range", {2147483646, 0, 1, 2147483646}, "BCAD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the engine's source until the end of this iteration, so each row starts with
        // its own draws.
        TestSupport::ScopedScriptedRandom random(c.draws);
        Recorder r;
        RandomSelector selector({r.Node("A", "F"), r.Node("B", "F"), r.Node("C", "F"), r.Node("D", "F")});
        EXPECT_EQ(random.Source().Remaining(), c.draws.size()) << "nothing is drawn before a start";
        EXPECT_EQ(TryAll(selector, r), c.order);
        EXPECT_EQ(random.Source().Remaining(), 0u);
    }

    // Each start draws anew, from the source of that moment; ticks and ends draw nothing.
    TestSupport::ScopedScriptedRandom random({2, 1, 0, 0, 1, 2});
    Recorder r;
    RandomSelector selector({r.Node("A", "F"), r.Node("B", "F"), r.Node("C", "F")});
    // The draws 2, 1, 0 put C first; the next start uses 0, 1, 2 and gives the child order.
    EXPECT_EQ(TryAll(selector, r), "CBA");
    EXPECT_EQ(TryAll(selector, r), "ABC");
}

TEST(RandomSelector, AGivenSourceIsDrawnInsteadOfTheEngines) {
    TestSupport::ScopedScriptedRandom engine; // fails the test if drawn from
    auto own = std::make_shared<Engine::ScriptedRandomSource>(std::initializer_list<double>{1, 0});
    Recorder r;
    RandomSelector selector({r.Node("A", "F"), r.Node("B", "S")}, own);
    selector.OnStart();
    EXPECT_EQ(selector.Execute(), NodeStatus::Success);
    selector.OnEnd();
    EXPECT_EQ(r.trace->Text(), "B+ B B-") << "B drew the lower number and succeeded first";
    // Both draws are gone although A was never tried, as the whole order is settled at the start.
    EXPECT_EQ(own->Remaining(), 0u);
    EXPECT_THROW(RandomSelector({r.Node("A")}, std::shared_ptr<Engine::IRandomSource>()), Engine::ArgumentNullError);
}

TEST(RandomSelector, FirstSuccessEndsTheActivationAndEndingEndsTheRunningChild) {
    Recorder r;
    auto a = r.Node("A", "S");
    auto b = r.Node("B", "S");
    RandomSelector selector({a, b}, 7u);
    selector.OnStart();
    EXPECT_EQ(selector.Execute(), NodeStatus::Success);
    // The seed decides which child comes first, so only the sum is certain: one tick, then the
    // success stops the search.
    EXPECT_EQ(a->ticks + b->ticks, 1);
    selector.OnEnd();

    Recorder r2;
    auto running = r2.Node("R", "R");
    RandomSelector single({running}, 7u);
    single.OnStart();
    EXPECT_EQ(single.Execute(), NodeStatus::Running);
    single.OnEnd();
    EXPECT_EQ(running->ends, 1);
}

TEST(RandomSelector, TickedOutsideAnActivationRaisesNullReference) {
    RandomSelector selector({std::make_shared<FuncNode>([] { return NodeStatus::Failure; })}, 1u);
    // The order comes from OnStart, so without it there is none to walk, and the call must throw
    // instead of returning a status.
    EXPECT_THROW(selector.Execute(), Engine::NullReferenceError);
}

// Two threads tick lock nodes over one mutex; the guarded logic touches an
// unsynchronised counter, which the sanitizer would flag if the lock leaked.
TEST(BehaviorLock, ExcludesOtherLocksOnTheSameObjectAcrossThreads) {
    auto mutex = std::make_shared<std::recursive_mutex>();
    long counter = 0;
    auto logic = [&counter] {
        return std::make_shared<FuncNode>([&counter] {
            ++counter;
            return NodeStatus::Success;
        });
    };
    constexpr int kTicks = 20000;
    auto worker = [&] {
        // Each thread has its own lock node and logic; only the mutex and the counter are shared,
        // so the mutex alone protects the increment.
        BehaviorLock lock(mutex, logic());
        for (int i = 0; i < kTicks; ++i) {
            lock.OnStart();
            EXPECT_EQ(lock.Execute(), NodeStatus::Success);
            lock.OnEnd();
        }
    };
    std::thread first(worker);
    std::thread second(worker);
    first.join();
    second.join();
    // 40000 in total; two unguarded increments that overlap would lose one and leave the count
    // short.
    EXPECT_EQ(counter, 2L * kTicks);
}

TEST(BehaviorLock, ReleasesTheLockWhenItsLogicThrowsAndIsReentrant) {
    auto mutex = std::make_shared<std::recursive_mutex>();
    BehaviorLock throwing(mutex, std::make_shared<FuncNode>([]() -> NodeStatus { throw std::runtime_error("x"); }));
    EXPECT_THROW(throwing.Execute(), std::runtime_error);
    EXPECT_TRUE(mutex->try_lock()) << "released on the way out";
    mutex->unlock();

    auto inner = std::make_shared<BehaviorLock>(mutex, std::make_shared<FuncNode>([] { return NodeStatus::Success; }));
    // outer holds the mutex while inner locks it again on the same thread, which would block for
    // ever without a recursive mutex.
    BehaviorLock outer(mutex, inner);
    EXPECT_EQ(outer.Execute(), NodeStatus::Success);
}

} // namespace
