/*
 * Runs a guarded start-up step in front of a marker action in a sequence, and checks that the
 * marker is reached whatever the step's target does. The target is a scripted node that returns
 * listed statuses or throws from a chosen phase. A table takes it through success, waiting,
 * failure and an exception at start, in a tick or at the end. For each row the test compares the
 * ticks, the error lines, the shared failure flag and how often the target was ended.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/Bootstrap/StartupStep.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;

// Answers `answers` tick by tick; throws from the phase named in `throwIn`.
class Scripted final : public BehaviorTree::INode {
public:
    std::vector<NodeStatus> answers;
    std::string throwIn;
    int ends = 0;
    void OnStart() override {
        m_tick = 0;
        if (throwIn == "OnStart") throw std::runtime_error("start broke");
    }
    NodeStatus Execute() override {
        if (throwIn == "Execute") throw std::runtime_error("tick broke");
        // at() throws when the node is ticked more often than the row has answers, so an extra
        // tick does not pass unnoticed.
        return answers.at(static_cast<std::size_t>(m_tick++));
    }
    void OnEnd() override {
        // Counted before the throw, so an OnEnd that throws still counts as one end.
        ++ends;
        if (throwIn == "OnEnd") throw std::runtime_error("end broke");
    }

private:
    int m_tick = 0;
};

// A guarded step always lets the sequence go on; a failure or an exception is one error line
// naming the step, and a step that succeeds or runs is silent.
TEST(StartupStepTest, AFailingStepIsLoggedWithItsNumberAndTheSequenceGoesOn) {
    struct Case {
        const char* name;
        std::vector<NodeStatus> answers;
        std::string throwIn;
        // A step that finishes lets the next one run in the same tick, so one Running answer
        // before Success makes 2, not 3.
        int ticksToNext; // ticks until the next step has run
        std::string error; // "" for none
    };
    const std::vector<Case> cases = {
        {"success", {NodeStatus::Success}, "", 1, ""},
        {"running, then success", {NodeStatus::Running, NodeStatus::Success}, "", 2, ""},
        {"failure", {NodeStatus::Failure}, "", 1, "Start-up step 9 failed"},
        {"throws at start", {NodeStatus::Success}, "OnStart", 1, "Start-up step 9 failed: start broke"},
        {"throws in a tick", {NodeStatus::Success}, "Execute", 1, "Start-up step 9 failed: tick broke"},
        {"throws at its end", {NodeStatus::Success}, "OnEnd", 1, "Start-up step 9 failed: end broke"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ScopedLogCapture log;
        auto target = std::make_shared<Scripted>();
        target->answers = c.answers;
        target->throwIn = c.throwIn;
        // Shared with the step, which reports a failure through it; the sequence itself shows only
        // Success.
        auto failed = std::make_shared<bool>(false);
        bool nextRan = false;
        BehaviorTree::Sequence sequence({std::make_shared<StartupStep>("9", target, failed),
                                         std::make_shared<BehaviorTree::ActionNode>([&] { nextRan = true; })});
        sequence.OnStart();
        NodeStatus status = NodeStatus::Running;
        int ticks = 0;
        // The cap of 5 ends the loop for a step that stays Running, so the checks below fail
        // instead of the test hanging.
        while (status == NodeStatus::Running && ticks < 5) {
            status = sequence.Execute();
            ++ticks;
        }
        sequence.OnEnd();
        EXPECT_EQ(status, NodeStatus::Success);
        EXPECT_TRUE(nextRan);
        EXPECT_EQ(ticks, c.ticksToNext);
        EXPECT_EQ(*failed, !c.error.empty());
        std::vector<std::string> errors;
        for (const auto& entry : log->Entries())
            if (entry.level == Engine::LogLevel::Error) errors.push_back(entry.message);
        // Comparing the whole list also pins the number of lines: a second error for the same
        // failure would not match.
        EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
        EXPECT_EQ(target->ends, c.throwIn == "OnStart" ? 0 : 1) << "a started target is ended once";
    }
}

} // namespace
} // namespace Client::Runtime::Testing
