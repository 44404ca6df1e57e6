#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Enum.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/Behavior/DayPlayWorld.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;
using Status = DailyChallengeDayStatus;
using Strings = std::vector<std::string>;
using Analytics::LevelPlayStatus;

// 15 January 2026, 21:30 local; the 10th completed, the 12th unlocked today. The window is open
// with today selected automatically.
struct CalendarPlayTest : DayPlayWorld {
    // What the states read when "GameField" is requested: the level start's first nine steps.
    struct AtLoad {
        int lastPlayed = 0;
        GameMode mode = GameMode::Journey;
        Engine::DateTime date;
        bool interactable = true, windowShown = false, unlocked = false;
        std::optional<Status> status;
        std::optional<std::string> source;
        std::optional<Analytics::GameStartAnalyticsEventData> pending;
        Strings events;
    };
    std::optional<AtLoad> atLoad;

    CalendarPlayTest() {
        At(2026, 1, 15, 21, 30);
        SetStatus(10, Status::Completed);
        SetStatus(12, Status::Unlocked);
        requests->onLine = [this](const std::string& line) {
            if (line != "load GameField") return;
            AtLoad noted;
            noted.lastPlayed = Data().LastPlayedDayNum;
            noted.mode = gameMode->Value();
            noted.date = date->Value();
            noted.interactable = view->PopupCanvasGroup()->Interactable();
            noted.windowShown = windowShown->Value();
            noted.unlocked = Data().Unlocked;
            if (const Status* s = Data().ProgressionStatus().Find(date->Value())) noted.status = *s;
            noted.source = enterSource->Value();
            noted.pending = pendingStart->Value();
            noted.events = Events();
            atLoad = noted;
        };
        Open();
        Select(15);
        Events();
    }
    void PlayDay(int day, int limit = 3000) {
        Tap(day);
        Events();
        Press();
        for (int i = 0; i < limit / 10 && PlayStatus() == NodeStatus::Running && !atLoad; ++i) Ms(10);
    }
    // The game field says it is ready; the rest of the start runs.
    void FieldReady() {
        ready->SetValue(true);
        Ms(50);
    }
    std::string PlayInteraction(const std::string& element, const std::string& seed, const std::string& details = "") {
        return "Screen_Interaction | screen_element=" + element + " | Daily_Challenge | Calendar | seed=\"" + seed + "\"" +
               (details.empty() ? "" : " details=\"" + details + "\"");
    }
};

// A free day: "play", then the level start in its order: every state written before
// "GameField" is requested, the window unloaded once the field is ready, then the lobby.
TEST_F(CalendarPlayTest, AFreeDayStartsItsLevelInTheStepsOrder) {
    view->TutorialObject()->SetActive(true);
    PlayDay(15);
    ASSERT_TRUE(atLoad);
    EXPECT_EQ(atLoad->events, (Strings{PlayInteraction("play", "260115"),
                                       "User_Funnel | ftue=Daily_Challenge_Tutorial_Complete | Journey | Lobby | Unlock_Level=4"}));
    EXPECT_EQ(atLoad->lastPlayed, 15);
    EXPECT_EQ(atLoad->mode, GameMode::DailyChallenge);
    EXPECT_EQ(atLoad->date, Day(2026, 1, 15));
    EXPECT_FALSE(atLoad->interactable);
    EXPECT_TRUE(atLoad->windowShown);
    EXPECT_TRUE(atLoad->unlocked);
    EXPECT_EQ(atLoad->status, Status::Unlocked);
    EXPECT_EQ(atLoad->source, std::optional<std::string>("DailyChallenge"));
    ASSERT_TRUE(atLoad->pending);
    EXPECT_EQ(*atLoad->pending, (Analytics::GameStartAnalyticsEventData{LevelPlayStatus::New, "Calendar"}));
    EXPECT_EQ(Data().SaveTime().Find(Day(2026, 1, 15))->ToString("yyyy-MM-dd HH:mm"), "2026-01-15 21:30") << "unlocked now";
    EXPECT_TRUE(ads->Calls.empty()) << "no video";

    Ms(500);
    EXPECT_EQ(requests->lines, Strings{"load GameField"}) << "nothing goes before the field is ready";
    EXPECT_EQ(PlayStatus(), NodeStatus::Running);
    FieldReady();
    EXPECT_EQ(requests->lines, (Strings{"load GameField", "unload scene DailyChallenge", "unload Lobby"}));
    EXPECT_FALSE(runtime.Scenes().GetSceneByName(Scene).IsLoaded()) << "the window is gone";
}

// A dispatcher that refuses the game field: logged, the tree fails and the window is usable
// again (not left inert under a level that never comes).
TEST_F(CalendarPlayTest, ARefusedGameFieldGivesTheWindowBack) {
    requests->failing = "load GameField";
    PlayDay(15);
    Ms(50);
    EXPECT_EQ(PlayStatus(), NodeStatus::Failure);
    EXPECT_TRUE(view->PopupCanvasGroup()->Interactable());
    EXPECT_EQ(requests->lines, Strings{"load GameField"});
    const Strings errors = Lines(Engine::LogLevel::Error);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) { return e.find("refused load GameField") != std::string::npos; }));
    EXPECT_TRUE(runtime.Scenes().GetSceneByName(Scene).IsLoaded());
}

// The tutorial funnel only while the tutorial object is on; a completed day keeps its status
// when it is played again (today, free); an unlocked past day is free.
TEST_F(CalendarPlayTest, TheFunnelFollowsTheTutorialObjectAndACompletedDayStaysCompleted) {
    SetStatus(15, Status::Completed);
    PlayDay(12);
    ASSERT_TRUE(atLoad);
    EXPECT_EQ(atLoad->events, Strings{PlayInteraction("play", "260112")});
    EXPECT_TRUE(ads->Calls.empty());
    EXPECT_EQ(atLoad->lastPlayed, 12);
}

// A locked day: "Play_RV" with whether a video is ready, the video with its source, then the
// level start; a video not watched to the end starts nothing and gives the window back.
TEST_F(CalendarPlayTest, ALockedDayNeedsAWatchedVideo) {
    struct Case {
        const char* name;
        bool completed;
        bool started;
    };
    for (const Case& c : {Case{"the video closed early", false, false}, Case{"the video watched (last: the window goes)", true, true}}) {
        SCOPED_TRACE(c.name);
        atLoad.reset();
        requests->lines.clear();
        ads->Calls.clear();
        ads->DefaultScript = {false, c.completed, std::chrono::milliseconds(200)};
        PlayDay(10);
        ASSERT_EQ(ads->Calls.size(), 1u);
        EXPECT_EQ(ads->Calls[0].kind, "rewarded");
        ASSERT_TRUE(ads->Calls[0].custom);
        EXPECT_EQ(ads->Calls[0].custom->at("type"), Engine::Json("daily_challenge_unlock"));
        EXPECT_EQ(atLoad.has_value(), c.started);
        if (c.started) {
            EXPECT_EQ(atLoad->events.front(), PlayInteraction("Play_RV", "260110", "ad_available"));
            EXPECT_EQ(atLoad->status, Status::Completed) << "a completed day keeps its status";
            EXPECT_EQ(atLoad->lastPlayed, 10);
            FieldReady();
        } else {
            Ms(500);
            EXPECT_EQ(PlayStatus(), NodeStatus::Failure);
            EXPECT_EQ(Events(), Strings{PlayInteraction("Play_RV", "260110", "ad_available")});
            EXPECT_TRUE(requests->lines.empty());
            EXPECT_EQ(Data().LastPlayedDayNum, -1);
            EXPECT_FALSE(Data().Unlocked);
            EXPECT_TRUE(view->PopupCanvasGroup()->Interactable());
        }
    }
}

// No video ready: "Play_RV" says so before the video flow starts (which then waits for the
// ad-loading popup).
TEST_F(CalendarPlayTest, WithNoVideoReadyTheEventSaysSoFirst) {
    ads->RewardedVideoReady = false;
    PlayDay(8, 200);
    EXPECT_FALSE(atLoad);
    EXPECT_EQ(Events(), Strings{PlayInteraction("Play_RV", "260108", "no_ad_available")});
    EXPECT_TRUE(ads->Calls.empty());
    EXPECT_EQ(requests->lines, Strings{"load scene AdLoading"}) << "the flow came after the event";
}

// The play status is decided at the press: Continue with the day's saved level (even after an
// attempt), else Restart after an attempt, else New.
TEST_F(CalendarPlayTest, ThePlayStatusComesFromTheSavedLevelAndTheAttempts) {
    struct Case {
        const char* name;
        bool saved;
        std::optional<int> attempts;
        LevelPlayStatus status;
    };
    const Case cases[] = {
        {"a saved level after an attempt", true, 2, LevelPlayStatus::Continue},
        {"a saved level", true, std::nullopt, LevelPlayStatus::Continue},
        {"an attempt", false, 1, LevelPlayStatus::Restart},
        {"no attempt recorded", false, 0, LevelPlayStatus::New},
        {"no attempts at all", false, std::nullopt, LevelPlayStatus::New},
    };
    const std::filesystem::path file = DailyChallengeExtensions::DailyChallengeSavePath(Day(2026, 1, 15));
    EXPECT_EQ(file.filename(), "15-01-26_saved_level_dc.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        if (c.saved) std::ofstream(file) << "{}";
        Data().LevelsAttempts.reset();
        if (c.attempts) Data().LevelsAttempts.emplace().Set(Day(2026, 1, 15), *c.attempts);
        const BehaviorTree::NodePtr tree = play->Execute();
        std::filesystem::remove(file);
        Data().LevelsAttempts.reset();
        atLoad.reset();
        play->GetGameObject().GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>()->Run(tree);
        ASSERT_TRUE(atLoad);
        EXPECT_EQ(atLoad->pending->LevelPlayStatus, c.status) << "read at the press, not when the step ran";
        play->GetGameObject().GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>()->Stop();
    }
}

// The window is kept for its month: a day picked on 31 January and played on 1 February (or
// any day of a window left open into the next month) starts nothing, warns, and the window
// reopens for February.
TEST_F(CalendarPlayTest, ASelectionFromLastMonthsWindowReopensTheWindow) {
    struct Case {
        const char* name;
        int day;
    };
    runtime.Scenes().UnloadSceneAsync(Scene);
    Ms(50);
    for (const Case& c : {Case{"the 31st, which February has not", 31}, Case{"the 15th, a day of February too", 15}}) {
        SCOPED_TRACE(c.name);
        At(2026, 1, 31, 23, 59, 30);
        Open();
        ASSERT_EQ(play->WindowMonth().Month(), 1);
        Tap(c.day);
        ASSERT_EQ(selectedDay->Value(), c.day);
        Events();
        requests->lines.clear();
        const int before = builds;
        At(2026, 2, 1, 0, 0, 30);
        Press();
        Ms(200);
        EXPECT_FALSE(atLoad) << "nothing started";
        EXPECT_TRUE(Events().empty());
        EXPECT_EQ(Data().LastPlayedDayNum, -1);
        EXPECT_EQ(requests->lines, (Strings{"unload scene DailyChallenge", "load scene DailyChallenge"}));
        EXPECT_EQ(builds, before + 1);
        const Strings warnings = Lines(Engine::LogLevel::Warning);
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [](const std::string& line) { return line.find("nothing starts, the window reopens") != std::string::npos; }),
                  1);
        log->Clear();
        Find();
        ASSERT_TRUE(play);
        EXPECT_EQ(play->WindowMonth().Month(), 2) << "the February window";
        EXPECT_EQ(cells.size(), 28u);
        EXPECT_TRUE(runtime.Scenes().GetSceneByName(Scene).IsLoaded());
        runtime.Scenes().UnloadSceneAsync(Scene);
        Ms(50);
    }
}

} // namespace
} // namespace Client::Runtime::Testing
