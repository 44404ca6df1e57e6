#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/State/ShowDailyChallengeWindowState.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/EndToEnd/CalendarRunTest.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/EndToEnd/CalendarWindowEye.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LobbyFeaturesSeen.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {
namespace {

namespace Eye = CalendarWindowEye;
using Engine::DateTime;
using Status = DailyChallengeDayStatus;

// The calendar window over the real lobby, opened, paged, used and closed as a player does:
// the lobby's "Daily" tapped where drawn, the window found by what it draws, its cells, arrows,
// play buttons and close pressed at their drawn pixels; the level started from it in the real
// game field. The device is three hours east of UTC and it is 01:30 on 18 March 2026 there
// (still the 17th in UTC), so the calendar's today is the 18th only by the local clock. The
// profile holds two completed days of March (the 5th and the 10th) and one of December 2025,
// three months back, so the window has three earlier pages; every lobby feature is seen.
struct CalendarWindowRunTest : CalendarRunTest {


    // The lobby's daily-challenge button shows from the unlock level on.
    void AtTheUnlockLevel() {
        auto profile = App<PlayerProfile>();
        const int unlock = App<GameConfigurationProvider>()->Configuration()->DailyChallengeUnlockLevel;
        if (profile->CurrentLevel() < unlock) profile->SetCurrentLevel(unlock);
    }

    // The lobby entered with the profile above; `firstUse` leaves the daily challenge never
    // played (its first opening shows the information overlay).
    void EnterLobbyWithCalendar(bool firstUse = false) {
        auto profile = App<PlayerProfile>();
        profile->SetOnBoardingTutorialPassCount(1);
        AtTheUnlockLevel();
        SeeLobbyFeatures(*profile);
        SeeNewAvatars(*profile);
        Data().Unlocked = !firstUse;
        Data().UpdateDayStatus(Day(2025, 12, 10), Status::Completed);
        Data().UpdateDayStatus(March(5), Status::Completed);
        Data().UpdateDayStatus(March(10), Status::Completed);
        EnterLobby();
        // The three days already shown and the first track's chest at 3 claimed: the window
        // opens on the calendar alone.
        Data().PreviousRewardProgress = Data().RewardProgress();
        if (Data().Milestones() && !Data().Milestones()->empty()) Data().ReceivedRewardsNum = 1;
    }

    // "Daily" tapped in the lobby where drawn; run until the window's title is drawn and it
    // takes presses (with `firstUse`, until its information overlay is drawn).
    void OpenCalendar(bool firstUse = false) {
        ASSERT_TRUE(RunUntil([&] { return LobbyReleased() && static_cast<bool>(eye.Shows("Daily")); }, 300))
            << "the lobby's Daily button never appeared";
        ASSERT_TRUE(eye.TapText("Daily"));
        ASSERT_TRUE(RunUntil([&] {
            if (!firstUse) return Eye::Usable(*this);
            Engine::Ref<DailyChallengeWindowView> view = Eye::View(*this);
            return view && Eye::Drawn(eye, view->InfoOverlay());
        }, 300)) << "the calendar window never came up; the frame drew:" << eye.TextsDrawn();
        Frame();
        ExpectScreenIsUsable();
    }

    Engine::Ref<DailyChallengeWindowView> View() { return Eye::View(*this); }

    // The window's part `part` tapped where drawn.
    template <typename T> ::testing::AssertionResult Tap(const Engine::Ref<T>& part) {
        if (!part) return ::testing::AssertionFailure() << "the window has no such part";
        return eye.TapObject(part->GetGameObject());
    }
    ::testing::AssertionResult Tap(const Engine::Ref<Engine::GameObject>& object) {
        if (!object) return ::testing::AssertionFailure() << "the window has no such object";
        return eye.TapObject(*object);
    }
    // Day `day`'s cell tapped where drawn, then frames for the selection to run.
    ::testing::AssertionResult TapDay(int day) {
        Engine::Ref<DailyChallengeCalenderDayView> cell = Eye::Cell(*this, day);
        if (!cell) return ::testing::AssertionFailure() << "the window has no cell for day " << day;
        ::testing::AssertionResult tapped = eye.TapObject(cell->GetGameObject());
        RunUntil([] { return false; }, 3);
        return tapped;
    }
    // An arrow tapped where drawn, then a frame for the page to show.
    ::testing::AssertionResult TapArrow(const Engine::Ref<Engine::Button>& arrow) {
        ::testing::AssertionResult tapped = Tap(arrow);
        RunUntil([] { return false; }, 3);
        return tapped;
    }

    // Which play button is drawn: "free", "video", both, or "" for none.
    std::string DrawnPlay() {
        const bool free = Eye::Drawn(eye, View()->PlayButtonFree()), video = Eye::Drawn(eye, View()->PlayButtonAd());
        return free && video ? "free and video" : free ? "free" : video ? "video" : "";
    }
    // Whether the play button `button` draws `text`.
    bool Draws(const Engine::Ref<Engine::GameObject>& button, const std::string& text) {
        if (!button) return false;
        const std::vector<std::string> texts = Eye::TextsBelow(eye, *button);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // "hh:mm:ss" of a time left below a day.
    static std::string Clock(const Engine::TimeSpan& left) {
        return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
    }
    bool ShowsOneOf(const std::vector<std::string>& texts) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return static_cast<bool>(eye.Shows(text)); });
    }

    // The platform analytics' events named `name` on the calendar's screen, as "element
    // key=value ..." (the payload's keys in order with their values).
    std::vector<std::string> CalendarEvents(const std::string& name) {
        std::vector<std::string> found;
        for (const auto& event : analytics.outlets->platform) {
            if (event.name != name || event.screenName.value_or("") != "Calendar") continue;
            std::string line = event.argumentValue.value_or("-");
            if (event.payload)
                for (const auto& [key, value] : *event.payload)
                    line += " " + key + "=" + Analytics::SendGenericAnalyticsEventCommand::TextOf(value);
            found.push_back(line);
        }
        return found;
    }
    int RewardedVideos() const {
        return static_cast<int>(std::count_if(ads->Calls.begin(), ads->Calls.end(), [](const auto& call) { return call.kind == "rewarded"; }));
    }


    // Run until the game field has replaced the lobby and the window.
    ::testing::AssertionResult ReachedTheGameField() {
        if (RunUntil([&] {
                return !Loaded("Lobby") && !Loaded(Eye::Scene::Name) && Loaded("Activity_Main") && App<NextActivityIsReadyState>()->Value() &&
                       LoadedActivities() == std::vector<std::string>{"GameField"};
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the game field never replaced the lobby and the calendar (lobby "
                                             << Loaded("Lobby") << ", calendar " << Loaded(Eye::Scene::Name) << ", game field "
                                             << Loaded("Activity_Main") << ")";
    }
};

// The window as drawn: this month's title and its days, the latest open day up to the local
// today selected with the free "Play"; the arrows page back through the three earlier months
// (no Play there, the left arrow gone on the oldest, the right one gone on this month), and back
// on this month a tap selects again; a future day shows how long until it comes and selects
// nothing; a completed past day needs a video; the close unloads the window and the lobby is
// usable again.
TEST_F(CalendarWindowRunTest, TheWindowIsFoundByWhatItDrawsPagedAndUsedWhereDrawnAndClosedByItsClose) {
    EnterLobbyWithCalendar();
    if (HasFatalFailure()) return;
    OpenCalendar();
    if (HasFatalFailure()) return;
    Engine::Ref<DailyChallengeWindowView> view = View();

    EXPECT_EQ(Eye::DrawnTitle(*this), "March 2026");
    ASSERT_EQ(view->CurrentWeekDayViews().size(), 31u);
    for (int day = 1; day <= 31; ++day) {
        Engine::Ref<DailyChallengeCalenderDayView> cell = Eye::Cell(*this, day);
        ASSERT_TRUE(cell) << "no cell for day " << day;
        const std::vector<std::string> texts = Eye::TextsBelow(eye, cell->GetGameObject());
        EXPECT_NE(std::find(texts.begin(), texts.end(), std::to_string(day)), texts.end()) << "day " << day << " draws no number";
    }
    EXPECT_EQ(DrawnSelection(), Today) << "the local today is selected, not the UTC one";
    EXPECT_EQ(DrawnPlay(), "free");
    EXPECT_TRUE(Draws(view->PlayButtonFree(), Eye::Scene::PlayText));
    EXPECT_FALSE(Eye::Drawn(eye, view->ArrowRight())) << "a right arrow on this month";
    EXPECT_TRUE(Eye::Drawn(eye, view->ArrowLeft())) << "no left arrow with earlier months";

    // Back through the earlier months: each page drawn with its title, no play button.
    for (const char* month : {"February 2026", "January 2026", "December 2025"}) {
        SCOPED_TRACE(month);
        ASSERT_TRUE(TapArrow(view->ArrowLeft()));
        EXPECT_EQ(Eye::DrawnTitle(*this), month);
        EXPECT_EQ(DrawnPlay(), "");
        EXPECT_TRUE(Eye::Drawn(eye, view->ArrowRight()));
        ExpectScreenIsUsable();
    }
    EXPECT_FALSE(Eye::Drawn(eye, view->ArrowLeft())) << "a left arrow on the oldest page";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapArrow(view->ArrowRight()));
    EXPECT_EQ(Eye::DrawnTitle(*this), "March 2026");
    EXPECT_FALSE(Eye::Drawn(eye, view->ArrowRight()));
    EXPECT_EQ(DrawnPlay(), "") << "back on this month nothing is selected until a tap";
    EXPECT_EQ(DrawnSelection(), 0);

    // Today tapped: free. Tomorrow tapped: the time until it, nothing selected anew.
    ASSERT_TRUE(TapDay(Today));
    EXPECT_EQ(DrawnSelection(), Today);
    EXPECT_EQ(DrawnPlay(), "free");
    const Engine::TimeSpan untilTomorrow = March(Today + 1) - DateTime::Now();
    ASSERT_TRUE(TapDay(Today + 1));
    EXPECT_TRUE(ShowsOneOf({Clock(untilTomorrow), Clock(untilTomorrow - Engine::TimeSpan::FromSeconds(1))}))
        << "no time until tomorrow (" << Clock(untilTomorrow) << ") is drawn:" << eye.TextsDrawn();
    EXPECT_EQ(DrawnSelection(), Today);
    EXPECT_EQ(DrawnPlay(), "free");
    // A completed past day: its level again for a video.
    ASSERT_TRUE(TapDay(5));
    EXPECT_EQ(DrawnSelection(), 5);
    EXPECT_EQ(DrawnPlay(), "video");
    EXPECT_TRUE(Draws(view->PlayButtonAd(), Eye::Scene::PlayText));
    ExpectScreenIsUsable();

    ASSERT_TRUE(Eye::Close(*this));
    EXPECT_TRUE(Loaded("Lobby"));
    EXPECT_FALSE(Loaded("Activity_Main"));
    Frame();
    ExpectScreenIsUsable();
    Engine::Vector2 at;
    // By its object: the daily-challenge button draws "Play" too.
    Engine::GameObject* play = InLobby(LobbyScene::PlayButtonName);
    ASSERT_TRUE(play);
    EXPECT_TRUE(eye.FindObjectControl(*play, at)) << "the lobby's Play is not usable after the window closed";
    EXPECT_EQ(Data().LastOpenDate, March(Today)) << "the opening is stamped with the local date";
}

// The first opening shows the information overlay before anything is selected; closed where
// drawn, the day is selected and the tutorial's pointer and the unlock funnel follow.
TEST_F(CalendarWindowRunTest, TheFirstOpeningShowsTheInformationAndSelectsTheDayOnlyAfterItsClose) {
    EnterLobbyWithCalendar(true);
    if (HasFatalFailure()) return;
    OpenCalendar(true);
    if (HasFatalFailure()) return;
    Engine::Ref<DailyChallengeWindowView> view = View();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(DrawnPlay(), "") << "a day was selected under the information";
    EXPECT_FALSE(Eye::Drawn(eye, view->TutorialObject()));
    ASSERT_TRUE(Eye::CloseInfo(*this));
    ASSERT_TRUE(RunUntil([&] { return DrawnPlay() == "free"; }, 60)) << "no day selected after the information closed";
    EXPECT_EQ(DrawnSelection(), Today);
    EXPECT_TRUE(view->TutorialObject() && view->TutorialObject()->ActiveInHierarchy());
    int unlocks = 0;
    for (const auto& event : analytics.outlets->platform)
        if (event.name == "User_Funnel" && event.argumentValue.value_or("") == "Daily_Challenge_Unlock") ++unlocks;
    EXPECT_EQ(unlocks, 1);
    ExpectScreenIsUsable();
    ASSERT_TRUE(Eye::Close(*this));
}

// A free play pressed where drawn: the date's level starts in the daily-challenge mode from the
// calendar, in the real game field, and the window and the lobby are gone, in that order after
// the field is up.
TEST_F(CalendarWindowRunTest, AFreePlayStartsTheDatesLevelAndLeavesTheWindowAndTheLobby) {
    EnterLobbyWithCalendar();
    if (HasFatalFailure()) return;
    OpenCalendar();
    if (HasFatalFailure()) return;
    ASSERT_EQ(DrawnPlay(), "free");
    const std::optional<std::string> level = LevelOfTheDay(March(Today));
    ASSERT_TRUE(level) << "the built-in month has no level for the day";
    TakeTrace();

    ASSERT_TRUE(Tap(View()->PlayButtonFree()));
    ASSERT_TRUE(ReachedTheGameField());
    EXPECT_EQ(App<GameModeState>()->Value(), GameMode::DailyChallenge);
    EXPECT_EQ(App<DailyChallengeDateState>()->Value(), March(Today));
    EXPECT_TRUE(App<ShowDailyChallengeWindowState>()->Value());
    const std::vector<std::string> trace = TakeTrace();
    const auto at = [&](const std::string& entry) { return std::find(trace.begin(), trace.end(), entry) - trace.begin(); };
    ASSERT_LT(at("+Activity_Main"), static_cast<std::ptrdiff_t>(trace.size()));
    EXPECT_LT(at("+Activity_Main"), at("-DailyChallenge"));
    EXPECT_LT(at("-DailyChallenge"), at("-Lobby"));

    FindLevel();
    if (HasFatalFailure()) return;
    EXPECT_EQ(root->Play->Level->Id(), level) << "not the date's level";
    const std::vector<std::string> starts = analytics.Named("Game_Start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NE(starts[0].find("Game_Start_Type=New game=Daily_Challenge"), std::string::npos) << starts[0];
    EXPECT_NE(starts[0].find("source=Calendar"), std::string::npos) << starts[0];
    // The game field's own entry, from the source the window left it.
    const std::vector<std::string> shown = analytics.Named("Screen_Shown");
    EXPECT_NE(std::find_if(shown.begin(), shown.end(),
                           [](const std::string& line) { return line.find("screen=Game_Screen {source=DailyChallenge") != std::string::npos; }),
              shown.end())
        << "the game field was not entered from the daily challenge";
    EXPECT_EQ(CalendarEvents("Screen_Interaction"), std::vector<std::string>{"play seed=260318"});
    const DailyChallengeDayStatus* status = Data().ProgressionStatus().Find(March(Today));
    EXPECT_TRUE(status && *status == Status::Unlocked) << "the day is not recorded as started";
    EXPECT_TRUE(Data().Unlocked);
    EXPECT_EQ(RewardedVideos(), 0);
    ExpectLevelIsUsable();
}

// A completed past day pressed for its video, which the player closes early: nothing starts,
// the window stays and takes presses, the day keeps its status. The video watched to its end on
// the next press starts the day's level.
TEST_F(CalendarWindowRunTest, ALockedDayStartsNothingWithoutAWatchedVideoAndStartsAfterOne) {
    ads->Scripts[ShowRewardedVideoTree::RewardedPlacement] = {false, false, std::chrono::milliseconds(500)};
    EnterLobbyWithCalendar();
    if (HasFatalFailure()) return;
    OpenCalendar();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TapDay(5));
    ASSERT_EQ(DrawnPlay(), "video");

    ASSERT_TRUE(Tap(View()->PlayButtonAd()));
    ASSERT_TRUE(RunUntil([&] { return RewardedVideos() == 1; }, 100)) << "the video was never asked for";
    EXPECT_EQ(ads->Calls.back().placement, ShowRewardedVideoTree::RewardedPlacement);
    for (int i = 0; i < 150; ++i) Frame();
    EXPECT_TRUE(Loaded(Eye::Scene::Name));
    EXPECT_TRUE(Loaded("Lobby"));
    EXPECT_FALSE(Loaded("Activity_Main"));
    EXPECT_EQ(App<GameModeState>()->Value(), GameMode::Journey);
    EXPECT_FALSE(App<ShowDailyChallengeWindowState>()->Value());
    const DailyChallengeDayStatus* status = Data().ProgressionStatus().Find(March(5));
    EXPECT_TRUE(status && *status == Status::Completed);
    EXPECT_TRUE(Eye::Usable(*this)) << "the window does not take presses after the video";
    EXPECT_EQ(DrawnPlay(), "video");
    EXPECT_EQ(CalendarEvents("Screen_Interaction"),
              (std::vector<std::string>{"locked_day seed=260305", "Play_RV seed=260305 details=ad_available"}));
    ExpectScreenIsUsable();

    ads->Scripts[ShowRewardedVideoTree::RewardedPlacement].completed = true;
    ASSERT_TRUE(Tap(View()->PlayButtonAd()));
    ASSERT_TRUE(ReachedTheGameField());
    EXPECT_EQ(RewardedVideos(), 2);
    EXPECT_EQ(App<DailyChallengeDateState>()->Value(), March(5));
    EXPECT_EQ(App<GameModeState>()->Value(), GameMode::DailyChallenge);
}

// Every day up to today completed: nothing is selected, no play button is drawn and the timer
// counts down to the local midnight; past it the window reloads itself once and selects the new
// day.
TEST_F(CalendarWindowRunTest, WithEveryDayDoneTheTimerCountsToMidnightAndTheWindowReloadsForTheNewDay) {
    for (int day = 1; day <= Today; ++day) App<PlayerProfile>()->DailyChallengeData()->UpdateDayStatus(March(day), Status::Completed);
    EnterLobbyWithCalendar();
    if (HasFatalFailure()) return;
    OpenCalendar();
    if (HasFatalFailure()) return;
    EXPECT_EQ(DrawnPlay(), "");
    EXPECT_EQ(DrawnSelection(), 0);
    ASSERT_TRUE(Eye::Drawn(eye, View()->TimerObject()));
    const Engine::TimeSpan untilMidnight = March(Today + 1) - DateTime::Now();
    const auto hoursMinutes = [](const Engine::TimeSpan& left) { return fmt::format("{}h {}m", left.Hours(), left.Minutes()); };
    EXPECT_TRUE(ShowsOneOf({hoursMinutes(untilMidnight), hoursMinutes(untilMidnight - Engine::TimeSpan::FromSeconds(1))}))
        << "no time until midnight (" << hoursMinutes(untilMidnight) << ") is drawn:" << eye.TextsDrawn();
    TakeTrace();

    clock->SetUtcNow(DateTime(2026, 3, 18, 20, 59, 59, Engine::DateTimeKind::Utc)); // a second to the local midnight
    ASSERT_TRUE(RunUntil([&] {
        Engine::Ref<DailyChallengeWindowView> view = View();
        return view && Eye::Usable(*this) && view->CurrentWeekDayViews().size() == 31u && DrawnPlay() == "free";
    }, 600)) << "the window never came back for the new day";
    EXPECT_EQ(DrawnSelection(), Today + 1);
    EXPECT_FALSE(Eye::Drawn(eye, View()->TimerObject()));
    ExpectScreenIsUsable();
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"-DailyChallenge", "+DailyChallenge"})) << "not reloaded exactly once";
}

// The window left open over the turn of the month: the 31st of January, selected before
// midnight, is played on the 1st of February. Nothing starts (the selection names no day of
// the new month); a warning, and the window opens again on February with its 1st selected.
TEST_F(CalendarWindowRunTest, PlayOnASelectionFromTheMonthBeforeStartsNothingAndReopensTheWindowOnTheNewMonth) {
    clock->SetUtcNow(DateTime(2026, 1, 31, 20, 59, 0, Engine::DateTimeKind::Utc)); // 23:59 local
    auto profile = App<PlayerProfile>();
    profile->SetOnBoardingTutorialPassCount(1);
    SeeLobbyFeatures(*profile);
    SeeNewAvatars(*profile);
    AtTheUnlockLevel();
    EnterLobby();
    if (HasFatalFailure()) return;
    OpenCalendar();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Eye::DrawnTitle(*this), "January 2026");
    ASSERT_EQ(DrawnSelection(), 31);
    ASSERT_EQ(DrawnPlay(), "free");

    clock->SetUtcNow(DateTime(2026, 1, 31, 21, 0, 5, Engine::DateTimeKind::Utc)); // past the local midnight
    Frame();
    TakeTrace();
    const std::size_t warnings = log->Count(Engine::LogLevel::Warning);
    ASSERT_TRUE(Tap(View()->PlayButtonFree()));
    ASSERT_TRUE(RunUntil([&] { return Eye::Usable(*this) && Eye::DrawnTitle(*this) == "February 2026"; }, 300))
        << "the window never came back on February";
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"-DailyChallenge", "+DailyChallenge"}));
    EXPECT_GT(log->Count(Engine::LogLevel::Warning), warnings) << "the refused start was not logged";
    EXPECT_FALSE(Loaded("Activity_Main"));
    EXPECT_TRUE(Loaded("Lobby"));
    EXPECT_EQ(App<GameModeState>()->Value(), GameMode::Journey);
    EXPECT_TRUE(Data().ProgressionStatus().empty()) << "a day was recorded as started";
    EXPECT_EQ(DrawnSelection(), 1);
    EXPECT_EQ(DrawnPlay(), "free");
    ExpectScreenIsUsable();
}

} // namespace
} // namespace Client::Runtime::Testing
