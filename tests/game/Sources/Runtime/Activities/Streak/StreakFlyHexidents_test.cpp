/*
 * Checks when each hexident of a milestone leaves its place and how the task of the flight command
 * ends. The fixture lays out a finished path, scripted random numbers fix the waits between
 * take-offs, and the tests step game time by single milliseconds and read the state back as a
 * string with one character per hexident. The ending is checked for a full run, a cancelled one
 * and an entry that is no milestone.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Tasks/CancellationToken.h"

#include "game/Sources/Runtime/Activities/Streak/Path/StreakFlyHexidentsCommand.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakPathScene.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime::Testing {
namespace {

struct StreakFlyHexidentsTest : StreakPathScene {
    Engine::Ref<StreakFlyHexidentsCommand> fly;

    StreakFlyHexidentsTest() {
        fly = Engine::GameObject::Create("Fly").AddComponent<StreakFlyHexidentsCommand>();
        fly->m_streakPointsState = points;
        // All ten wins are already shown, and the layout below must run before `Milestone(10)` can
        // be read.
        Running({3, 6, 10}, 10, 10);
        create->Execute();
    }
    // Which hexidents of milestone 10 have taken off (flying figure shown, idle one hidden).
    std::string Flying() const {
        std::string state;
        for (const auto& hexident : Milestone(10).m_hexidents)
            state += hexident->m_flyHexident->ActiveSelf() && !hexident->m_idleHexident->ActiveSelf() ? 'F' : '.';
        return state;
    }
    void Ms(int milliseconds) { driver.StepFor(std::chrono::milliseconds(milliseconds), std::chrono::milliseconds(1)); }
};

TEST_F(StreakFlyHexidentsTest, HexidentsTakeOffOneByOneThenFlyToAlternateSides) {
    // The waits add up: take-offs fall at 12, 12, 61 and 68 ms, and the checks below look at 11,
    // 13, 62 and 69 ms.
    TestSupport::ScopedScriptedRandom random{12, 0, 49, 7};
    Engine::Task<> task = fly->Execute(10, Engine::CancellationToken::None());
    Ms(11);
    EXPECT_EQ(Flying(), "....");
    Ms(2);
    EXPECT_EQ(Flying(), "FF..") << "the second waits 0 ms";
    Ms(49);
    EXPECT_EQ(Flying(), "FFF.");
    Ms(7);
    EXPECT_EQ(Flying(), "FFFF");
    EXPECT_FALSE(task.IsCompleted());
    Ms(205);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    std::vector<int> sides;
    for (const auto& hexident : Milestone(10).m_hexidents) sides.push_back(hexident->m_flyEffect->m_xOffsetMultiplier);
    EXPECT_EQ(sides, (std::vector<int>{1, -1, 1, -1}));
}

TEST_F(StreakFlyHexidentsTest, ACancelledWaitEndsQuietlyAndTheRestStay) {
    // The second take-off would be due at 45 ms; cancelling at 10 ms and then stepping 300 ms
    // shows that it never comes.
    TestSupport::ScopedScriptedRandom random{5, 40};
    Engine::CancellationTokenSource lifetime;
    Engine::Task<> task = fly->Execute(10, lifetime.Token());
    Ms(10);
    EXPECT_EQ(Flying(), "F...");
    lifetime.Cancel();
    Ms(300);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_FALSE(task.IsCanceled()) << "ends successfully";
    EXPECT_EQ(Flying(), "F...");
}

TEST_F(StreakFlyHexidentsTest, AnEntryThatIsNoMilestoneFailsTheTask) {
    // Point 4 lies between milestones 3 and 6, and the task fails at once, without a step of game
    // time.
    Engine::Task<> task = fly->Execute(4, Engine::CancellationToken::None());
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsFaulted());
}

} // namespace
} // namespace Client::Runtime::Testing
