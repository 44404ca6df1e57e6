#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Storage/Resources.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/Behavior/DayPlayWorld.h"

namespace Client::Runtime::Testing {
namespace {

using Status = DailyChallengeDayStatus;
using Strings = std::vector<std::string>;

std::string Interaction(const std::string& element, const std::string& seed) {
    return "Screen_Interaction | screen_element=" + element + " | Daily_Challenge | Calendar | seed=\"" + seed + "\"";
}

// 15 January 2026, 21:30 local. Completed: today and the 10th; the 12th unlocked today; the 8th
// without an entry. The window opened with today selected automatically.
struct CalendarDayClickTest : DayPlayWorld {
    CalendarDayClickTest() {
        At(2026, 1, 15, 21, 30);
        SetStatus(15, Status::Completed);
        SetStatus(10, Status::Completed);
        SetStatus(12, Status::Unlocked);
    }
    void OpenWithToday() {
        Open();
        Select(15);
        Events();
        haptics->ClearCalls();
    }
};

// Each tap against the previous selection: what the cell, the buttons, the selected day and
// the analytics show; the day selected before goes back to its look.
TEST_F(CalendarDayClickTest, ATapSelectsTheDayAsFreeOrLockedAndDeselectsThePreviousOne) {
    OpenWithToday();
    struct Case {
        const char* name;
        int day;
        const char* look;
        const char* buttons;
        const char* element;
        int previous;
        const char* previousLook;
    };
    const Case cases[] = {
        {"a past completed day is locked", 10, "selected before", "video", "locked_day", 15, "-"},
        {"a past day unlocked today is free, its lock hidden", 12, "selected", "free", "unlocked_day", 10, "-"},
        {"a past day without an entry is locked", 8, "selected before", "video", "locked_day", 12, "-+lock"},
        {"today completed is free", 15, "selected", "free", "unlocked_day", 8, "-"},
        {"today again is selected again", 15, "selected", "free", "unlocked_day", 15, "selected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tap(c.day);
        EXPECT_EQ(Look(c.day), c.look);
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_EQ(selectedDay->Value(), c.day);
        EXPECT_FALSE(On(view->DescriptionText()));
        EXPECT_EQ(Events(), Strings{Interaction(c.element, "2601" + std::to_string(100 + c.day).substr(1))});
        EXPECT_EQ(Look(c.previous), c.previousLook) << "the day selected before";
    }
}

// Today's lock, on when the window opens, stays off once today was selected and deselected;
// an unlocked past day's lock comes back.
TEST_F(CalendarDayClickTest, DeselectingShowsTheLockOnlyOnAPastUnlockedDay) {
    SetStatus(15, Status::Default);
    Open();
    EXPECT_EQ(Look(15), "-+lock");
    EXPECT_EQ(Look(12), "-+lock");
    Select(15);
    EXPECT_EQ(Look(15), "selected");
    Tap(12);
    EXPECT_EQ(Look(15), "-");
    EXPECT_EQ(Look(12), "selected");
    Tap(10);
    EXPECT_EQ(Look(12), "-+lock");
    Select(0);
    EXPECT_EQ(Look(10), "-") << "a page change clears the selection";
    EXPECT_EQ(Buttons(), "hidden");
}

// The automatic first selection plays no haptic and sends nothing; the next tap plays the
// first SelectDCDay row and reports; with no such row nothing plays and the report goes.
TEST_F(CalendarDayClickTest, TheFirstSelectionIsSilentAndLaterOnesPlayTheirHapticAndReport) {
    Open();
    haptics->ClearCalls();
    Select(15);
    EXPECT_EQ(Buttons(), "free");
    EXPECT_TRUE(haptics->Calls().empty());
    EXPECT_TRUE(Events().empty());

    Tap(10);
    EXPECT_EQ(haptics->Calls(), Strings{"PlayPreset 4"}) << "the first row of the type";
    EXPECT_EQ(Events(), Strings{Interaction("locked_day", "260110")});

    Engine::ScopedResourceCatalogue without{{{"HapticsConfiguration", R"({"Entries": [{"Type": "GetLTEReward", "FallbackHapticPreset": 2}]})"}}};
    click->m_hapticsConfigurationProvider = std::make_shared<HapticsConfigurationProvider>();
    haptics->ClearCalls();
    Tap(12);
    EXPECT_TRUE(haptics->Calls().empty()) << "no SelectDCDay row: nothing plays";
    EXPECT_EQ(Events(), Strings{Interaction("unlocked_day", "260112")});
}

// A window without an automatic selection (every day up to today done): the first tap is
// the player's and is reported.
TEST_F(CalendarDayClickTest, WithoutAnAutomaticSelectionTheFirstTapIsReported) {
    Open();
    Select(0);
    EXPECT_EQ(Buttons(), "hidden");
    Tap(10);
    EXPECT_EQ(Events(), Strings{Interaction("locked_day", "260110")});
    EXPECT_FALSE(haptics->Calls().empty());
}

// Tomorrow tapped at 21:30: the caption shows 02:30:00, a second later 02:29:59, and goes
// at two seconds; the selection stays. A second tap within the two seconds restarts it.
TEST_F(CalendarDayClickTest, AFutureDayShowsTheTimeUntilItAndKeepsTheSelection) {
    OpenWithToday();
    const auto text = [&] { return caption->m_captionText->GetText(); };
    const auto shown = [&] { return On(caption->m_captionObject); };
    At(2026, 1, 15, 21, 30);
    Tap(16);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), "02:30:00");
    Ms(990);
    EXPECT_EQ(text(), "02:30:00");
    Ms(20);
    EXPECT_EQ(text(), "02:29:59");
    Ms(900);
    EXPECT_TRUE(shown());
    Ms(120);
    EXPECT_FALSE(shown()) << "gone after two seconds";
    EXPECT_EQ(selectedDay->Value(), 15);
    EXPECT_EQ(Look(15), "selected");
    EXPECT_EQ(Look(16), "-");
    EXPECT_EQ(Buttons(), "free");
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(haptics->Calls().empty());

    Tap(20);
    Ms(1500);
    Tap(17);
    EXPECT_EQ(text(), "1d 2h") << "the new day's countdown at once";
    Ms(1000);
    EXPECT_TRUE(shown()) << "the first caption would be gone by now";
    Ms(1100);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(Lines(Engine::LogLevel::Error).empty());
}

// A cell of another month (as the earlier pages' cells, or last month's after midnight) is
// ignored by the runner; a cell the runner did not subscribe to does nothing when tapped.
TEST_F(CalendarDayClickTest, ACellOfAnotherMonthIsIgnored) {
    OpenWithToday();
    Engine::GameObject& object = Engine::GameObject::Create("December 10");
    auto& other = object.AddComponent<DailyChallengeCalenderDayView>();
    other.m_clickButton = Engine::Ref<Engine::Button>(&object.AddComponent<Engine::Button>());
    other.ShowActiveMonth(Day(2025, 12, 10), false);
    runner->ViewSelected(Engine::Ref<DailyChallengeCalenderDayView>(&other));
    other.m_clickButton->onClick.Invoke();
    EXPECT_EQ(selectedDay->Value(), 15);
    EXPECT_EQ(Look(15), "selected");
    EXPECT_TRUE(Events().empty());

    runner->ViewSelected(Cell(10));
    EXPECT_EQ(selectedDay->Value(), 10) << "a cell of this month goes through";
}

// The badge shows the hardness of the month's level of the day; a month with fewer levels
// than days shows its last level's; a month without levels hides both buttons and logs once.
TEST_F(CalendarDayClickTest, TheHardBadgeReadsTheDaysLevelWithinTheMonthsList) {
    At(2026, 1, 31, 10, 0);
    struct Case {
        const char* name;
        int levels;
        std::vector<int> hard;
        int day;
        const char* buttons;
    };
    const Case cases[] = {
        {"the day's own level is hard", 31, {3}, 3, "video+hard"},
        {"the day's own level is not", 31, {3}, 4, "video"},
        {"day 31 of 30 levels: the last level's badge", 30, {30}, 31, "free+hard"},
        {"day 31 of 30 levels, the last not hard", 30, {31}, 31, "free"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Month(c.levels, c.hard);
        Tap(c.day);
        EXPECT_EQ(Buttons(), c.buttons);
    }
    EXPECT_TRUE(Lines(Engine::LogLevel::Error).empty());

    months->SetDownloaded(std::make_shared<const DailyChallengeConfiguration>("empty", LevelsConfiguration{}));
    Tap(31);
    EXPECT_EQ(Buttons(), "none") << "the day is selected, neither button shows";
    EXPECT_EQ(Look(31), "selected");
    EXPECT_EQ(Lines(Engine::LogLevel::Error).size(), 1u);
}

} // namespace
} // namespace Client::Runtime::Testing
