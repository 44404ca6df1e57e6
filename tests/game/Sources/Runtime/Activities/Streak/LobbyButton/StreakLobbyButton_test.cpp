/*
 * Checks the lobby's streak button at three depths: the bar's arithmetic called directly, the
 * whole button built by the fixture and stepped frame by frame, and the progress animation sampled
 * while it runs. The button tests write the record, the clock or the provider, step the driver so
 * that the trees catch up, then read the icon, label, badge, timer and fill from the built parts.
 * A table of button cases runs on one fixture, so a case has to put back what an earlier one
 * changed before it arranges its own state. A fill is the share of the current segment between two
 * milestones.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakButtonProgressExtensions.h"
#include "tests/game/Sources/Runtime/Activities/Streak/LobbyButton/StreakLobbyButtonFixture.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::TimeSpan;
namespace Bar = StreakButtonProgressExtensions;

// Near the ends the expected fills rise at half the slope: 0.1 of 1 gives 0.1 + 0.5 * 0.1 = 0.15,
// and 0.9 of 1 gives 0.375 + 0.5 * 0.9 = 0.825. The exact ends stay put, 0 of 4 at 0 and 5 of 5 at
// 1, and 1 of 3 passes through as a third. A count of zero must give 0 rather than a division by
// zero.
TEST(StreakButtonProgressExtensions, AdjustProgressValueLiftsTheEndsOfTheBar) {
    struct Case {
        float progress;
        int count;
        float fill;
    };
    for (const Case& c : {Case{1, 3, 1.0f / 3}, Case{0.1f, 1, 0.15f}, Case{0.19f, 1, 0.195f}, Case{0.8f, 1, 0.775f}, Case{0.9f, 1, 0.825f},
                          Case{0, 4, 0}, Case{1, 1, 1}, Case{5, 5, 1}, Case{1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.progress) + " of " + std::to_string(c.count));
        EXPECT_NEAR(Bar::AdjustProgressValue(c.progress, c.count), c.fill, 1e-5f);
    }
}

// The segment needs a record and a configuration but no built button, so the plain streak fixture
// is enough.
struct StreakButtonSegmentTest : StreakFixture {};

// Milestones 3, 5 and 10: the segment after the highest milestone reached, the one ending at a
// milestone that waits, the last one once all are claimed.
TEST_F(StreakButtonSegmentTest, TheBarShowsTheSegmentOfTheNextMilestoneOrOfTheOneWaiting) {
    struct Case {
        const char* what;
        int wins;
        std::vector<int> claimed;
        // count is the segment's length, not its end: from 3 to 5 it is 2. shown is the win count
        // capped at a waiting milestone, so 7 wins with 5 unclaimed show 5.
        int start, count, shown;
    };
    const std::vector<Case> cases{
        {"no win", 0, {}, 0, 3, 0},
        {"4, 3 claimed", 4, {3}, 3, 2, 4},
        {"5 waiting", 5, {3}, 3, 2, 5},
        {"5 claimed", 5, {3, 5}, 5, 5, 5},
        {"7, 5 waiting", 7, {3}, 3, 2, 5},
        {"10 of 10 claimed", 10, {3, 5, 10}, 5, 5, 10},
    };
    const StreakConfiguration configuration = Rotating("segment");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Claims must not carry over: "7, 5 waiting" comes after a case that claimed 5, and it
        // holds only if Running leaves a record without that claim.
        Running(configuration, c.wins);
        for (int target : c.claimed) Record().SetStreakRewardClaimed(target);
        const Bar::Segment segment = Bar::SegmentOf(Record(), configuration);
        EXPECT_EQ(segment.Start, c.start);
        EXPECT_EQ(segment.LevelCount, c.count);
        EXPECT_EQ(segment.StreakProgress, c.shown);
    }
}

struct StreakLobbyButtonTest : StreakLobbyButtonFixture {};

TEST_F(StreakLobbyButtonTest, TheIconAndTheLabelFollowTheStreak) {
    struct Case {
        const char* what;
        int wins;
        std::vector<int> claimed;
        bool joined;
        std::string icon;
        float fill; // resting, from PrevLobbyButtonProgress = wins
    };
    // The fill is (wins - start) / length. 4 wins in 3..5 give 1/2; 5 wins give 2/2 while the
    // reward waits, and 0/5 once it is claimed, because the segment moves on to 5..10.
    const std::vector<Case> cases{
        {"4, 3 claimed", 4, {3}, true, "regular+label", 0.5f},
        {"5 waiting", 5, {3}, true, "reward", 1.0f},
        {"5 claimed", 5, {3, 5}, true, "regular+label", 0.0f},
        {"not joined", 0, {}, false, "notJoined", 0.0f},
    };
    Streak3510(0);
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Streak3510(c.wins, c.claimed, c.joined);
        // Saved progress equal to the wins leaves no difference to animate, so the fill read below
        // is the resting one.
        Record().SetPrevLobbyButtonProgress(c.wins);
        Record().SetPrevProgress(0); // a change: the trees are built again
        driver.Step(2);
        EXPECT_TRUE(Shown());
        EXPECT_TRUE(Tree().m_button->IsInteractable());
        EXPECT_EQ(Icon(), c.icon);
        // The text is checked even where the label is hidden, as with the reward icon, so it has
        // to follow the wins regardless.
        EXPECT_EQ(Tree().m_levelText->GetText(), std::to_string(c.wins));
        EXPECT_NEAR(Tree().m_progress->FillAmount(), c.fill, 1e-5f);
    }
}

// Each term of the visibility false alone hides the button and makes it not interactable.
TEST_F(StreakLobbyButtonTest, EachVisibilityTermAloneHidesTheButton) {
    struct Case {
        const char* what;
        // Breaks one term on a button that is showing. It takes the test as an argument so that
        // the lambdas reach the fixture without capturing it.
        std::function<void(StreakLobbyButtonTest&)> arrange;
    };
    const std::vector<Case> cases{
        {"no streak id", [](StreakLobbyButtonTest& t) { t.Record().Reset(); }},
        {"below the unlock level", [](StreakLobbyButtonTest& t) { t.profile->SetCurrentLevel(UnlockLevel - 1); }},
        {"offered and past its end",
         [](StreakLobbyButtonTest& t) {
             t.Streak3510(0, {}, false);
             // The clock is not set back afterwards, so the next case generates its streak from
             // this later time.
             t.clock->Advance(TimeSpan::FromDays(2));
         }},
        {"10 of 10 claimed", [](StreakLobbyButtonTest& t) { t.Streak3510(10, {3, 5, 10}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to a showing button: a joined streak with 4 wins, and level 10 above the unlock
        // level of 5. The assertion before arrange then ties the hiding to the case's own change.
        Streak3510(4, {3});
        profile->SetCurrentLevel(10);
        Start();
        ASSERT_TRUE(Shown());
        c.arrange(*this);
        driver.Step(2);
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(Tree().m_button->IsInteractable());
    }
    // A finished streak whose last reward waits, its congratulation not shown, still shows.
    Streak3510(10, {3, 5});
    // Unlike in the table's last case, milestone 10 is reached but not claimed, and that reward
    // has to outweigh the finished state.
    Record().Finish();
    driver.Step(2);
    EXPECT_TRUE(Shown()) << "a reward waits";
}

// An id whose configuration is gone: no segment (a bar of one win, the fill left alone), a
// warning, and no analytics.
TEST_F(StreakLobbyButtonTest, AStreakWithoutItsConfigurationBuildsWithoutASegment) {
    Streak3510(4, {3});
    Record().SetPrevLobbyButtonProgress(4);
    // The record is generated first, while the configuration exists, and keeps its id. Then the
    // saved configuration, the cached one and the offer are taken away, so a lookup by that id
    // finds nothing.
    provider->DeleteStreakConfiguration();
    provider->ResetCachedStreak();
    Offer({});
    // With the segment 3..5 the 4 wins would fill 0.5, so 0.25 survives only if no fill is
    // computed from them.
    Tree().m_progress->SetFillAmount(0.25f);
    outlets.platform.clear();
    Start();
    EXPECT_NEAR(Tree().m_progress->FillAmount(), 0.25f, 1e-6f) << "the fill was touched";
    EXPECT_EQ(Tree().m_levelText->GetText(), "4");
    // The second "streak" in the message is the id that Streak3510 gives its configuration.
    EXPECT_TRUE(log->Contains("StreakLobbyButtonBehaviorTree: the streak streak has no configuration"));
    EXPECT_TRUE(Sent("Event_Start").empty());
}

// A new event: the first pass ends the old one and starts the new; later passes send nothing.
TEST_F(StreakLobbyButtonTest, ANewEventIsReportedOnce) {
    Streak3510(0);
    // A stored id that differs from the current "streak" is what makes the event new.
    Record().LatestAvailableEventId = "old";
    outlets.platform.clear();
    Start();
    // Start has already stepped two frames; five more give a repeated report the chance to spoil
    // the counts of one.
    driver.Step(5);
    const std::vector<std::string> ends = Sent("Event_End");
    const std::vector<std::string> starts = Sent("Event_Start");
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NE(ends[0].find("event_id=old"), std::string::npos) << ends[0];
    EXPECT_NE(ends[0].find("Streak_Popup"), std::string::npos) << ends[0];
    // The end names the old event but carries the ref of the configuration now offered.
    EXPECT_NE(ends[0].find("config_ref=\"ref_streak\""), std::string::npos) << ends[0];
    EXPECT_NE(starts[0].find("event_id=streak"), std::string::npos) << starts[0];
    EXPECT_NE(starts[0].find("Lobby"), std::string::npos) << starts[0];
    EXPECT_EQ(Record().LatestAvailableEventId, std::optional<std::string>("streak"));
    // Sent filters by name and so loses the order between the two events; the raw outlet keeps it.
    // The assertions above allow one event of each name, so the last index found is the right one.
    std::size_t endAt = 0, startAt = 0;
    for (std::size_t i = 0; i < outlets.platform.size(); ++i) {
        if (outlets.platform[i].name == "Event_End") endAt = i;
        if (outlets.platform[i].name == "Event_Start") startAt = i;
    }
    EXPECT_LT(endAt, startAt) << "the end goes first";
}

TEST_F(StreakLobbyButtonTest, TheBadgeCountsWaitingRewardsElseMarksAnEndedStreak) {
    struct Case {
        const char* what;
        int wins;
        std::vector<int> claimed;
        bool ended;
        bool finished;
        std::string badge;
    };
    // Waiting means reached and unclaimed: 5 wins without claims leave 3 and 5, hence "2", and the
    // streak's end does not replace that count. With 4 wins and 3 claimed nothing waits, so the
    // end shows "!" unless the record is finished.
    const std::vector<Case> cases{
        {"two waiting", 5, {}, false, false, "2"},
        {"two waiting after the end", 5, {}, true, false, "2"},
        {"ended, none waiting", 4, {3}, true, false, "!"},
        {"running, none waiting", 4, {3}, false, false, ""},
        {"ended and finished", 4, {3}, true, true, ""},
    };
    Streak3510(0);
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have moved the clock two days on. It goes back before the streak is
        // generated, or the new streak would be dated from the later time.
        clock->SetUtcNow(Engine::DateTime(2030, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc));
        Streak3510(c.wins, c.claimed);
        if (c.ended) clock->Advance(TimeSpan::FromDays(2));
        if (c.finished) Record().Finish();
        driver.Step(1);
        EXPECT_EQ(Badge(), c.badge);
    }
}

// The timer's panels for an offered, a running and an ended streak; its text never negative.
// (The step's frame moves the clock on by a frame before the tree reads it.)
TEST_F(StreakLobbyButtonTest, TheTimerShowsItsPanelAndTheTimeLeft) {
    struct Case {
        const char* what;
        bool joined;
        TimeSpan after;
        std::string panels; // ended, join, timer
        std::string text;
    };
    // The half seconds absorb that frame. The streak lasts 24 hours, so 18:54:56.5 leaves
    // 05:05:03.5, and a frame less still reads 05:05:03 once the fraction is dropped; without the
    // half second the text would fall to 05:05:02.
    const std::vector<Case> cases{
        {"offered", false, TimeSpan::FromHours(1) - TimeSpan::FromSeconds(0.5), "-j-", "23:00:00"},
        {"running", true, TimeSpan::FromHours(18) + TimeSpan::FromMinutes(54) + TimeSpan::FromSeconds(56.5), "--t", "05:05:03"},
        {"ended", true, TimeSpan::FromDays(1) + TimeSpan::FromHours(1), "e--", "00:00:00"},
    };
    Streak3510(0);
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock->SetUtcNow(Engine::DateTime(2030, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc));
        Streak3510(0, {}, c.joined);
        clock->Advance(c.after);
        driver.Step(1);
        const auto& timer = *parts.timer;
        // One place per panel, so a match also shows that the other two are off.
        const std::string panels = std::string(On(timer.m_endedPanel) ? "e" : "-") + (On(timer.m_joinPanel) ? "j" : "-") + (On(timer.m_timerPanel) ? "t" : "-");
        EXPECT_EQ(panels, c.panels);
        EXPECT_EQ(timer.m_timerText->GetText(), c.text);
    }
    // Days and hours once a day or more is left.
    clock->SetUtcNow(Engine::DateTime(2030, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc));
    Offer({[] {
        StreakConfiguration c = Rotating("long");
        // 2 days, 5 hours and 30 minutes. The half hour is not shown, and it keeps the frame's
        // step from dropping the text to "2d 4h".
        c.Duration = 2 * 86400 + 5 * 3600 + 30 * 60;
        return c;
    }()});
    service->GenerateNewStreak();
    Record().Join();
    driver.Step(1);
    EXPECT_EQ(parts.timer->m_timerText->GetText(), "2d 5h");
}

struct StreakLobbyButtonProgressTest : StreakLobbyButtonFixture {
    // What the animation showed: the effects that played and every counter text.
    std::set<std::string> played;
    std::vector<std::string> counts;

    // Samples before it steps: the first look sees the state the caller left, and the result of
    // the last step goes unsampled. Repeated calls add to the same played and counts.
    void Watch(int frames) {
        auto& progress = *parts.progress;
        for (int i = 0; i < frames; ++i) {
            if (progress.m_preparationEffect->IsPlaying()) played.insert("preparation");
            for (std::size_t j = 0; j < progress.m_addBalloonEffects.size(); ++j)
                if (progress.m_addBalloonEffects[j]->IsPlaying()) played.insert("balloon" + std::to_string(j));
            if (progress.m_levelUpTextMove->IsPlaying()) played.insert("move");
            if (progress.m_fillEffect->IsPlaying()) played.insert("fill");
            const std::string count = progress.m_counterText->GetText();
            // A text is added when it differs from the last one, so a lasting text counts once and
            // a list of just "4" means the counter never moved.
            if (counts.empty() || counts.back() != count) counts.push_back(count);
            driver.Step();
        }
    }
    // The saved value is in the record before Start wakes the button, so the first counter text
    // sampled is the old number. The tree is run here and not through RunProgress, which would
    // step it to its end without sampling.
    void Animate(int saved, int wins) {
        Streak3510(wins, wins >= 3 ? std::vector<int>{3} : std::vector<int>{});
        Record().SetPrevLobbyButtonProgress(saved);
        Start();
        entry->Run(parts.entryProgress->Execute());
        Watch(150);
    }
};

// 4 - 2 = 2 new wins give "+2" and the first two balloons. Comparing the whole set also catches a
// third balloon or a missing effect.
TEST_F(StreakLobbyButtonProgressTest, AGainPlaysABalloonPerWinAndCountsUp) {
    Animate(2, 4);
    EXPECT_EQ(parts.progress->m_levelUpText->GetText(), "+2");
    EXPECT_EQ(played, (std::set<std::string>{"preparation", "balloon0", "balloon1", "fill", "move"}));
    EXPECT_EQ(counts.front(), "2");
    EXPECT_EQ(counts.back(), "4");
    EXPECT_EQ(Record().PrevLobbyButtonProgress(), 4);
    EXPECT_EQ(entry->Status(), BehaviorTree::NodeStatus::Success);
    // The bar ends at the new fill: 4 of the segment 3..5.
    EXPECT_NEAR(parts.progress->m_progress->FillAmount(), 0.5f, 1e-5f);
}

// 5 - 7 gives "-2": the text is set, but its move does not play.
TEST_F(StreakLobbyButtonProgressTest, ALossCountsDownWithoutBalloons) {
    Animate(7, 5);
    EXPECT_EQ(parts.progress->m_levelUpText->GetText(), "-2");
    EXPECT_EQ(played, (std::set<std::string>{"fill"}));
    EXPECT_EQ(counts.front(), "7");
    EXPECT_EQ(counts.back(), "5");
    EXPECT_EQ(Record().PrevLobbyButtonProgress(), 5);
}

TEST_F(StreakLobbyButtonProgressTest, WhileThePopupIsOpenOnlyTheCounterAndTheBarRun) {
    // An empty scene of this name is enough to stand for the open popup. Against the same gain
    // without it, the preparation and the balloons drop out.
    const Engine::Scene popup = runtime.Scenes().CreateScene("StreakPopup");
    ASSERT_TRUE(popup.IsValid());
    Animate(2, 4);
    EXPECT_EQ(played, (std::set<std::string>{"fill", "move"}));
    EXPECT_EQ(counts.back(), "4");
}

TEST_F(StreakLobbyButtonProgressTest, NothingToShowChangesNothing) {
    Animate(4, 4);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(counts, std::vector<std::string>{"4"});
    EXPECT_EQ(parts.progress->m_levelUpText->GetText(), "");
}

// A change of the streak builds the trees again; a win counted in the level alone does not.
TEST_F(StreakLobbyButtonProgressTest, AStreakChangeRunsTheTreesAgainACountedWinDoesNot) {
    Streak3510(4, {3});
    Record().SetPrevLobbyButtonProgress(4);
    Start();
    // Milestone 5 is now reached and the saved progress is still 4, so a run of the progress tree
    // would show itself within the 60 frames watched.
    Record().SetProgress(5);
    Watch(60);
    EXPECT_EQ(Record().PrevLobbyButtonProgress(), 4) << "a counted win ran the progress";
    EXPECT_EQ(counts, std::vector<std::string>{"4"});
    // Writes back the value already there: the write itself announces the change, although no
    // number differs.
    Record().SetPrevProgress(Record().PrevProgress());
    Watch(120);
    EXPECT_EQ(Record().PrevLobbyButtonProgress(), 5);
    EXPECT_EQ(counts.back(), "5");
    EXPECT_TRUE(played.count("balloon0"));
}

} // namespace
} // namespace Client::Runtime::Testing
