/*
 * Closes the league under its pinned configuration and starts a fresh one. Execute first reads
 * what it needs from the profile and provider, then pays through ClaimLeagueReward, clears the
 * profile's league state, removes the stored files and finally calls the create command. The order
 * carries the logic: the payout depends on the place, the taken flag and the old configuration,
 * and the last two are reset or dropped afterwards.
 */
#include "game/Sources/Runtime/System/VersionCheck/ResetLeagueProgressCommand.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/AwardIds.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"
#include "game/Sources/Runtime/System/VersionCheck/ICreateLeagueCommand.h"

namespace Client::Runtime {

namespace {

constexpr const char* Screen = "League";
constexpr const char* Transaction = "league";

// Adds in 64 bits, since int overflow is undefined, and clamps: 2147483000 plus 1000 gives
// 2147483647, not a negative balance.
int Added(int old, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(old) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

} // namespace

void ResetLeagueProgressCommand::ClaimLeagueReward(const RewardsMap& rewards) {
    PlayerProfile& profile = *m_profile;
    for (const auto& [rewardId, amount] : rewards) {
        // The tier is turned into a booster once per entry, so the grant and the analytics event
        // name the same one; the error line below keeps the original id.
        const std::string id = AwardIds::IsAwardBoosterType(rewardId) ? AwardIds::BoosterTypeToRandomBooster(rewardId) : rewardId;
        // Stays empty for coins and lives, which send their own events, and for unknown ids, which
        // send none.
        std::optional<BoosterType> booster;
        if (id == AwardIds::Coins) {
            profile.SetSoftCurrency(Added(profile.SoftCurrency(), amount));
            if (m_analytics)
                m_analytics->SendCurrencyTransaction({amount, Screen, "league_reward", std::nullopt, Transaction, GameMode::Journey});
        } else if (id == AwardIds::InfiniteLife) {
            profile.AddInfiniteLives(amount);
            if (m_analytics) m_analytics->SendInfiniteLivesUpdate({Screen, amount, GameMode::Journey, Transaction, -1});
        } else if (id == AwardIds::PowerupHammer) {
            profile.SetHammerPowerupsNumber(Added(profile.HammerPowerupsNumber(), amount));
            booster = BoosterType::Hammer;
        } else if (id == AwardIds::PowerupHand) {
            profile.SetHandPowerupsNumber(Added(profile.HandPowerupsNumber(), amount));
            booster = BoosterType::Hand;
        } else if (id == AwardIds::PowerupShuffle) {
            profile.SetShufflePowerupsNumber(Added(profile.ShufflePowerupsNumber(), amount));
            booster = BoosterType::Shuffle;
        } else {
            std::string line = "Reward ";
            line.append(rewardId).append(" not implemented");
            Engine::Log::Write(Engine::LogLevel::Error, std::move(line));
        }
        if (booster && m_analytics) m_analytics->SendBoosterUpdate({amount, Screen, *booster, GameMode::Journey, Transaction, -1});
    }
}

void ResetLeagueProgressCommand::DeleteLeaderboardSaveConfiguration() {
    const std::filesystem::path path = m_folder / LeaderboardSave::FileName;
    // With an error_code these filesystem calls report failure instead of throwing it, so a failed
    // deletion is logged and the new league is still made.
    std::error_code error;
    if (std::filesystem::exists(path, error) && !std::filesystem::remove(path, error))
        Engine::Log::Error("League reset: {} could not be deleted: {}", path.string(), error.message());
}

void ResetLeagueProgressCommand::Execute() {
    if (!m_profile || !m_provider || !m_createLeague) throw Engine::InvalidOperationError("The league reset is missing a dependency.");
    PlayerProfile& profile = *m_profile;
    const std::optional<std::string> leagueId = profile.LeagueId();
    const std::shared_ptr<const LeagueLeaderboardConfiguration> league = m_provider->GetCachedLeagueConfiguration();
    // Taken once, so the running test and the new start date use the same instant.
    const Engine::DateTime now = Engine::DateTime::UtcNow();

    if (!league) {
        Engine::Log::Error("League reset: the running league has no readable configuration; no reward is paid");
    } else {
        const int place = profile.LastLeaguePlayerPosition();
        // An entry for the exact place wins. With LeagueTopPlaces 10, place 7 without an entry
        // gets RewardUp, and place 11 without one gets nothing.
        const RewardsMap* rewards = league->LeaguePlaceRewards.Find(place);
        if (!rewards && place <= league->LeagueTopPlaces) rewards = &league->RewardUp;
        if (rewards && !profile.LeagueRewardTaken()) ClaimLeagueReward(*rewards);

        bool running = false;
        try {
            // With a duration of 3600 and a start at 12:00 the league runs until just before
            // 13:00, as the comparison is strict.
            running = now < profile.LeagueStartDate().AddSeconds(league->LeagueTimeDuration);
        } catch (const Engine::ArgumentOutOfRangeError&) {
            running = league->LeagueTimeDuration > 0; // the end lies beyond the calendar
        }
        if (running && m_analytics) m_analytics->SendConfigurationReset({"Leagues"});
    }

    profile.SetLeagueScore(0);
    profile.SetLeaguePrevScore(0);
    profile.SetLeagueRewardTaken(false);
    if (profile.LeagueStartDate() != Engine::DateTime::MinValue()) profile.SetLeagueStartDate(now);
    profile.PrevLeaderboardLeaguePlayerLocation = LeaderboardLeaguePlayerLocation::None;
    profile.SetPrevLobbyLeaguePlayerPosition(0);

    // Must precede the create command, which pins a new configuration that a later deletion could
    // remove.
    m_provider->ResetCachedLeague();
    m_provider->DeleteLeagueConfiguration();
    DeleteLeaderboardSaveConfiguration();
    // Tested this late so that a profile without an id still gets its scores and files cleared.
    if (!leagueId) {
        Engine::Log::Error("League reset: the profile has no league id; no league is made");
        return;
    }
    m_createLeague->Execute(*leagueId);
}

} // namespace Client::Runtime
