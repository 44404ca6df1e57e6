#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "game/Sources/Runtime/Configuration/Features/Competitions/RaceConstants.h"

namespace Client::Runtime {

class DailyRewardsConfigurationProvider;
class LeaguesConfigurationProvider;
class PlayerProfile;
class RaceConfigurationProvider;
class ResetDailyQuestsProgressCommand;
class ResetLeagueProgressCommand;
class ResetRaceProgressCommand;
class ResetStreakProgressCommand;
class ResetWeeklyQuestsProgressCommand;
class StreaksConfigurationProvider;
class WeeklyQuestsConfigurationProvider;

// Once per start-up: resets each live feature whose pinned configuration version no longer
// matches the one in force. In this order, the snapshots read as JSON objects for "Version":
// - streak ("current_streak_configuration"): no "Version", or another than the first
//   streak's Version;
// - race ("RaceConfigurationSaved.json"): no "Version", not 4, or a set provider
//   configuration whose Version is not 4;
// - league ("current_league_configuration"): no "Version", not 2, or a provider
//   configuration whose Version is not 2;
// - weekly quests, always: the profile's week Version differs from the configuration's;
// - daily rewards ("DailyRewardsConfiguration.json"): no "Version", or one that differs from
//   the configuration downloaded at this start (none downloaded: no reset).
// No snapshot: no check. A snapshot that is no JSON object counts as one without "Version".
// Each feature is guarded on its own: an error (a provider not ready, an empty streak list,
// a configuration not available, a failing reset) is logged with the feature's name and ends
// only that feature's part; Execute always completes.
class ConfigurationsVersionChecker final {
public:
    static constexpr int RaceVersion = RaceConstants::Version;
    static constexpr int LeagueVersion = 2;

    struct Providers {
        std::shared_ptr<StreaksConfigurationProvider> streaks;
        std::shared_ptr<RaceConfigurationProvider> race;
        std::shared_ptr<LeaguesConfigurationProvider> leagues;
        std::shared_ptr<WeeklyQuestsConfigurationProvider> weeklyQuests;
        std::shared_ptr<DailyRewardsConfigurationProvider> dailyRewards;
    };
    struct Resets {
        std::shared_ptr<ResetStreakProgressCommand> streak;
        std::shared_ptr<ResetRaceProgressCommand> race;
        std::shared_ptr<ResetLeagueProgressCommand> league;
        std::shared_ptr<ResetWeeklyQuestsProgressCommand> weeklyQuests;
        std::shared_ptr<ResetDailyQuestsProgressCommand> dailyRewards;
    };

    ConfigurationsVersionChecker(std::shared_ptr<PlayerProfile> profile, Providers providers, Resets resets, std::filesystem::path folder);

    void Execute();

private:
    // Runs one feature's part; an error is logged with its name.
    static void Guarded(std::string_view feature, const std::function<void()>& part);
    struct StoredVersion {
        bool exists = false;        // the snapshot file is there
        std::optional<int> version; // its usable "Version"
    };
    StoredVersion SnapshotVersion(const char* fileName) const;

    void CheckStreak();
    void CheckRace();
    void CheckLeague();
    void CheckWeeklyQuests();
    void CheckDailyRewards();

    std::shared_ptr<PlayerProfile> m_profile;
    Providers m_providers;
    Resets m_resets;
    std::filesystem::path m_folder;
};

} // namespace Client::Runtime
