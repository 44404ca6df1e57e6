/*
 * Compares the configuration version each feature is pinned to with the one now in force, and runs
 * that feature's reset when they differ. Execute runs the checks one after another, each inside
 * Guarded, so a check that cannot decide throws and leaves the progress alone. Four checks start
 * from SnapshotVersion, the weekly-quests one from the profile. No version is stored here;
 * replacing the pinned one is left to the resets.
 */
#include "game/Sources/Runtime/System/VersionCheck/ConfigurationsVersionChecker.h"

#include <cctype>
#include <exception>
#include <limits>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/FeatureRecord.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/RaceStageChoice.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetDailyQuestsProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetLeagueProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetRaceProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetStreakProgressCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/ResetWeeklyQuestsProgressCommand.h"

namespace Client::Runtime {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative char values;
// the length test first keeps b[i] in range.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Tests a dependency at the moment of use, not in the constructor, so a missing one stops only the
// check that needs it, and `what` ends up in the line Guarded logs.
template <typename T>
T& Required(const std::shared_ptr<T>& dependency, const char* what) {
    if (!dependency) throw Engine::InvalidOperationError(std::string(what) + " is not bound");
    return *dependency;
}

} // namespace

ConfigurationsVersionChecker::ConfigurationsVersionChecker(std::shared_ptr<PlayerProfile> profile, Providers providers, Resets resets,
                                                           std::filesystem::path folder)
    : m_profile(std::move(profile)), m_providers(std::move(providers)), m_resets(std::move(resets)), m_folder(std::move(folder)) {}

void ConfigurationsVersionChecker::Execute() {
    Guarded("Streak", [this] { CheckStreak(); });
    Guarded("Race", [this] { CheckRace(); });
    Guarded("Leagues", [this] { CheckLeague(); });
    Guarded("WeeklyQuests", [this] { CheckWeeklyQuests(); });
    Guarded("DailyRewards", [this] { CheckDailyRewards(); });
}

void ConfigurationsVersionChecker::Guarded(std::string_view feature, const std::function<void()>& part) {
    try {
        part();
    } catch (const std::exception& error) {
        Engine::Log::Error("Configuration version check of {} stopped: {}", feature, error.what());
    } catch (...) {
        Engine::Log::Error("Configuration version check of {} stopped by an unknown error", feature);
    }
}

// Tells three cases apart: no file (exists false), a file with a usable number, and a file without
// one (exists true, version empty), which the callers treat as changed. An unreadable file falls
// in the third case, so it leads to a reset, not to a skipped check.
ConfigurationsVersionChecker::StoredVersion ConfigurationsVersionChecker::SnapshotVersion(const char* fileName) const {
    const FeatureRecord::SnapshotFile snapshot(m_folder, fileName);
    StoredVersion stored;
    stored.exists = snapshot.Exists();
    if (!stored.exists) return stored;
    const std::optional<RecordJson::Json> json = snapshot.ReadJson(); // a damaged file is logged there
    if (!json || !json->is_object()) return stored;
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (!EqualsIgnoringCase(it.key(), "Version")) continue;
        if (it.value().is_number_integer()) {
            const auto value = it.value().get<long long>();
            // The range is tested before narrowing: 3000000000 is a JSON integer but does not fit
            // an int, so it goes on to the error below, as 4.0 does, instead of turning into some
            // other version.
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                stored.version = static_cast<int>(value);
                return stored;
            }
        }
        Engine::Log::Error("Snapshot {}: \"Version\" is no integer ({}); counted as a changed version", fileName, it.value().dump());
        return stored;
    }
    return stored;
}

void ConfigurationsVersionChecker::CheckStreak() {
    const auto stored = SnapshotVersion(StreaksConfigurationProvider::FileName);
    if (!stored.exists) return;
    // Stored 3 against a first streak of Version 3 returns, 3 against 4 resets. Without a usable
    // stored version the provider is not asked and the reset runs.
    if (stored.version) {
        const auto configuration = Required(m_providers.streaks, "the streaks provider").GetStreaksConfiguration();
        // Calling front() on an empty list would be undefined; throwing also skips the reset, so
        // an empty list costs the player no progress.
        if (!configuration || configuration->Streaks.empty())
            throw Engine::InvalidOperationError("the streak list is empty; the streak is left as it is");
        if (*stored.version == configuration->Streaks.front().Version) return;
    }
    Required(m_resets.streak, "the streak reset").Execute();
}

void ConfigurationsVersionChecker::CheckRace() {
    const auto stored = SnapshotVersion(RaceConfigurationProvider::FileName);
    if (!stored.exists) return;
    bool reset = !stored.version || *stored.version != RaceVersion;
    if (!reset) {
        // Asked only when the snapshot already matches RaceVersion. Offered has to stay first in
        // the condition, as it decides whether configuration->Version is read at all.
        const auto& configuration = Required(m_providers.race, "the race provider").Configuration();
        // A configuration without any stage (an answer without a race event) is none: it never
        // resets a started race.
        reset = RaceStageChoice::Offered(configuration.get()) && configuration->Version != RaceVersion;
    }
    if (reset) Required(m_resets.race, "the race reset").Execute();
}

void ConfigurationsVersionChecker::CheckLeague() {
    const auto stored = SnapshotVersion(LeaguesConfigurationProvider::FileName);
    if (!stored.exists) return;
    // A snapshot of 1 resets at once without the provider; a snapshot of 2 resets only if the
    // provider's configuration says something else, such as 3.
    bool reset = !stored.version || *stored.version != LeagueVersion;
    if (!reset) {
        const auto configuration = Required(m_providers.leagues, "the leagues provider").GetConfiguration();
        if (!configuration) throw Engine::InvalidOperationError("no leagues configuration is available; the league is left as it is");
        reset = configuration->Version != LeagueVersion;
    }
    if (reset) Required(m_resets.league, "the league reset").Execute();
}

void ConfigurationsVersionChecker::CheckWeeklyQuests() {
    const auto configuration = Required(m_providers.weeklyQuests, "the weekly-quests provider").Configuration();
    if (!configuration) throw Engine::InvalidOperationError("no weekly-quests configuration is available; the week is left as it is");
    // The pinned version lives in the profile's week, so no file is looked up. Any difference
    // counts, also a lower number: 6 in the profile against 5 in the configuration resets.
    const auto& week = Required(m_profile, "the profile").WeeklyQuests();
    if (!week) throw Engine::InvalidOperationError("the profile holds no weekly-quests record");
    if (week->Version() != configuration->Version) Required(m_resets.weeklyQuests, "the weekly-quests reset").Execute();
}

void ConfigurationsVersionChecker::CheckDailyRewards() {
    const auto stored = SnapshotVersion(DailyRewardsConfigurationProvider::FileName);
    if (!stored.exists) return;
    if (stored.version) {
        const auto downloaded = Required(m_providers.dailyRewards, "the daily-rewards provider").GetRemoteDailyRewardsConfiguration();
        // Having no download is an expected case and returns without an error, unlike a null
        // configuration in the league check, which throws.
        if (!downloaded || downloaded->Version == *stored.version) return;
    }
    Required(m_resets.dailyRewards, "the daily-rewards reset").Execute();
}

} // namespace Client::Runtime
