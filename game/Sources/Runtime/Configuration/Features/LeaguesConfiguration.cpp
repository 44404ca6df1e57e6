/*
 * Chooses which leagues configuration serves the run and which league record serves the running
 * league. The first is settled once and kept in m_configuration, and the set and league lookups go
 * through it. The second comes from memory, then from the snapshot file, then from a search
 * through the sets. Saving and deleting touch the file alone, so ResetCachedLeague must follow
 * when the league in memory should change too.
 */
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"

#include "engine/Core/Log.h"

namespace Client::Runtime {

namespace {
// A record can hold sets and still have no league: two sets with empty Leagues give false, and one
// league in either gives true.
bool HasLeague(const LeaguesConfiguration& configuration) {
    for (const auto& [id, set] : configuration.LeaguesSet)
        if (!set.Leagues.empty()) return true;
    return false;
}
} // namespace

LeaguesConfigurationProvider::LeaguesConfigurationProvider(std::shared_ptr<PlayerProfile> profile, std::filesystem::path folder,
                                                           Downloaded downloaded)
    : m_profile(std::move(profile)), m_snapshot(std::move(folder), FileName), m_downloaded(std::move(downloaded)) {}

LeaguesConfigurationProvider::LeaguesConfigurationProvider(std::shared_ptr<PlayerProfile> profile,
                                                           std::filesystem::path folder,
                                                           std::shared_ptr<DownloadedConfigurations> registry)
    : BaseGameServerConfigurationProvider(std::move(registry)), m_profile(std::move(profile)),
      m_snapshot(std::move(folder), FileName) {}

std::shared_ptr<const LeaguesConfiguration> LeaguesConfigurationProvider::GetConfiguration() {
    if (m_configuration) return m_configuration;
    // A function given at construction takes precedence; the base class's registry is asked when
    // there is none.
    std::shared_ptr<const LeaguesConfiguration> downloaded =
        m_downloaded ? m_downloaded() : BaseGameServerConfigurationProvider::Downloaded();
    if (downloaded) {
        if (downloaded->Version != LeaguesConfiguration::AcceptedVersion)
            Engine::Log::Warning("LeaguesConfiguration: downloaded version {} ignored, the built-in one serves", downloaded->Version);
        else if (!HasLeague(*downloaded))
            Engine::Log::Warning("LeaguesConfiguration: downloaded record without leagues ignored, the built-in one serves");
        else
            return m_configuration = std::move(downloaded);
    }
    // If this yields null, nothing counts as kept, because the test at the top looks for a
    // non-null pointer, and the next call goes through the choice again.
    return m_configuration = FeatureRecord::LoadResource<LeaguesConfiguration>(LeaguesConfiguration::ResourceName);
}

std::optional<std::pair<std::string, LeaguesSetConfiguration>> LeaguesConfigurationProvider::GetNextLeagueSetConfiguration() {
    const std::shared_ptr<const LeaguesConfiguration> configuration = GetConfiguration();
    if (!configuration || configuration->LeaguesSet.empty()) return std::nullopt;
    // The three tests are alternatives. With EventMinRuns 3 and StartLevelMax 20, a player with 1
    // run gets the set at any level, one with 5 runs gets it at level 12, and one with 5 runs at
    // level 25 moves on to the next set. File order therefore decides when several sets fit.
    for (const auto& [id, set] : configuration->LeaguesSet)
        if (m_profile->LeagueRunsCount < set.EventMinRuns || m_profile->CurrentLevel() < set.StartLevelMax || set.StartLevelMax == -1)
            return std::pair{id, set};
    return std::pair{configuration->LeaguesSet.front().first, configuration->LeaguesSet.front().second};
}

std::shared_ptr<const LeagueLeaderboardConfiguration> LeaguesConfigurationProvider::ActiveLeagueLeaderboardConfiguration(
    const std::string& leagueId) {
    // An empty m_activeId differs from every id, so the first call and the first one after a reset
    // also pass through here.
    if (m_activeId != leagueId) {
        m_cached.reset();
        m_activeId = leagueId;
    }
    if (m_cached) return m_cached;
    if (auto snapshot = GetCachedLeagueConfiguration()) return m_cached = std::move(snapshot);
    Engine::Log::Error("No saved configuration for League {}", leagueId);
    // Left out of m_cached so that the next call tries the snapshot again and picks up one saved
    // in the meantime.
    return FromSets(leagueId);
}

std::shared_ptr<const LeagueLeaderboardConfiguration> LeaguesConfigurationProvider::FromSets(const std::string& leagueId) {
    const std::shared_ptr<const LeaguesConfiguration> configuration = GetConfiguration();
    if (!configuration) return nullptr;
    const auto find = [&](const LeaguesSetConfiguration& set) -> std::shared_ptr<const LeagueLeaderboardConfiguration> {
        // The match is copied into its own record, which stays valid independently of the
        // configuration it came from. A league without an id never matches.
        for (const auto& league : set.Leagues)
            if (league.LeagueId == leagueId) return std::make_shared<const LeagueLeaderboardConfiguration>(league);
        return nullptr;
    };
    // The player's own set goes first because the same league id may occur in several sets with
    // different contents.
    if (m_profile->LeagueSetId)
        if (const LeaguesSetConfiguration* set = configuration->LeaguesSet.Find(*m_profile->LeagueSetId))
            if (auto league = find(*set)) return league;
    for (const auto& [id, set] : configuration->LeaguesSet)
        if (auto league = find(set)) {
            Engine::Log::Warning("League {} is not in the player's set; the one of set {} serves", leagueId, id);
            return league;
        }
    // Last resort for an id found nowhere: a league is still served, with a warning, and sets
    // without leagues are skipped.
    for (const auto& [id, set] : configuration->LeaguesSet)
        if (!set.Leagues.empty()) {
            Engine::Log::Warning("League {} is in no set; the first league of set {} serves", leagueId, id);
            return std::make_shared<const LeagueLeaderboardConfiguration>(set.Leagues.front());
        }
    return nullptr;
}

std::shared_ptr<const LeagueLeaderboardConfiguration> LeaguesConfigurationProvider::GetCachedLeagueConfiguration() const {
    return m_snapshot.Read<LeagueLeaderboardConfiguration>();
}

bool LeaguesConfigurationProvider::SaveLeagueConfiguration(const LeagueLeaderboardConfiguration& configuration) const {
    return m_snapshot.Write(configuration);
}

void LeaguesConfigurationProvider::DeleteLeagueConfiguration() const {
    m_snapshot.Delete();
}

void LeaguesConfigurationProvider::ResetCachedLeague() {
    m_activeId.reset();
    m_cached.reset();
}

} // namespace Client::Runtime
