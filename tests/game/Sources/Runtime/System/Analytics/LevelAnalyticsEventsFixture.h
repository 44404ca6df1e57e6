/*
 * Sets up one level that both the journey order and the daily challenge lead to, and builds the
 * game-start and game-end commands over it. Play installs a level and renews the counters and
 * trackers that depend on it, Played gathers the sources common to both commands, and GameEnd adds
 * the counters, the trackers and a clock the test can set. A command takes the objects held when
 * it is built, so Play has to come before GameStart or GameEnd. What was sent is then read back as
 * text or as names.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/Analytics/SendGameEndAnalyticsEventCommand.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/IDailyChallengeLevelChoice.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/System/Analytics/AlarmCountState.h"
#include "game/Sources/Runtime/System/Analytics/LevelProgressAnalyticsInfo.h"
#include "game/Sources/Runtime/System/Analytics/LevelStuckCountState.h"
#include "game/Sources/Runtime/System/Analytics/SendGameStartAnalyticsCommand.h"
#include "game/Sources/Runtime/System/State/InvisibleHandStates.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

namespace Client::Runtime::Analytics::Testing {

// The day's level of a daily challenge, fixed by the test.
class FixedDailyChallengeLevel final : public IDailyChallengeLevelChoice {
public:
    std::shared_ptr<const LevelConfiguration> GetLevelConfiguration() override { return level; }
    // Null until the fixture's Play sets it.
    std::shared_ptr<const LevelConfiguration> level;
};

// Serves one daily-challenge month with its variant id.
class FixedDailyChallengeConfiguration final : public IConfigurationProvider<DailyChallengeConfiguration> {
public:
    // Builds a new month on each call, so a changed variantId shows from the next call on.
    std::shared_ptr<const DailyChallengeConfiguration> Get() override {
        auto month = std::make_shared<DailyChallengeConfiguration>();
        month->GameServerVariantId = variantId;
        return month;
    }
    // Differs from the level's bank id of 77, so a test can tell which of the two ended up in
    // level_bank_id.
    int variantId = 31;
};

// The typed-commands fixture at level index 11 (level 12), in chapter 5 of chapter set 7, with
// the level being played put at that place of the order (the daily challenge's level as well),
// the daily-challenge day 5 March 2024 and the level's counters and trackers.
struct LevelAnalyticsEventsFixture : TypedAnalyticsCommandsFixture {
    std::shared_ptr<LevelsConfiguration> levels = std::make_shared<LevelsConfiguration>();
    std::shared_ptr<LevelsOrderConfiguration> order = std::make_shared<LevelsOrderConfiguration>();
    std::shared_ptr<FixedDailyChallengeLevel> dailyLevel = std::make_shared<FixedDailyChallengeLevel>();
    std::shared_ptr<DailyChallengeDateState> date = std::make_shared<DailyChallengeDateState>();
    std::shared_ptr<FixedDailyChallengeConfiguration> month = std::make_shared<FixedDailyChallengeConfiguration>();
    std::shared_ptr<ChaptersConfiguration> chapters = MakeChapters();
    // This pointer and the trackers below stay empty until Play runs, which the constructor does
    // last.
    std::shared_ptr<LevelConfiguration> level;
    LevelAnalyticsCounters counters;
    std::shared_ptr<GameStartTimeState> startTime = std::make_shared<GameStartTimeState>();
    std::shared_ptr<UsedPowerups> powerups = std::make_shared<UsedPowerups>();
    std::shared_ptr<UsedRvUnlockState> rvUnlocks = std::make_shared<UsedRvUnlockState>();
    std::shared_ptr<UsedPlayOnState> playOns = std::make_shared<UsedPlayOnState>();
    std::shared_ptr<UsedReviveState> revives = std::make_shared<UsedReviveState>();
    std::shared_ptr<LevelStuckCountState> stuck;
    std::shared_ptr<AlarmCountState> alarm;
    std::shared_ptr<LevelProgressAnalyticsInfo> progress;
    std::shared_ptr<LastHandState> lastHand = std::make_shared<LastHandState>();
    // Seconds on the clock handed to the game-end command. With the start time left at 0 this
    // gives a game length of 12500 ms.
    float now = 12.5f;

    LevelAnalyticsEventsFixture() {
        // The index counts from zero and events report it plus one, hence level 12.
        profile->SetCurrentLevel(11);
        date->SetValue(Engine::DateTime(2024, 3, 5));
        Play(MakeLevel(300, 4));
    }

    // A level "lvl_12" (bank 77, hash "h12", hard) with a score and a gem target (0: none).
    static std::shared_ptr<LevelConfiguration> MakeLevel(int targetScore, int targetGems) {
        LevelConfiguration::Values values;
        values.IsHard = true;
        values.TargetScore = targetScore;
        values.TargetGems = targetGems;
        return std::make_shared<LevelConfiguration>("lvl_12", 77, "h12", std::vector<Chip>{}, std::nullopt, std::nullopt, values);
    }

    static std::shared_ptr<ChaptersConfiguration> MakeChapters() {
        // Index 11 falls into the range 10 to 19, which is why the events carry chapter 5 and
        // chapter set 7.
        return std::make_shared<ChaptersConfiguration>(*ChaptersConfiguration::Parse(
            R"({"ChapterSetId": 7, "ChaptersOrder": {"3": {"LevelFrom": 0, "LevelTo": 9}, "5": {"LevelFrom": 10, "LevelTo": 19}}})"));
    }

    // `played` becomes the level at index 11 and the day's level, with fresh counters and trackers.
    void Play(std::shared_ptr<LevelConfiguration> played) {
        level = std::move(played);
        // Replaces the whole list, so a level from an earlier Play cannot be found any more.
        levels->Levels.emplace({level});
        // Eleven fillers take indexes 0 to 10 and the level follows at 11, as the last entry.
        // Assigning drops the earlier contents, so a second Play does not push the level further
        // back.
        order->Levels.assign(11, {std::string("other"), nullptr});
        order->Levels.push_back({level->Id(), nullptr});
        dailyLevel->level = level;
        // The counters come first because the three trackers below are built on them. Whoever
        // calls Play again must set counter values afterwards, since the old counters are no
        // longer the ones being reported.
        counters = LevelAnalyticsCounters::Make(level);
        stuck = std::make_shared<LevelStuckCountState>(counters);
        alarm = std::make_shared<AlarmCountState>(counters.Moves);
        progress = std::make_shared<LevelProgressAnalyticsInfo>(level, counters);
    }

    // Copies the pointers, not the states behind them, so a later change of the game mode or the
    // profile is still seen by a command built earlier.
    PlayedLevelAnalytics Played() const {
        PlayedLevelAnalytics s;
        s.Profile = profile;
        s.GameMode = gameMode;
        s.Levels = levels;
        s.Order = order;
        s.DailyChallengeLevel = dailyLevel;
        s.DailyChallengeDate = date;
        s.DailyChallenge = month;
        s.Chapters = chapters;
        s.Configuration = configuration;
        return s;
    }

    SendGameStartAnalyticsCommand GameStart() const { return SendGameStartAnalyticsCommand(sender, Played()); }

    SendGameEndAnalyticsEventCommand GameEnd() const {
        SendGameEndAnalyticsEventCommand::Sources s;
        s.Level = Played();
        s.Counters = counters;
        s.GameStartTime = startTime;
        s.Powerups = powerups;
        s.RvUnlocks = rvUnlocks;
        s.PlayOns = playOns;
        s.Revives = revives;
        s.Stuck = stuck;
        s.Alarm = alarm;
        s.Progress = progress;
        s.LastHand = lastHand;
        // Reads the clock each time the command asks for it, so now may change after the command
        // is built. It refers to the fixture, which must outlive the command.
        s.Now = [this] { return now; };
        return SendGameEndAnalyticsEventCommand(sender, std::move(s));
    }

    // Every attribution list names level 12.
    void ListLevel12() {
        auto& c = configuration->value;
        // The additional 3 makes this a real search in the list and not a comparison with its only
        // entry.
        c.AppsflyerGameStartEventLevels = {3, 12};
        c.AppsflyerGameEndEventLevels = {12};
        c.AppsflyerJourneyGameEndEventLevels = {12};
        c.AppsflyerJourneyLevelWonEventLevels = {12};
        c.AppsflyerGameCompleteEventLevels = {12};
    }

    std::vector<std::string> PlatformEvents() const {
        std::vector<std::string> events;
        for (const auto& event : outlets.platform) events.push_back(DescribeEvent(event));
        return events;
    }
    // Leaves out the second part of each recorded pair and keeps the sending order.
    std::vector<std::string> AttributionNames() const {
        std::vector<std::string> names;
        for (const auto& event : outlets.attribution) names.push_back(event.first);
        return names;
    }
};

} // namespace Client::Runtime::Analytics::Testing
