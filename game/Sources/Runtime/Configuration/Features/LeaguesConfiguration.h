#pragma once

#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/Configuration/BaseGameServerConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/FeatureRecord.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"

namespace Client::Runtime {

// One league; also the snapshot "current_league_configuration" of the running league.
struct LeagueLeaderboardConfiguration {
    static constexpr std::string_view JsonName = "LeagueLeaderboardConfiguration";

    std::optional<std::string> LeagueId; // stored in the profile's "LeagueId"
    std::optional<std::string> LeagueName;
    int LeagueSize = 0;
    int LeagueTimeDuration = 0; // seconds from the profile's "LeagueStartDate"
    int LeagueTopPlaces = 0;    // places 1..LeagueTopPlaces promote
    int LeagueBottomPlaces = 0; // size of the demotion zone
    OrderedMap<int, RewardsMap> LeaguePlaceRewards; // final place -> reward
    RewardsMap RewardUp; // a promotion place without its own entry
    int BotsNumber = 0;
    float BotsSpeedUp = 0.0f;
    int BotsCheckPeriod = 0; // seconds
    float BotsHandicapPart = 0.0f;
    int BotsHandicapSize = 0;
    BotsMix BotTypes;
    int Version = 0;

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("LeagueId", s.LeagueId);
        v.Field("LeagueName", s.LeagueName);
        v.Field("LeagueSize", s.LeagueSize);
        v.Field("LeagueTimeDuration", s.LeagueTimeDuration);
        v.Field("LeagueTopPlaces", s.LeagueTopPlaces);
        v.Field("LeagueBottomPlaces", s.LeagueBottomPlaces);
        v.Field("LeaguePlaceRewards", s.LeaguePlaceRewards);
        v.Field("RewardUp", s.RewardUp);
        v.Field("BotsNumber", s.BotsNumber);
        v.Field("BotsSpeedUp", s.BotsSpeedUp);
        v.Field("BotsCheckPeriod", s.BotsCheckPeriod);
        v.Field("BotsHandicapPart", s.BotsHandicapPart);
        v.Field("BotsHandicapSize", s.BotsHandicapSize);
        v.Field("BotTypes", s.BotTypes);
        v.Field("Version", s.Version);
    }
};

// A ladder of leagues, lowest first.
struct LeaguesSetConfiguration {
    static constexpr std::string_view JsonName = "LeaguesSetConfiguration";

    std::vector<LeagueLeaderboardConfiguration> Leagues;
    int StartLevelMax = 0; // eligible below this level; -1: at every level
    int EventMinRuns = 0;  // also eligible while fewer leagues were run

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("Leagues", s.Leagues);
        v.Field("StartLevelMax", s.StartLevelMax);
        v.Field("EventMinRuns", s.EventMinRuns);
    }
};

struct LeaguesConfiguration {
    static constexpr std::string_view JsonName = "LeaguesConfiguration";
    static constexpr std::string_view TypeName = "LeaguesConfiguration";
    static constexpr std::string_view ConfigName = "leagues_config";
    static constexpr std::string_view ResourceName = "LeaguesConfiguration";
    static constexpr int AcceptedVersion = 2; // the only version taken from the server

    OrderedMap<std::string, LeaguesSetConfiguration> LeaguesSet; // in file order
    int DisplayedBotsCountAbovePlayer = 0;
    int DisplayedBotsCountBelowPlayer = 0;
    int Version = 0;

    static std::optional<LeaguesConfiguration> Parse(std::string_view text) { return FeatureRecord::Parse<LeaguesConfiguration>(text); }

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("LeaguesSet", s.LeaguesSet);
        v.Field("DisplayedBotsCountAbovePlayer", s.DisplayedBotsCountAbovePlayer);
        v.Field("DisplayedBotsCountBelowPlayer", s.DisplayedBotsCountBelowPlayer);
        v.Field("Version", s.Version);
    }
};

// The leagues configuration of the run and the pinned configuration of the running league.
// - GetConfiguration: the first answer is kept for the run: the downloaded record when its
//   "Version" is 2 and it has a league (else logged and ignored), else the built-in
//   "LeaguesConfiguration" (its version not checked).
// - The snapshot "current_league_configuration" pins the running league; a damaged one is
//   logged and served as none.
// - Over the run's registry, Configuration raises the not-downloaded-yet error until the
//   start-up download has registered the record; made with a function (or nothing) in its
//   place, it stands alone and never raises. The other operations are not gated.
class LeaguesConfigurationProvider : public BaseGameServerConfigurationProvider<LeaguesConfiguration> {
public:
    static constexpr const char* FileName = "current_league_configuration";
    // The record the start-up download registered; null when absent.
    using Downloaded = std::function<std::shared_ptr<const LeaguesConfiguration>()>;

    LeaguesConfigurationProvider(std::shared_ptr<PlayerProfile> profile, std::filesystem::path folder, Downloaded downloaded = {});
    // The downloaded record is the registry's (null registry: standing alone).
    LeaguesConfigurationProvider(std::shared_ptr<PlayerProfile> profile, std::filesystem::path folder,
                                 std::shared_ptr<DownloadedConfigurations> registry);

    std::shared_ptr<const LeaguesConfiguration> GetConfiguration() override;
    // The set of the next league run: the first set, in file order, with LeagueRunsCount
    // below its EventMinRuns, CurrentLevel below its StartLevelMax, or StartLevelMax -1;
    // else the first set. None without any set.
    std::optional<std::pair<std::string, LeaguesSetConfiguration>> GetNextLeagueSetConfiguration();
    // The running league's configuration: the cache (dropped when another id is asked for),
    // else the snapshot (cached), else (logged, not cached) the league of that id in the
    // profile's set, else the first league of that id in any set, else the first league of
    // the first set. Null only without any league.
    std::shared_ptr<const LeagueLeaderboardConfiguration> ActiveLeagueLeaderboardConfiguration(const std::string& leagueId);
    // The snapshot read anew; null when there is none.
    std::shared_ptr<const LeagueLeaderboardConfiguration> GetCachedLeagueConfiguration() const;
    bool SaveLeagueConfiguration(const LeagueLeaderboardConfiguration& configuration) const;
    void DeleteLeagueConfiguration() const;
    void ResetCachedLeague();

private:
    std::shared_ptr<const LeagueLeaderboardConfiguration> FromSets(const std::string& leagueId);

    std::shared_ptr<PlayerProfile> m_profile;
    FeatureRecord::SnapshotFile m_snapshot;
    Downloaded m_downloaded;
    std::shared_ptr<const LeaguesConfiguration> m_configuration;
    std::optional<std::string> m_activeId;
    std::shared_ptr<const LeagueLeaderboardConfiguration> m_cached;
};

} // namespace Client::Runtime
