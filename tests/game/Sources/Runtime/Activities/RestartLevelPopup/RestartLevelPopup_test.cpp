/*
 * Checks how a win streak is displayed and what the restart popup says about it. The first tests
 * feed plain numbers or JSON to StreakChestIcons and StreakMilestoneSegment. RestartPopupTest then
 * builds the popup, fills in profile and configurations by hand and runs its Show tree. A test
 * sets streak, lives and settings scene first, calls Show next and reads the view last, because
 * Show picks the popup's contents.
 */
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/RestartLevelPopup.h"
#include "game/Sources/Runtime/Activities/Shared/Streak/StreakMilestoneSegment.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/System/SDK/PlatformNodesTest.h"

namespace Client::Runtime::Testing {
namespace {

// Rows are zero-based index, milestone count and expected chest entry. They fit index / (count -
// 1) as the share of the way: 2 of 6 gives 2/5, exactly 40 percent, so entry 1, while 1 of 6 gives
// 20 percent and entry 0. The last milestone takes entry 2 whatever the share, which also settles
// a single milestone, where the divisor would be zero.
TEST(StreakChestIcons, TheLastMilestoneHasTheBigChestAndFromFortyPercentTheMiddleOne) {
    const std::vector<std::tuple<int, int, int>> cases{{0, 3, 0}, {1, 3, 1}, {2, 3, 2}, {0, 1, 2}, {1, 6, 0}, {2, 6, 1}, {4, 6, 1}, {5, 6, 2},
                                                         {0, 5, 0}, {1, 5, 0}, {2, 5, 1}, {3, 5, 1}, {4, 5, 2}};
    for (const auto& [index, count, entry] : cases) EXPECT_EQ(StreakChestIcons::GetChestIndex(index, count), entry) << index << " of " << count;
}

struct StreakChestIconsTest : Engine::Testing::EngineTest {};

TEST_F(StreakChestIconsTest, TheBuiltInChestsHaveAClosedAndAnOpenedPictureOfTheirOwnEach) {
    const auto icons = StreakChestIcons::BuiltIn();
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
    for (const auto& icon : icons->Icons) {
        ASSERT_NE(icon.Closed, nullptr);
        ASSERT_NE(icon.Opened, nullptr);
        EXPECT_NE(icon.Closed, icon.Opened);
    }
    // The two rows differ in width, one pixel against two, and there is no palette, so no picture
    // can be built; parsing still returns an object, with a null sprite in it.
    const auto broken = StreakChestIcons::Parse(R"({"Icons": [{"Closed": {"Pixels": ["a", "aa"]}}]})");
    EXPECT_EQ(broken->Icons[0].Closed, nullptr) << "an unreadable picture stays empty";
    EXPECT_EQ(StreakChestIcons::Parse("[")->Icons[2].Opened, nullptr);
}

// Inside counts wins since the last milestone reached, Length is the distance from there to the
// next one and Index is that next one. Progress 7 with 5, 10, 20 gives 7 - 5 = 2 inside, 10 - 5 =
// 5 long, index 1. Past the end the last segment stays selected and Inside may exceed Length: 23 -
// 10 = 13 of 10.
TEST(StreakMilestoneSegment, TheSegmentRunsFromTheMilestoneReachedToTheNextOne) {
    struct Case {
        const char* name;
        int progress;
        std::vector<int> milestones;
        int inside, length, index;
    };
    const std::vector<Case> cases{
        {"before the first milestone", 3, {5, 10, 20}, 3, 5, 0},
        {"between milestones", 7, {5, 10, 20}, 2, 5, 1},
        {"on a milestone", 5, {5, 10, 20}, 0, 5, 1},
        {"in the last segment", 15, {5, 10, 20}, 5, 10, 2},
        {"at the last milestone", 20, {5, 10, 20}, 10, 10, 2},
        {"beyond the last milestone", 23, {5, 10, 20}, 13, 10, 2},
        {"no milestones", 4, {}, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Streak streak;
        streak.Set("streak_1", {}, 3600, false);
        streak.SetProgress(c.progress);
        StreakConfiguration configuration;
        for (int wins : c.milestones) configuration.WinStreak.Set(wins, {});
        const auto segment = StreakMilestoneSegment::Of(&streak, &configuration);
        EXPECT_EQ(segment.Inside, c.inside);
        EXPECT_EQ(segment.Length, c.length);
        EXPECT_EQ(segment.Index, c.index);
    }
    // Without an id Inside is 0 although the progress is 7, unlike the row without milestones,
    // where Inside keeps the progress of 4.
    Streak none;
    none.SetProgress(7);
    EXPECT_EQ(StreakMilestoneSegment::Of(&none, nullptr).Length, 0) << "no streak id: no segment";
    EXPECT_EQ(StreakMilestoneSegment::Of(&none, nullptr).Inside, 0);
}

// The popup built as the level holds it, with a streak of milestones 5, 10 and 20.
struct RestartPopupTest : PlatformNodesTest {
    // Declared before popup, since members are initialised in this order and Build needs the
    // host's transform.
    Engine::GameObject& host = Engine::GameObject::Create<Engine::RectTransform>("Popups");
    RestartLevelPopup popup = RestartLevelPopup::Build(host.GetTransform());
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");

    // Fills the trees' fields directly in place of injection. Level 12 lies above the unlock level
    // 10 and the ready state is true, so neither holds the streak back. Init and Countdown share
    // one profile, so both see the lives a test sets.
    RestartPopupTest() {
        profile->SetCurrentLevel(12);
        profile->SetPlayerLives(3);
        auto game = std::make_shared<GameConfiguration>();
        game->StreakUnlockLevel = 10;
        auto ready = std::make_shared<LiveOpsReadyState>();
        ready->SetValue(true);
        auto streaks = std::make_shared<StreaksConfigurationProvider>(profile, ready, folder.path);
        StreakConfiguration event;
        event.Id = "streak_1";
        event.Title = "Hot streak";
        for (int wins : {5, 10, 20}) event.WinStreak.Set(wins, {});
        streaks->SetStreaksConfiguration(std::make_shared<StreaksConfiguration>(std::vector<StreakConfiguration>{event}, 0));
        popup.Init->m_playerProfile = profile;
        popup.Countdown->m_playerProfile = profile;
        popup.Init->m_gameConfiguration = game;
        popup.Init->m_streaksConfigurationProvider = streaks;
    }
    // The id equals event.Id, which ties the profile's streak to the milestones 5, 10 and 20
    // configured above.
    void Streak(int progress) {
        profile->Streak()->Set("streak_1", {}, 3600, false);
        profile->Streak()->SetProgress(progress);
    }
    // Clears what Init cached at an earlier opening, then drives the node by hand; a single
    // Execute has to finish the opening. The ASSERT_EQ returns from this helper alone, so after a
    // failure the calling test still runs its own checks.
    void Show() {
        popup.Init->ClearCache();
        const BehaviorTree::NodePtr node = popup.Show->Execute();
        node->OnStart();
        ASSERT_EQ(node->Execute(), BehaviorTree::NodeStatus::Success);
        node->OnEnd();
    }
    const RestartLevelPopupView& View() { return *popup.View; }
    // Both conditions are needed because WarningText also carries BoardWillReset: being active
    // does not tell which message is shown.
    bool Warns() { return View().WarningText->GetGameObject().ActiveSelf() && View().WarningText->GetText() == InitRestartPopupBehaviorTree::StreakWarning; }
};

// Opened over the settings popup with progress 7 the streak warning shows the 5-to-10 segment:
// five items, the first two lit, the fifth's inactive mark hidden, the configuration's title
// and the closed chest of the second of three milestones.
TEST_F(RestartPopupTest, InsideASegmentOverTheSettingsPopupTheStreakWarningShowsTheSegment) {
    // This open scene separates the case from the game-over row below, where the same progress of
    // 7 gives the lives line.
    runtime.Scenes().CreateScene("SettingsPopup");
    Streak(7);
    auto chests = std::make_shared<StreakChestIcons>();
    // A new sprite per entry makes the pointers differ, so the comparison below tells which chest
    // was picked: index 1 of 3 milestones is entry 1.
    for (auto& icon : chests->Icons) icon.Closed = Engine::Sprite::CreateRegularPolygon(4, 1.0f);
    popup.Init->m_streakChestIcons = chests;
    Show();
    EXPECT_EQ(View().StreakProgressLabelView->m_reward->GetSprite(), chests->Icons[1].Closed);
    EXPECT_TRUE(View().Content->ActiveSelf());
    EXPECT_TRUE(Warns());
    EXPECT_EQ(View().Title->GetText(), "Hot streak");
    EXPECT_FALSE(View().HeartPanel->ActiveSelf());
    EXPECT_TRUE(View().HeartOnButton->ActiveSelf());
    const auto& items = View().StreakProgressLabelView->m_streakProgressLabelItems;
    for (std::size_t k = 0; k < items.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(items[k]->GetGameObject().ActiveSelf(), k < 5);
        if (k < 5) {
            EXPECT_EQ(items[k]->m_active->ActiveSelf(), k < 2);
        }
    }
    EXPECT_FALSE(items[4]->m_inactive->ActiveSelf()) << "the segment's last item shows no inactive mark";
    EXPECT_TRUE(items[3]->m_inactive->ActiveSelf());
}

// The lives line instead: on a milestone, at the last milestone, or with no settings popup
// open (the game-over close); without lives the no-lives text, with infinite lives the timer.
TEST_F(RestartPopupTest, OtherwiseTheLivesLineShows) {
    struct Case {
        const char* name;
        bool settingsOpen;
        int progress;
        int lives;
        bool infinite;
        bool noLivesText;
    };
    const std::vector<Case> cases{
        {"on a milestone", true, 5, 3, false, false},
        {"at the last milestone", true, 20, 3, false, false},
        {"from the game-over popup", false, 7, 3, false, false},
        {"without lives", false, 7, 0, false, true},
        {"with infinite lives", false, 7, 0, true, false},
    };
    // The rows share one popup and one profile, so each sets streak, lives and the infinite flag
    // again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Scene settings;
        if (c.settingsOpen) settings = runtime.Scenes().CreateScene("SettingsPopup");
        Streak(c.progress);
        profile->SetPlayerLives(c.lives);
        profile->SetHasInfiniteLives(c.infinite);
        // Set in the rows without infinite lives too, so a future due time alone must not show the
        // timer. The extra half minute keeps the text at 1h 30m while the frames below pass.
        profile->SetInfiniteLivesDueTime(Engine::DateTime::UtcNow() + Engine::TimeSpan::FromMinutes(90.5));
        Show();
        EXPECT_FALSE(Warns());
        EXPECT_FALSE(View().StreakProgressLabelView->GetGameObject().ActiveSelf());
        EXPECT_FALSE(View().HeartOnButton->ActiveSelf());
        EXPECT_EQ(View().NoLivesText->ActiveSelf(), c.noLivesText);
        EXPECT_EQ(View().WarningText->GetGameObject().ActiveSelf(), !c.noLivesText);
        if (!c.noLivesText) {
            EXPECT_EQ(View().WarningText->GetText(), InitRestartPopupBehaviorTree::BoardWillReset);
        }
        EXPECT_EQ(View().InfinityLivesTimer->ActiveSelf(), c.infinite);
        if (c.infinite) {
            driver.Step(2, std::chrono::milliseconds(10));
            EXPECT_EQ(View().InfinityLivesTimer->GetComponentInChildren<Engine::TextLabel>()->GetText(), "1h 30m")
                << "the countdown runs while shown";
        }
        EXPECT_EQ(View().MinusLiveObject->ActiveSelf(), !c.infinite);
        // Without the unload, the rows from the game-over popup would still find the settings
        // scene open. It is asynchronous, hence the frame that follows.
        if (c.settingsOpen) runtime.Scenes().UnloadSceneAsync(settings);
        driver.Step(1, std::chrono::milliseconds(10));
    }
}

} // namespace
} // namespace Client::Runtime::Testing
