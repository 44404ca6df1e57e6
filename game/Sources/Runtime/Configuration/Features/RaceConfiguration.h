#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/Configuration/Features/FeatureRecord.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree/Core/State/Collection/IReadOnlyStateCollection.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace Client::Runtime {

// One race stage. Durations in seconds.
struct StageConfiguration {
    static constexpr std::string_view JsonName = "StageConfiguration";

    std::optional<std::string> ConfigRef; // sent with analytics
    int StageDuration = 0;
    bool StageRepeat = false;
    int LevelPopUpActiveCooldown = -1; // -1: the join notification is never shown
    int WinCompleteLevels = 0;
    int BotsNumber = 4;
    float BotsSpeedUp = 1.0f;
    float BotsSpeedUpRepeatMultiplier = 1.0f;
    float BotsSpeedUpRepeatAdd = 0.0f;
    int BotsCheckPeriod = 0;
    int BotsHandicapSize = 0;
    float BotsHandicapPart = 0.0f;
    std::optional<RewardsMap> StartReward;
    std::optional<RewardsMap> WinReward;
    std::optional<std::string> BotType;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("ConfigRef", s.ConfigRef);
        v.Field("StageDuration", s.StageDuration);
        v.Field("StageRepeat", s.StageRepeat);
        v.Field("LevelPopUpActiveCooldown", s.LevelPopUpActiveCooldown);
        v.Field("WinCompleteLevels", s.WinCompleteLevels);
        v.Field("BotsNumber", s.BotsNumber);
        v.Field("BotsSpeedUp", s.BotsSpeedUp);
        v.Field("BotsSpeedUpRepeatMultiplier", s.BotsSpeedUpRepeatMultiplier);
        v.Field("BotsSpeedUpRepeatAdd", s.BotsSpeedUpRepeatAdd);
        v.Field("BotsCheckPeriod", s.BotsCheckPeriod);
        v.Field("BotsHandicapSize", s.BotsHandicapSize);
        v.Field("BotsHandicapPart", s.BotsHandicapPart);
        v.Field("StartReward", s.StartReward);
        v.Field("WinReward", s.WinReward);
        v.Field("BotType", s.BotType);
    }
};

struct RaceConfiguration {
    static constexpr std::string_view JsonName = "RaceConfiguration";

    int LevelPopUpStart = 0; // -1: the join notification is never shown
    std::optional<std::string> EventId;
    int CooldownInterval = 0;
    int Duration = 0;
    std::optional<std::vector<StageConfiguration>> RegularStages; // by RaceData.CurrentStageIndex
    std::optional<StageConfiguration> FtueStage;                  // until RaceData.FtuePassed
    int Version = 0;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("LevelPopUpStart", s.LevelPopUpStart);
        v.Field("EventId", s.EventId);
        v.Field("CooldownInterval", s.CooldownInterval);
        v.Field("Duration", s.Duration);
        v.Field("RegularStages", s.RegularStages);
        v.Field("FtueStage", s.FtueStage);
        v.Field("Version", s.Version);
    }
};

// The race configuration from live operations (or the built-in default) and the snapshot
// "RaceConfigurationSaved.json" of the running race (a damaged one is logged and served as
// none).
class RaceConfigurationProvider {
public:
    static constexpr const char* FileName = "RaceConfigurationSaved.json";
    static constexpr const char* LocalConfigurationName = "DefaultRaceConfiguration";
    // The game configuration's RaceUnlockLevel, read at each use.
    using UnlockLevel = std::function<int()>;

    RaceConfigurationProvider(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<LiveOpsReadyState> liveOpsReady,
                              UnlockLevel unlockLevel, std::filesystem::path folder);

    const std::shared_ptr<const RaceConfiguration>& Configuration() const noexcept { return m_current; }
    // InvalidOperationError (LiveOpsNotReadyMessage) until live operations are ready; then
    // the saved configuration, else the snapshot, else GetAvailableConfiguration().
    std::shared_ptr<const RaceConfiguration> ActiveConfiguration();
    // None below the unlock level and during the cooldown of an unfinished stage; else the
    // current configuration, else the built-in default (read once, adopted).
    std::shared_ptr<const RaceConfiguration> GetAvailableConfiguration();
    // None is ignored; else it becomes current and an existing snapshot the saved one.
    void SetRemoteConfiguration(std::shared_ptr<const RaceConfiguration> configuration);
    void SaveActiveConfiguration();
    void ClearSavedConfiguration();

private:
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<LiveOpsReadyState> m_liveOpsReady;
    UnlockLevel m_unlockLevel;
    FeatureRecord::SnapshotFile m_snapshot;
    std::shared_ptr<const RaceConfiguration> m_current;
    std::shared_ptr<const RaceConfiguration> m_local;
    bool m_localRead = false;
    std::shared_ptr<const RaceConfiguration> m_saved;
};

// Properties over the race records, read at every access, without events. The stage ones
// read zero, an empty list or null while no stage is held.
namespace RaceExtensions {
using Racer = std::shared_ptr<RacerData>;
using Race = std::shared_ptr<RaceData>;
BehaviorTree::StatePropertyPtr<int> CurrentRacePosition(Racer racerData);
BehaviorTree::StatePropertyPtr<int> PreviousRacePosition(Racer racerData);
BehaviorTree::ReadOnlyPropertyPtr<bool> StageFinished(Race raceData);
BehaviorTree::StatePropertyPtr<bool> StageStarted(Race raceData);
BehaviorTree::StatePropertyPtr<bool> Unlocked(Race raceData);
BehaviorTree::ReadOnlyPropertyPtr<bool> EventStarted(Race raceData);
BehaviorTree::ReadOnlyPropertyPtr<int> PlayerLevelInRace(Race raceData);
BehaviorTree::ReadOnlyStateCollectionPtr<std::pair<int, std::shared_ptr<RacerData>>> Racers(Race raceData);
BehaviorTree::ReadOnlyPropertyPtr<int> RaceBotsUpdateCount(Race raceData);
BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<RaceStage>> CurrentRaceStage(Race raceData);
} // namespace RaceExtensions

} // namespace Client::Runtime
