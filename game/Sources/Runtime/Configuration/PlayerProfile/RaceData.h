#pragma once

#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/BotSaveModel.h"

namespace Client::Runtime {

using RewardsMap = OrderedMap<std::string, int>; // reward id -> amount, granted in this order

// One racer of a race stage (the player or an opponent).
struct RacerData final {
    static constexpr std::string_view JsonName = "RacerData";

    int CurrentRacePosition = 0;  // levels completed in the stage
    int PreviousRacePosition = 0; // the value last shown
    int MyPlace = INT_MAX;        // no place yet
    Engine::DateTime LastPositionUpdateTime = Engine::DateTime::MaxValue();
    bool IsPlayer = false;
    std::shared_ptr<::Client::Runtime::BotSaveModel> BotSaveModel; // null for the player

    // "RacerData { CurrentRacePosition = 1, PreviousRacePosition = 0, MyPlace = 2,
    // LastPositionUpdateTime = 2024-03-10 14:05:09, IsPlayer = False, " (for logs).
    std::string ToString() const;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("CurrentRacePosition", s.CurrentRacePosition);
        v.Field("PreviousRacePosition", s.PreviousRacePosition);
        v.Field("MyPlace", s.MyPlace);
        v.Field("LastPositionUpdateTime", s.LastPositionUpdateTime);
        v.Field("IsPlayer", s.IsPlayer);
        v.Field("BotSaveModel", s.BotSaveModel);
    }
};

// One stage played. Built from its first six keys; the last two are kept by the race.
struct RaceStage final {
    static constexpr std::string_view JsonName = "RaceStage";

    RaceStage() = default;
    RaceStage(Engine::DateTime startTime, int stageDuration, int startLevel, RewardsMap winReward,
              OrderedMap<int, std::shared_ptr<RacerData>> racers, int playerLevelInRace)
        : StartTime(startTime), StageDuration(stageDuration), StartLevel(startLevel), WinReward(std::move(winReward)),
          Racers(std::move(racers)), PlayerLevelInRace(playerLevelInRace) {}

    Engine::DateTime StartTime; // UTC
    int StageDuration = 0;      // seconds
    int StartLevel = 0;         // the player's journey level when the stage started
    RewardsMap WinReward;
    OrderedMap<int, std::shared_ptr<RacerData>> Racers; // by racer key
    int PlayerLevelInRace = 0;
    int RaceBotsUpdateCount = 0;
    std::vector<int> WinnersIds; // racer keys in finishing order

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("StartTime", s.StartTime);
        v.Field("StageDuration", s.StageDuration);
        v.Field("StartLevel", s.StartLevel);
        v.Field("WinReward", s.WinReward);
        v.Field("Racers", s.Racers);
        v.Field("PlayerLevelInRace", s.PlayerLevelInRace);
        v.Field("RaceBotsUpdateCount", s.RaceBotsUpdateCount);
        v.Field("WinnersIds", s.WinnersIds);
    }
};

// The race state of the profile (key "RaceData").
struct RaceData final {
    static constexpr std::string_view JsonName = "RaceData";

    bool FtuePassed = false;
    bool RaceIncludeFtueStage = false;
    bool EventStarted = false;
    Engine::DateTime EventStartTime;        // UTC
    Engine::DateTime NextRaceAvailableTime; // end of the cooldown
    bool EventStartAnalyticsSent = false;
    bool Unlocked = false;
    int CurrentStageIndex = 0;
    bool StageStarted = false;
    bool StageFinished = false;
    Engine::DateTime StageFinishTime;
    bool JoinRaceEventNotificationShown = false;
    bool JoinRaceStageNotificationShown = false;
    int StageAttempts = 0;
    int StageStartsCount = 1;
    int PassedStagesCount = 0;
    std::shared_ptr<RaceStage> CurrentRaceStage; // null until a stage starts

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("FtuePassed", s.FtuePassed);
        v.Field("RaceIncludeFtueStage", s.RaceIncludeFtueStage);
        v.Field("EventStarted", s.EventStarted);
        v.Field("EventStartTime", s.EventStartTime);
        v.Field("NextRaceAvailableTime", s.NextRaceAvailableTime);
        v.Field("EventStartAnalyticsSent", s.EventStartAnalyticsSent);
        v.Field("Unlocked", s.Unlocked);
        v.Field("CurrentStageIndex", s.CurrentStageIndex);
        v.Field("StageStarted", s.StageStarted);
        v.Field("StageFinished", s.StageFinished);
        v.Field("StageFinishTime", s.StageFinishTime);
        v.Field("JoinRaceEventNotificationShown", s.JoinRaceEventNotificationShown);
        v.Field("JoinRaceStageNotificationShown", s.JoinRaceStageNotificationShown);
        v.Field("StageAttempts", s.StageAttempts);
        v.Field("StageStartsCount", s.StageStartsCount);
        v.Field("PassedStagesCount", s.PassedStagesCount);
        v.Field("CurrentRaceStage", s.CurrentRaceStage);
    }
};

} // namespace Client::Runtime
