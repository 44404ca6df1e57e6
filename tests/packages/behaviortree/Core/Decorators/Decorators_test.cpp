/*
 * Checks how the decorators translate statuses and schedule the calls that reach the node they
 * wrap. The call protocol is covered by table data: each row builds a decorator over a recording
 * node, drives it through a script of starts, ticks and ends, and compares both the returned
 * statuses and the calls its target saw. The separate tests cover what a row cannot express: a
 * repeat count that changes between ticks, an empty count property, and a status outside the three
 * known values.
 */
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysFailure.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Decorators/Repeater.h"
#include "packages/behaviortree/Core/Decorators/UntilFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/packages/behaviortree/TraceCase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace BehaviorTree;
using namespace BehaviorTreeTest;

namespace {

// In a script, s is OnStart, t is Execute and e is OnEnd; the next string holds one status letter
// per tick. In a trace, T+, T and T- are the target's start, tick and end, and a bar precedes each
// tick, so a leading bar means the target is started inside Execute, not OnStart. A target without
// statuses answers Success, and the last listed status repeats: a Repeater of 3 over "SRS" sees S
// and R in its first tick, then S and a repeated S in its second.
const TraceCase kDecoratorCases[] = {
    {"AlwaysSuccessTurnsFailureIntoSuccess", [](Recorder& r) { return std::make_shared<AlwaysSuccess>(r.Node("T", "F")); },
     "ste", "S", "T+ | T T-"},
    {"AlwaysFailureTurnsSuccessIntoFailure", [](Recorder& r) { return std::make_shared<AlwaysFailure>(r.Node("T", "S")); },
     "ste", "F", "T+ | T T-"},
    {"AlwaysSuccessKeepsRunningAndEndsARunningTarget",
     [](Recorder& r) { return std::make_shared<AlwaysSuccess>(r.Node("T", "R")); }, "ste", "R", "T+ | T T-"},
    {"InverterSwapsResults", [](Recorder& r) { return std::make_shared<Inverter>(r.Node("T", "SF")); }, "stte", "FS",
     "T+ | T | T T-"},
    {"InverterKeepsRunningAndEndsItsTarget", [](Recorder& r) { return std::make_shared<Inverter>(r.Node("T", "R")); },
     "ste", "R", "T+ | T T-"},
    {"RepeaterRunsInstantRepetitionsInOneTick", [](Recorder& r) { return std::make_shared<Repeater>(3, r.Node("T")); },
     "ste", "S", "| T+ T T- T+ T T- T+ T T-"},
    {"RepeaterOfZeroNeverStartsItsTarget", [](Recorder& r) { return std::make_shared<Repeater>(0, r.Node("T")); }, "ste",
     "S", "|"},
    {"RepeaterOfMinusOneNeverStartsItsTarget", [](Recorder& r) { return std::make_shared<Repeater>(-1, r.Node("T")); },
     "ste", "S", "|"},
    {"RepeaterFailsWithItsTargetAndCountsAgainAfterARestart",
     [](Recorder& r) { return std::make_shared<Repeater>(2, r.Node("T", "SFSS")); }, "stest", "FS",
     "| T+ T T- T+ T T- | T+ T T- T+ T T-"},
    {"RepeaterContinuesARunningRepetitionWithoutRestartingIt",
     [](Recorder& r) { return std::make_shared<Repeater>(3, r.Node("T", "SRS")); }, "stte", "RS",
     "| T+ T T- T+ T | T T- T+ T T-"},
    {"EndingARepeaterLeavesItsRunningTargetAlone",
     [](Recorder& r) { return std::make_shared<Repeater>(2, r.Node("T", "R")); }, "stest", "RR", "| T+ T | T+ T"},
    {"UntilSuccessRestartsAFailingTargetAtTheNextTick",
     [](Recorder& r) { return std::make_shared<UntilSuccess>(r.Node("T", "FFS")); }, "sttte", "RRS",
     "| T+ T T- | T+ T T- | T+ T T-"},
    {"UntilFailureRestartsASucceedingTargetAtEveryTick",
     [](Recorder& r) { return std::make_shared<UntilFailure>(r.Node("T", "S")); }, "sttt", "RRR",
     "| T+ T T- | T+ T T- | T+ T T-"},
    {"UntilFailureFinishesWithFailure", [](Recorder& r) { return std::make_shared<UntilFailure>(r.Node("T", "SF")); },
     "stt", "RF", "| T+ T T- | T+ T T-"},
    {"EndingAnUntilSuccessLeavesItsRunningTargetAlone",
     [](Recorder& r) { return std::make_shared<UntilSuccess>(r.Node("T", "R")); }, "stest", "RR", "| T+ T | T+ T"},
    {"UntilSuccessOverASequenceResumesAtTheRunningChild",
     [](Recorder& r) {
         // Ending UntilSuccess does not reach the sequence, which is then started a second time
         // with no OnEnd in between. It must keep its position: the second tick shows B+ B and no
         // A, and C is not reached because B keeps running.
         return std::make_shared<UntilSuccess>(std::make_shared<Sequence>(NodeList{r.Node("A"), r.Node("B", "R"), r.Node("C")}));
     },
     "stest", "RR", "| A+ A A- B+ B | B+ B"},
};

class DecoratorTrace : public testing::TestWithParam<TraceCase> {};

TEST_P(DecoratorTrace, FollowsTheCallProtocol) { ExpectTrace(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Decorators, DecoratorTrace, testing::ValuesIn(kDecoratorCases), TraceCaseName);

TEST(Repeater, ReadsARaisedCountBeforeEveryRepetition) {
    Recorder r;
    auto count = std::make_shared<StateProperty<int>>(2);
    auto target = r.Node("T", "SRS");
    Repeater repeater(count, target);
    repeater.OnStart();
    EXPECT_EQ(repeater.Execute(), NodeStatus::Running); // second repetition runs
    // One repetition is complete and the second is under way. Raising the limit from 2 to 4 makes
    // the next tick finish the second and run the third and fourth, hence four ends.
    count->SetValue(4);
    EXPECT_EQ(repeater.Execute(), NodeStatus::Success);
    EXPECT_EQ(target->ends, 4);
}

// Neither the constructor nor OnStart looks at the property; the error appears when Execute reads
// the count.
TEST(Repeater, ANullCountPropertyFailsAtTheFirstTick) {
    Repeater repeater(std::shared_ptr<IReadOnlyStateProperty<int>>{}, std::make_shared<FuncNode>([] { return NodeStatus::Success; }));
    repeater.OnStart();
    EXPECT_THROW(repeater.Execute(), Engine::NullReferenceError);
}

// Decorators that branch on the target's status must raise on 9 rather than treat it as one of the
// known results. AlwaysSuccess and AlwaysFailure answer with their fixed status for it, as they do
// for a finished target.
TEST(Decorators, StatusOutsideTheThreeValues) {
    auto bad = [] { return std::make_shared<FuncNode>([] { return static_cast<NodeStatus>(9); }); };
    for (NodePtr node : NodeList{std::make_shared<Inverter>(bad()), std::make_shared<Repeater>(1, bad()),
                                 std::make_shared<UntilSuccess>(bad()), std::make_shared<UntilFailure>(bad())}) {
        node->OnStart();
        EXPECT_THROW(node->Execute(), Engine::ArgumentOutOfRangeError);
    }
    AlwaysSuccess success(bad());
    EXPECT_EQ(success.Execute(), NodeStatus::Success);
    AlwaysFailure failure(bad());
    EXPECT_EQ(failure.Execute(), NodeStatus::Failure);
}

} // namespace
