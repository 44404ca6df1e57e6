/*
 * Checks the streak path: where its points and milestones are placed, how a milestone is dressed,
 * and how its reward tooltip answers a tap. A test sets up a streak through Running, from the
 * targets, the progress held and the progress shown last, then runs the create command, which
 * fills the shared list of points. Entry n of that list stands for n wins, so targets and list
 * indexes are the same numbers. Running has to come first, because the create command throws
 * without an active configuration. Tests that lay out several paths clear the list in between.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Input/ScriptedInputSource.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakPathScene.h"

namespace Client::Runtime::Testing {
namespace {

constexpr float kPathTolerance = 1e-4f;

struct StreakPathTest : StreakPathScene {
    // The default argument lets the test framework build the fixture without arguments, while a
    // derived fixture can still choose another number of hexidents.
    explicit StreakPathTest(int hexidents = 4) : StreakPathScene(hexidents) {}

    float Above(int index) const { return Point(index).GetTransform().Position().y - F().y; }
    float X(int index) const { return Point(index).GetTransform().Position().x; }
    // Tells only the object's own switch, not whether its parents are on. An unset reference
    // counts as inactive, so a false result does not prove that the object exists.
    static bool Active(const Engine::Ref<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
    // Walks the direct children of the milestone's reward parent in child order and skips those
    // without an item view. Inactive items are included, and the returned pointers own nothing.
    std::vector<StreakRewardItemView*> Items(int target) const {
        std::vector<StreakRewardItemView*> items;
        Engine::Transform& parent = *Milestone(target).m_initStreakPointBigRewardLabelCommand->m_rewardsParent;
        for (int i = 0; i < parent.ChildCount(); ++i)
            if (auto item = parent.GetChild(i).GetGameObject().GetComponent<StreakRewardItemView>()) items.push_back(item.Get());
        return items;
    }
};

// The framework constructs a fixture without arguments, so a path with three hexidents per
// milestone needs a type of its own.
struct StreakPathFewHexidentsTest : StreakPathTest {
    StreakPathFewHexidentsTest() : StreakPathTest(3) {}
};

TEST_F(StreakPathTest, EntryNIsThePointOfNWinsWithMilestonesAtTheirHeights) {
    Running({3, 6, 10}, 0, 0);
    create->Execute();

    // Ten wins give eleven entries, because entry 0 is the first point, which stands for no wins.
    ASSERT_EQ(Count(), 11);
    EXPECT_EQ(&Point(0), firstPoint.Get());
    EXPECT_TRUE(firstPoint->GetGameObject().ActiveSelf());
    EXPECT_EQ(firstPoint->GetTransform().Position(), F());
    // The heights fit 2.45 plus 1.7 for each win: 2.45 + 5.1 = 7.55 for 3, 2.45 + 10.2 = 12.65 for
    // 6 and 2.45 + 17 = 19.45 for 10.
    for (auto [target, above] : std::vector<std::pair<int, float>>{{3, 7.55f}, {6, 12.65f}, {10, 19.45f}}) {
        SCOPED_TRACE(target);
        StreakPointBigView& milestone = Milestone(target);
        EXPECT_NEAR(Above(target), above, kPathTolerance);
        EXPECT_EQ(milestone.LabelStreakLevel(), target);
        EXPECT_EQ(milestone.m_levelTexts[0]->GetText(), std::to_string(target));
        EXPECT_EQ(&milestone.GetTransform().Parent()->GetGameObject(), pointsParent);
    }
    // These are the entries between the milestones. They carry level 0 instead of their index, and
    // each must lie above its predecessor, also across a row's start: entry 4 is compared with
    // milestone 3.
    for (int small : {1, 2, 4, 5, 7, 8, 9}) {
        SCOPED_TRACE(small);
        EXPECT_EQ(dynamic_cast<StreakPointBigView*>(&Point(small)), nullptr);
        EXPECT_EQ(Point(small).LabelStreakLevel(), 0);
        EXPECT_LT(Above(small - 1), Above(small)) << "the path climbs";
    }
}

TEST_F(StreakPathTest, RowsRunStraightThenBowLeftAndRightBetweenTheMilestoneAnchors) {
    Running({3, 6, 10}, 0, 0);
    create->Execute();
    const float x = F().x;
    // Row 1: from 3.6 + 0.45 above the first point straight to milestone 3's centre anchor.
    EXPECT_NEAR(Above(1), 4.05f, kPathTolerance);
    EXPECT_NEAR(Above(2), 7.55f - 1.0f, kPathTolerance);
    EXPECT_NEAR(X(1), x, kPathTolerance);
    EXPECT_NEAR(X(2), x, kPathTolerance);
    // Row 2 (odd): left anchors; row 3 (even): right anchors, its middle point bowed right.
    EXPECT_NEAR(X(4), x - 1.0f, kPathTolerance);
    EXPECT_NEAR(Above(4), 7.55f + 1.0f + 0.45f, kPathTolerance);
    // A row of three wins has only two small points, and both sit at the ends of the curve. The
    // sideways bow therefore shows only in a row with a point between the ends, such as the four
    // wins from 6 to 10.
    EXPECT_NEAR(X(5), x - 1.0f, kPathTolerance);
    EXPECT_NEAR(Above(5), 12.65f - 1.0f, kPathTolerance);
    EXPECT_NEAR(X(7), x + 1.0f, kPathTolerance);
    EXPECT_NEAR(X(8), x + 1.0f + 1.25f, kPathTolerance) << "a quarter of the 2.5 bow, to the right";
    // The bow is sideways only, so the middle point still lies at half the height between its
    // neighbours.
    EXPECT_NEAR(Above(8), (Above(7) + Above(9)) / 2.0f, kPathTolerance);
    EXPECT_NEAR(X(9), x + 1.0f, kPathTolerance);

    // Milestones 3 and 6 are skipped and 10 is left out by the loop's end, since this order is
    // checked for small points only. The first small point of a row is drawn behind the others, at
    // -2 instead of 0.
    for (int index = 1; index < 10; ++index) {
        if (index == 3 || index == 6) continue;
        SCOPED_TRACE(index);
        const bool rowStart = index == 1 || index == 4 || index == 7;
        EXPECT_EQ(Point(index).m_spriteRenderer->SortingOrder(), rowStart ? -2 : 0);
    }
    // The flag alternates with the row: rows 1 and 3 end in a milestone with flag 0, row 2 in one
    // with flag 1, and the other flag is off.
    for (auto [target, flag] : std::vector<std::pair<int, int>>{{3, 0}, {6, 1}, {10, 0}}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(Milestone(target).m_streakPointFlagViews[0]->GetGameObject().ActiveSelf(), flag == 0);
        EXPECT_EQ(Milestone(target).m_streakPointFlagViews[1]->GetGameObject().ActiveSelf(), flag == 1);
    }
}

TEST_F(StreakPathTest, RowLengthsFromOneToFourWins) {
    struct Case {
        std::vector<int> targets;
        int entries;
    };
    // 2, 6: an odd row of four wins (three points) bowed left; 3, 4: adjacent; 3, 5: two apart.
    for (const Case& c : std::vector<Case>{{{2, 6}, 7}, {{3, 4}, 5}, {{3, 5}, 6}}) {
        SCOPED_TRACE(c.targets.back());
        // The three cases share one scene, so the list is emptied first and the count below covers
        // this case's points only.
        points->Clear();
        Running(c.targets, 0, 0);
        create->Execute();
        ASSERT_EQ(Count(), c.entries);
        const int first = c.targets[0];
        const int last = c.targets[1];
        EXPECT_NE(dynamic_cast<StreakPointBigView*>(&Point(last)), nullptr);
        // The second row starts 0.45 above the first milestone's upper left anchor and ends at the
        // last milestone's lower left anchor. Expected positions are built from the anchors
        // themselves, so they hold for each pair of targets.
        const Engine::Vector3 start = Milestone(first).m_nextPointLeft->Position() + Engine::Vector3{0.0f, 0.45f, 0.0f};
        const Engine::Vector3 end = Milestone(last).m_prevPointLeft->Position();
        // For 2 and 6 the small points are 3, 4 and 5, so first + 2 is the middle one. Targets 3
        // and 4 have no point between them and enter neither branch; for them the entry count and
        // the milestone's type are the whole check.
        if (last - first == 4) {
            EXPECT_NEAR(X(first + 2), start.x - 1.25f, kPathTolerance) << "bowed left";
        } else if (last - first == 2) {
            // A lone point between two milestones goes to the middle of the curve, not to one of
            // its ends, so it takes the full sideways shift. It is also the first of its row,
            // hence the order of -2 below.
            EXPECT_NEAR(Point(first + 1).GetTransform().Position().y, (start.y + end.y) / 2.0f, kPathTolerance) << "halfway";
            EXPECT_NEAR(X(first + 1), start.x - 1.25f, kPathTolerance);
            EXPECT_EQ(Point(first + 1).m_spriteRenderer->SortingOrder(), -2);
        }
    }
}

TEST_F(StreakPathTest, AMilestoneIsDressedForTheShownProgressAndItsClaim) {
    // Progress 6 is held but 5 was shown last. The difference reveals which of the two the layout
    // uses for the flags.
    Running({3, 6, 10}, 6, 5);
    create->Execute();
    StreakPointBigView& six = Milestone(6);
    InitStreakPointBigCommand& dress = *six.m_initStreakPointBigCommand;
    // Both flag views are read although a milestone has just one of them switched on, so the
    // dressing must reach the hidden one as well.
    const auto flagsComplete = [&] {
        return Active(six.m_streakPointFlagViews[0]->m_completeLevel) && !Active(six.m_streakPointFlagViews[0]->m_uncompleteLevel) &&
               Active(six.m_streakPointFlagViews[1]->m_completeLevel);
    };
    const auto flagsUncomplete = [&] {
        return !Active(six.m_streakPointFlagViews[0]->m_completeLevel) && Active(six.m_streakPointFlagViews[0]->m_uncompleteLevel) &&
               Active(six.m_streakPointFlagViews[1]->m_uncompleteLevel);
    };
    EXPECT_TRUE(flagsUncomplete()) << "laid out for the progress shown last (5)";
    // The first argument picks the milestone and the second is the progress to show: 6 of 6
    // completes the flags, while 5 of 6 further down does not.
    dress.Execute(6, 6);
    EXPECT_TRUE(flagsComplete());
    EXPECT_TRUE(Active(six.m_undoneStreakPoint)) << "reached, not claimed";
    EXPECT_FALSE(Active(six.m_doneStreakPoint));
    Record().SetStreakRewardClaimed(6);
    // Claimed, yet shown with a progress below the target: the flags go back to uncomplete while
    // the point stays done. This keeps the two inputs apart, as the flags follow the progress and
    // the point's look follows the claim.
    dress.Execute(6, 5);
    EXPECT_TRUE(flagsUncomplete());
    EXPECT_TRUE(Active(six.m_doneStreakPoint)) << "the look follows the claim only";
    EXPECT_FALSE(Active(six.m_undoneStreakPoint));

    for (auto [target, tier] : std::vector<std::pair<int, int>>{{3, 0}, {6, 1}, {10, 2}}) {
        SCOPED_TRACE(target);
        for (int j = 0; j < 3; ++j) {
            // The first, second and third milestones get chests 0, 1 and 2. Both the closed and
            // the opened chest of that tier have their own switch on, also for milestone 6, which
            // is claimed by now.
            EXPECT_EQ(Active(Milestone(target).m_closedChests[j]), j == tier);
            EXPECT_EQ(Active(Milestone(target).m_openedChests[j]), j == tier);
        }
    }
    EXPECT_THROW(dress.Execute(7, 7), Engine::KeyNotFoundError) << "not a milestone of the streak";
}

TEST_F(StreakPathTest, AMilestoneShowsOneHexidentPerWinOfItsRow) {
    Running({3, 6, 10}, 0, 0);
    create->Execute();
    const auto shown = [&](int target) {
        int count = 0;
        for (const auto& hexident : Milestone(target).m_hexidents) count += hexident->GetGameObject().ActiveSelf() ? 1 : 0;
        return count;
    };
    // A row's wins are the distance to the previous target: 3 - 0, 6 - 3 and 10 - 6. The default
    // fixture has four hexidents, just enough for the longest row.
    EXPECT_EQ(shown(3), 3);
    EXPECT_EQ(shown(6), 3);
    EXPECT_EQ(shown(10), 4) << "a row of four wins";
}

// The last row has four wins but the milestone only three hexidents. The layout has to stop at
// those it has instead of reaching past the end.
TEST_F(StreakPathFewHexidentsTest, ARowLongerThanTheHexidentsShowsThemAll) {
    Running({3, 6, 10}, 0, 0);
    create->Execute();
    for (const auto& hexident : Milestone(10).m_hexidents) EXPECT_TRUE(hexident->GetGameObject().ActiveSelf());
}

TEST_F(StreakPathTest, RewardItemsShowAmountsAndTheShownIdsIcons) {
    // The four rewards cover a plain amount, a booster class shown under another id's icon, a
    // duration in seconds (3600 becomes 1h) and an id without an icon.
    Running({{3, {{"coins", 100}, {"powerup_low", 2}}}, {6, {{"infinite_life", 3600}, {"mystery", 1}}}}, 0, 0);
    create->Execute();
    ASSERT_EQ(Count(), 7) << "a reward without icon leaves the layout whole";

    const auto three = Items(3);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[0]->m_amount->GetText(), "x100");
    EXPECT_EQ(three[0]->m_icon->GetSprite(), icons->Find("coins"));
    EXPECT_EQ(three[1]->m_amount->GetText(), "x2");
    EXPECT_EQ(three[1]->m_icon->GetSprite(), icons->Find("powerup_shuffle")) << "a booster class shows its booster";
    for (StreakRewardItemView* item : three) {
        EXPECT_TRUE(item->GetGameObject().ActiveSelf());
        EXPECT_TRUE(Active(item->m_rewardParent));
    }
    const auto six = Items(6);
    ASSERT_EQ(six.size(), 2u);
    EXPECT_EQ(six[0]->m_amount->GetText(), "1h");
    EXPECT_EQ(six[1]->m_amount->GetText(), "x1");
    EXPECT_EQ(six[1]->m_icon->GetSprite(), nullptr);
    EXPECT_TRUE(log->Contains("no icon for the reward 'mystery'"));
    // Items must be added to the milestones made from the template. A child here would mean that
    // the template itself had been filled.
    EXPECT_FALSE(bigTemplate->m_initStreakPointBigRewardLabelCommand->m_rewardsParent->ChildCount())
        << "the template stays as it was";
}

TEST_F(StreakPathTest, NoActiveConfigurationCreatesNoPoint) {
    // Running is left out on purpose. The command has to throw before it adds a list entry or a
    // child, so a failed call leaves no half-built path.
    EXPECT_THROW(create->Execute(), Engine::InvalidOperationError);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(pointsParent->GetTransform().ChildCount(), 1) << "only the first point";
}

// A tap where milestone 6 is drawn shows its tooltip for 2000 ms while it is ahead, never once
// it is reached.
TEST_F(StreakPathTest, ATapOnAMilestoneAheadShowsItsTooltipForTwoSeconds) {
    auto input = std::make_shared<Engine::ScriptedInputSource>();
    runtime.SetInputSource(input);
    for (int progress : {5, 6}) {
        SCOPED_TRACE(progress);
        points->Clear();
        Running({3, 6, 10}, progress, progress);
        create->Execute();
        // One frame runs with the new path before the milestone's screen position is taken and
        // tapped.
        runtime.RunFrame();
        StreakPointBigView& six = Milestone(6);
        auto& tree = *six.GetGameObject().GetComponent<ShowStreakPointRewardLabelBehaviorTree>();
        const Engine::Vector3 at = camera->WorldToScreenPoint(six.GetTransform().Position());
        input->PressPointer({at.x, at.y});
        // The frame between press and release lets the input be seen as pressed before it is let
        // go.
        runtime.RunFrame();
        input->ReleasePointer({at.x, at.y});
        // The tooltip is read at about 1000 ms, well inside its 2000 ms, and again 1100 ms later,
        // when that time is over.
        driver.StepFor(std::chrono::milliseconds(1000));
        EXPECT_EQ(tree.m_tooltip->ActiveSelf(), progress == 5);
        EXPECT_EQ(tree.m_container->ActiveSelf(), progress == 5);
        EXPECT_FALSE(Milestone(3).GetGameObject().GetComponent<ShowStreakPointRewardLabelBehaviorTree>()->m_tooltip->ActiveSelf())
            << "only the tapped milestone";
        driver.StepFor(std::chrono::milliseconds(1100));
        EXPECT_FALSE(tree.m_tooltip->ActiveSelf());
        EXPECT_EQ(tree.m_container->ActiveSelf(), progress == 5) << "the container stays";
        // The next pass draws its milestones at the same places. Switching these off keeps them
        // from taking its tap.
        six.GetGameObject().SetActive(false);
        Milestone(3).GetGameObject().SetActive(false);
        Milestone(10).GetGameObject().SetActive(false);
    }
}

TEST(StreakPathBezier, QuadraticPointsPerComponent) {
    const Engine::Vector3 p0{0.0f, 0.0f, 1.0f};
    const Engine::Vector3 p1{2.0f, 4.0f, 1.0f};
    const Engine::Vector3 p2{4.0f, 0.0f, 3.0f};
    EXPECT_EQ(CreateStreakPointsCommand::CalculateBezierPoint(0.0f, p0, p1, p2), p0);
    EXPECT_EQ(CreateStreakPointsCommand::CalculateBezierPoint(1.0f, p0, p1, p2), p2);
    // At one half the weights are 0.25, 0.5 and 0.25: x = 0 + 1 + 1 = 2, y = 0 + 2 + 0 = 2 and z =
    // 0.25 + 0.5 + 0.75 = 1.5. These values are exact in binary, so plain equality works.
    EXPECT_EQ(CreateStreakPointsCommand::CalculateBezierPoint(0.5f, p0, p1, p2), (Engine::Vector3{2.0f, 2.0f, 1.5f}));
}

} // namespace
} // namespace Client::Runtime::Testing
