/*
 * Runs the move and join commands on a laid-out path and checks where the figure stops, what is
 * traced on the way, how the camera follows and which progress is stored as shown. Each test sets
 * wins, shown progress and claimed milestones before the layout, then starts a command and steps
 * time to the moments it wants to look at. The gap between wins and shown progress decides the
 * case: more wins lead to jumps, fewer to a fall. Cancelled runs, a path lower than the camera
 * range and a strip with too few items cover the edges.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Tasks/CancellationToken.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakCameraRange.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakMotionScene.h"

namespace Client::Runtime::Testing {
namespace {

using Strings = std::vector<std::string>;

struct StreakMotionTest : StreakMotionScene {
    explicit StreakMotionTest(int stripItems = 5) : StreakMotionScene(stripItems) {}
    // A joined streak of milestones 3, 6 and 10 with those claimed, laid out for `shown`.
    void Joined(int wins, int shown, const std::vector<int>& claimed, const std::vector<int>& targets = {3, 6, 10}) {
        Running(targets, wins, shown);
        // Claims are recorded before the layout, so the milestones are dressed with them from the
        // start.
        for (int target : claimed) Record().SetStreakRewardClaimed(target);
        LayOut();
    }
    // h(p) within the camera's range.
    float H(int progress) const {
        // The milestones are fixed here, so the result holds only for paths built with the default
        // targets.
        return StreakCameraRange::Of(*points).Clamp(StreakCameraRange::HeightOfProgress(F().y, progress, {3, 6, 10}));
    }
};

TEST_F(StreakMotionTest, TheMoveStopsAtTheFirstWaitingMilestoneAndWritesWhatItShowed) {
    struct Case {
        const char* what;
        int prev;
        int progress;
        std::vector<int> claimed;
        int stop;
        Strings items;
        int writes;
    };
    const std::vector<Case> cases{
        {"two jumps past claimed milestones", 7, 9, {3, 6}, 9, {"item1.complete", "item1", "item2.complete", "item2"}, 1},
        {"stops at the unclaimed 3", 2, 7, {}, 3, {"item2.complete", "item2"}, 1},
        {"stays on the waiting 3", 3, 7, {}, 3, {}, 1},
        {"nothing to show", 3, 3, {}, 3, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one scene, so the points of the case before have to go before the path
        // is laid out again.
        points->Clear();
        Joined(c.progress, c.prev, c.claimed);
        int writes = 0;
        // Connected after the setup, whose own changes of progress would otherwise be counted.
        Engine::Connection connection = Record().StreakProgressChanged.Connect([&] { ++writes; });
        Engine::Task<> task = move->Execute(Engine::CancellationToken::None());
        // Read before any time has passed: the command places the camera as soon as it starts.
        EXPECT_NEAR(CameraY(), H(c.prev), 1e-4f) << "the camera starts on the shown progress";
        Finish(task);
        ASSERT_TRUE(task.IsCompleted());
        ASSERT_FALSE(task.IsFaulted()) << Engine::DescribeException(task.Exception());
        // For two jumps that is 0.6 s + 0.7 s = 1.3 s, more than the 1.2 s glide.
        Ms(700); // the camera's glide outlasts the jumps
        const int jumps = c.stop - c.prev;
        EXPECT_EQ(Trace("jump").size(), static_cast<std::size_t>(jumps));
        EXPECT_EQ(Trace("sound:").size(), static_cast<std::size_t>(jumps)) << "one StreakJump per jump";
        EXPECT_EQ(Trace("item"), c.items);
        EXPECT_EQ(writes, c.writes);
        EXPECT_EQ(Record().PrevProgress(), c.stop);
        EXPECT_EQ(Trace("balloon").size(), c.writes == 0 ? 0u : 1u);
        EXPECT_TRUE(StandsOn(c.stop));
        EXPECT_NEAR(CameraY(), H(c.stop), 1e-4f);
        trace->clear();
    }
}

TEST_F(StreakMotionTest, JumpsGlideTheCameraAndRedressTheMilestonesBetweenJumpsOnly) {
    Joined(9, 7, {3, 6});
    // Taken after the layout, which creates the point it belongs to.
    auto& label = *Milestone(10).m_levelTexts[0];
    Engine::Task<> task = move->Execute(Engine::CancellationToken::None());
    // A marker text: dressing the milestone again overwrites it with "10", so its survival shows
    // that no dressing took place.
    label.SetText("x");
    Ms(600);
    EXPECT_NEAR(CameraY(), H(7) + (H(9) - H(7)) * 0.5f, 0.05f) << "one linear glide of 1.2 s";
    EXPECT_EQ(label.GetText(), "10") << "re-dressed after the first jump";
    label.SetText("x");
    Finish(task);
    EXPECT_EQ(label.GetText(), "x") << "not after the last";
    Ms(700);
    EXPECT_NEAR(CameraY(), H(9), 1e-4f);
    EXPECT_NEAR(H(9), F().y + 18.2f, 1e-4f) << "h(9) lies inside the range";
    EXPECT_EQ(Record().PrevProgress(), 9);

    // Re-dressing shows the progress reached: milestone 6's flag completes after the jump to 6.
    points->Clear();
    // The jump to 6 ends at 0.3 s and the one to 7 at 0.6 s, so the check at 0.55 s sees the
    // dressing done between them. Milestone 6 has to be claimed, or the move would stop there.
    Joined(7, 5, {3, 6});
    Engine::Task<> again = move->Execute(Engine::CancellationToken::None());
    const auto& flag = *Milestone(6).m_streakPointFlagViews[0];
    EXPECT_TRUE(flag.m_uncompleteLevel->ActiveSelf());
    Ms(550);
    EXPECT_TRUE(flag.m_completeLevel->ActiveSelf());
    Finish(again);
}

TEST_F(StreakMotionTest, ARestartFallsSilentlyToTheMilestone) {
    // Fewer wins (6) than the progress shown (8) make the move a fall.
    Joined(6, 8, {3, 6});
    Engine::Transform& counter = player->m_savedHexidentsView->GetTransform();
    counter.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    Engine::Task<> task = move->Execute(Engine::CancellationToken::None());
    EXPECT_EQ(counter.Parent(), player->m_savedHexidentsFallContainer.Get());
    Ms(600);
    EXPECT_NEAR(CameraY(), H(8), 1e-4f) << "the camera waits with the figure";
    // The extra 20 ms are four steps of slack for the phases to begin and end.
    Ms(750 + 20);
    EXPECT_NEAR(CameraY(), H(6), 1e-4f) << "0.75 s down";
    Finish(task);
    ASSERT_FALSE(task.IsFaulted());
    EXPECT_EQ(*trace, (Strings{"startFalling", "falling", "endFalling", "balloon"})) << "no sound on the way down";
    EXPECT_EQ(counter.Parent(), player->m_savedHexidentsContainer.Get());
    // Adding 360 and taking the remainder makes -30 and 330 compare equal.
    EXPECT_NEAR(std::fmod(counter.LocalEulerAngles().y + 360.0f, 360.0f), 330.0f, 1e-2f) << "its y angle negated";
    EXPECT_TRUE(StandsOn(6));
    EXPECT_EQ(Record().PrevProgress(), 6);
}

TEST_F(StreakMotionTest, AnOfferedStreakShowsTheTopAndJoiningFallsToTheFirstPoint) {
    StreakConfiguration configuration = Rotating("offered");
    // Drops the milestones 3, 5 and 10 of the rotating streak; otherwise 5 would stay next to the
    // new ones.
    configuration.WinStreak = {};
    for (int target : {3, 6, 10}) configuration.WinStreak.Set(target, RewardsMap{{"coins", target}});
    // `Running` is not used because it would also join the streak.
    Offer({configuration});
    service->GenerateNewStreak();
    LayOut();
    EXPECT_EQ(player->GetTransform().Position(), JumpPointOf(Count() - 2));
    const StreakCameraRange range = StreakCameraRange::Of(*points);

    Engine::Task<> shown = move->Execute(Engine::CancellationToken::None());
    // A streak that is not joined needs no game time: the task is over when the call returns.
    ASSERT_TRUE(shown.IsCompleted() && !shown.IsFaulted());
    EXPECT_EQ(*trace, Strings{"idle"});
    EXPECT_FALSE(player->m_savedHexidentsView->GetGameObject().ActiveSelf());
    EXPECT_EQ(CameraY(), range.highY);

    trace->clear();
    Record().Join();
    Engine::Task<> fall = join->Execute(Engine::CancellationToken::None());
    // Late enough for both falling sounds and too early for the third, which is checked with the
    // complete order below.
    Ms(1100);
    EXPECT_EQ(Trace("sound:"), (Strings{"sound:StreakFalling", "sound:StreakEndFalling"}));
    Finish(fall);
    ASSERT_FALSE(fall.IsFaulted());
    Ms(50);
    EXPECT_EQ(*trace, (Strings{"startFalling", "falling", "sound:StreakFalling", "endFalling", "sound:StreakEndFalling",
                               "sound:StreakFallingBirds", "balloon"}));
    EXPECT_TRUE(StandsOn(0));
    EXPECT_TRUE(player->m_savedHexidentsView->GetGameObject().ActiveSelf());
    EXPECT_EQ(CameraY(), range.Clamp(JumpPointOf(0).y));
}

TEST_F(StreakMotionTest, ACancelledTokenEndsTheMoveAndTheJoinWithoutTheirEnds) {
    Joined(9, 7, {3, 6});
    Engine::CancellationTokenSource lifetime;
    Engine::Task<> task = move->Execute(lifetime.Token());
    // Inside the first jump of 0.3 s, so no jump is finished, the shown progress stays 7 and the
    // closing balloon animation is missing.
    Ms(200);
    lifetime.Cancel();
    Finish(task);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted() || task.IsCanceled()) << "ends successfully";
    EXPECT_EQ(Record().PrevProgress(), 7);
    EXPECT_TRUE(Trace("balloon").empty());

    Engine::CancellationTokenSource joining;
    trace->clear();
    Engine::Task<> fall = join->Execute(joining.Token());
    // The join stops in its first phase: no falling animation and no sound follow.
    Ms(100);
    joining.Cancel();
    Finish(fall);
    EXPECT_FALSE(fall.IsFaulted() || fall.IsCanceled());
    EXPECT_EQ(*trace, Strings{"startFalling"});
}

TEST_F(StreakMotionTest, AShortPathNeverFailsTheJoinOrTheMove) {
    Joined(2, 0, {}, {2});
    const StreakCameraRange range = StreakCameraRange::Of(*points);
    // With the bounds reversed, the camera is expected at `lowY` after the fall and again after
    // the move.
    ASSERT_GT(range.lowY, range.highY) << "a path of 2 wins is lower than the camera range";
    Engine::Task<> fall = join->Execute(Engine::CancellationToken::None());
    Finish(fall);
    EXPECT_FALSE(fall.IsFaulted());
    Ms(50);
    EXPECT_EQ(CameraY(), range.lowY);
    Engine::Task<> task = move->Execute(Engine::CancellationToken::None());
    Finish(task);
    EXPECT_FALSE(task.IsFaulted());
    // Outlasts the 1.2 s glide of two jumps, so the height is read at rest.
    Ms(1300);
    EXPECT_EQ(Record().PrevProgress(), 2);
    EXPECT_EQ(CameraY(), range.lowY);
}

struct StreakShortStripTest : StreakMotionTest {
    // `TEST_F` builds its fixture without arguments, so the shorter strip needs a type of its own.
    StreakShortStripTest() : StreakMotionTest(2) {}
};

// A strip shorter than a row skips the effects it has no item for and the figure jumps on.
TEST_F(StreakShortStripTest, JumpsPastTheLastStripItemGoOn) {
    // The four jumps ask for items 0 to 3 and the strip has 0 and 1; the other two leave one
    // warning each.
    Joined(4, 0, {}, {4, 8});
    Engine::Task<> task = move->Execute(Engine::CancellationToken::None());
    Finish(task);
    ASSERT_FALSE(task.IsFaulted());
    EXPECT_EQ(Trace("jump").size(), 4u);
    EXPECT_EQ(Trace("item"), (Strings{"item0.complete", "item0", "item1.complete", "item1"}));
    EXPECT_EQ(Record().PrevProgress(), 4);
    EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 2u);
}

} // namespace
} // namespace Client::Runtime::Testing
