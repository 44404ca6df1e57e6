#pragma once

#include <filesystem>
#include <memory>

#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"

namespace Client::Runtime {

class ICreateLeagueCommand;
class IProfileAnalytics;
class LeaguesConfigurationProvider;
class PlayerProfile;

// Resets the league after its configuration version changed, in this order:
// - pays the last league's reward (the pinned configuration's LeaguePlaceRewards entry of
//   LastLeaguePlayerPosition, else RewardUp for a place within LeagueTopPlaces) unless
//   LeagueRewardTaken; without a pinned configuration (logged) nothing is paid;
// - a league still running (now before LeagueStartDate + LeagueTimeDuration) sends "Leagues";
// - scores 0, reward not taken, a set LeagueStartDate becomes now (the minimum date stays),
//   the previous locations cleared; LastLeaguePlayerPosition and LeagueId are kept;
// - the league snapshot and "saved_leaderboard" are deleted and the league is made again for
//   the kept id.
class ResetLeagueProgressCommand final {
public:
    ResetLeagueProgressCommand(std::shared_ptr<LeaguesConfigurationProvider> provider, std::shared_ptr<ICreateLeagueCommand> createLeague,
                               std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IProfileAnalytics> analytics,
                               std::filesystem::path folder)
        : m_provider(std::move(provider)), m_createLeague(std::move(createLeague)), m_profile(std::move(profile)),
          m_analytics(std::move(analytics)), m_folder(std::move(folder)) {}

    void Execute();
    // Grants a league reward map in its order (tiers become their booster first) with the
    // analytics of screen "League"; an unknown id logs "Reward <id> not implemented".
    void ClaimLeagueReward(const RewardsMap& rewards);
    // Deletes "saved_leaderboard" when it exists; a failure is logged.
    void DeleteLeaderboardSaveConfiguration();

private:
    std::shared_ptr<LeaguesConfigurationProvider> m_provider;
    std::shared_ptr<ICreateLeagueCommand> m_createLeague;
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<IProfileAnalytics> m_analytics;
    std::filesystem::path m_folder;
};

} // namespace Client::Runtime
