#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/Features/FeatureRecord.h"
#include "game/Sources/Runtime/Configuration/Features/LiveOpsReadyState.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree/Core/State/Collection/IReadOnlyStateCollection.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

// One streak event, built from a live-operations event.
struct StreakConfiguration {
    static constexpr std::string_view JsonName = "StreakConfiguration";

    std::string Id;          // the event's id
    std::string ConfigRef;   // sent with analytics
    std::string ObjectiveId; // sent with analytics
    std::string Title;
    Engine::DateTime StartAt;               // UTC
    std::optional<Engine::DateTime> EndAt;  // none: no end
    int Duration = 0;                       // seconds of the player's streak
    bool TimeBased = false;                 // tied to StartAt..EndAt, else taken in turn
    OrderedMap<int, RewardsMap> WinStreak;  // wins -> the chest's rewards
    int StreakAutoShowNumberOnExitToLobby = 0;
    int StreakAutoShowNumberOnGameStart = 0;
    int Version = 0;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("Id", s.Id);
        v.Field("ConfigRef", s.ConfigRef);
        v.Field("ObjectiveId", s.ObjectiveId);
        v.Field("Title", s.Title);
        v.Field("StartAt", s.StartAt);
        v.Field("EndAt", s.EndAt);
        v.Field("Duration", s.Duration);
        v.Field("TimeBased", s.TimeBased);
        v.Field("WinStreak", s.WinStreak);
        v.Field("StreakAutoShowNumberOnExitToLobby", s.StreakAutoShowNumberOnExitToLobby);
        v.Field("StreakAutoShowNumberOnGameStart", s.StreakAutoShowNumberOnGameStart);
        v.Field("Version", s.Version);
    }
};

// Every streak event on offer.
struct StreaksConfiguration {
    static constexpr std::string_view JsonName = "StreaksConfiguration";
    static constexpr std::string_view ResourceName = "StreaksConfiguration";

    StreaksConfiguration() = default;
    StreaksConfiguration(std::vector<StreakConfiguration> streaks, int breakInterval)
        : Streaks(std::move(streaks)), StreaksBreakInterval(breakInterval) {}

    std::vector<StreakConfiguration> Streaks; // in the order received
    int StreaksBreakInterval = 0;             // seconds between two events

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("Streaks", s.Streaks);
        v.Field("StreaksBreakInterval", s.StreaksBreakInterval);
    }
};

// Nothing in the game creates it.
struct StreakRewardData {
    bool Claimed = false;
    int Target = 0;
    RewardsMap Rewards;
};

// The streak events received from live operations and the pinned configuration of the
// player's event (snapshot "current_streak_configuration"; a damaged one is logged and
// served as none).
class StreaksConfigurationProvider {
public:
    static constexpr const char* FileName = "current_streak_configuration";

    StreaksConfigurationProvider(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<LiveOpsReadyState> liveOpsReady,
                                 std::filesystem::path folder);

    // InvalidOperationError (LiveOpsNotReadyMessage) until live operations are ready; then
    // the configuration received, else the built-in "StreaksConfiguration" read anew.
    std::shared_ptr<const StreaksConfiguration> GetStreaksConfiguration() const;
    // Stores the received configuration; an existing snapshot becomes the cached one.
    void SetStreaksConfiguration(std::shared_ptr<const StreaksConfiguration> configuration);

    // The player's event: cache (dropped when the streak id changes), else the snapshot
    // (cached), else (logged, not cached) the received event of that id.
    std::shared_ptr<const StreakConfiguration> ActiveConfiguration();
    const std::shared_ptr<const StreakConfiguration>& CachedStreakConfiguration() const noexcept { return m_cached; }
    bool SaveStreakConfiguration(const StreakConfiguration& configuration) const;
    void DeleteStreakConfiguration() const;
    void ResetCachedStreak();

private:
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<LiveOpsReadyState> m_liveOpsReady;
    FeatureRecord::SnapshotFile m_snapshot;
    std::shared_ptr<const StreaksConfiguration> m_received;
    std::shared_ptr<const StreakConfiguration> m_cached;
    std::optional<std::string> m_cachedId;
};

namespace StreakConfigurationProviderExtensions {
using Property = BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<const StreakConfiguration>>;
Property ActiveConfigurationAsNode(std::shared_ptr<StreaksConfigurationProvider> provider);
BehaviorTree::ReadOnlyPropertyPtr<int> StreakAutoShowNumberOnGameStart(Property configuration);
BehaviorTree::ReadOnlyPropertyPtr<int> StreakAutoShowNumberOnExitToLobby(Property configuration);
// The (wins, rewards) pairs of WinStreak; empty without a configuration.
BehaviorTree::ReadOnlyStateCollectionPtr<std::pair<int, RewardsMap>> WinStreak(Property configuration);
} // namespace StreakConfigurationProviderExtensions

} // namespace Client::Runtime
