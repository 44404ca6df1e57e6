/*
 * Holds the player's changeable state and announces changes through events. The setters store
 * first and then invoke their event, so a handler that reads the profile sees the new value; they
 * check no range and also fire for an unchanged value. AddRewards sends each reward through these
 * setters or AddInfiniteLives, with sums and dates stopped at their limits. The infinite-lives
 * period runs on UTC time, the no-ads period on local dates.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/ClampedArithmetic.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/AwardIds.h"

namespace Client::Runtime {

namespace {

// old + amount, stopped at the int bounds (logged as "Reward <id>: ...") instead of overflowing.
int AddRewardClamped(int old, int amount, std::string_view id) {
    // The id goes into the text so that the log of a stopped sum tells which reward caused it.
    std::string what = "Reward ";
    what.append(id);
    return AddClamped(old, amount, what);
}

// A reward too large for the calendar still gives a usable end time, so the error does not break
// off the rest of AddRewards.
Engine::DateTime AddSecondsClamped(Engine::DateTime time, int seconds) {
    try {
        return time.AddSeconds(seconds);
    } catch (const Engine::ArgumentOutOfRangeError&) {
        Engine::Log::Error("Reward infinite_life: {} s after {} is beyond the calendar; the period ends at its limit",
                           seconds, time.ToIsoString());
        // The limit gets the kind of the time passed in, so later conversions treat it like a
        // normal result.
        return Engine::DateTime::SpecifyKind(seconds > 0 ? Engine::DateTime::MaxValue() : Engine::DateTime::MinValue(),
                                             time.Kind());
    }
}

} // namespace

// The three times start from one clock reading, so a new profile's infinite-lives period ends at
// the moment it begins. Members are initialised in the order of their declaration, not of this
// list, so m_playerLivesLastUpdateTime must be declared before the two that copy it.
PlayerProfile::PlayerProfile(std::string playerName)
    : RaceData(std::make_shared<::Client::Runtime::RaceData>()),
      m_playerName(std::move(playerName)),
      m_playerLivesLastUpdateTime(Engine::DateTime::UtcNow()),
      m_infiniteLivesDueTime(m_playerLivesLastUpdateTime),
      m_lastActiveTime(m_playerLivesLastUpdateTime),
      m_weeklyQuests(std::make_shared<::Client::Runtime::WeeklyQuests>()),
      m_streak(std::make_shared<::Client::Runtime::Streak>()),
      m_dailyRewards(std::make_shared<DailyRewardsData>()),
      m_dailyChallengeData(std::make_shared<::Client::Runtime::DailyChallengeData>()),
      m_winnersWheelData(std::make_shared<::Client::Runtime::WinnersWheelData>()),
      m_piggyBankData(std::make_shared<::Client::Runtime::PiggyBankData>()) {}

void PlayerProfile::SetPlayerName(std::string value) {
    m_playerName = std::move(value);
    // The event gets the member, because value has been moved from.
    PlayerNameChanged.Invoke(m_playerName);
}

void PlayerProfile::SetAvatarId(std::optional<std::string> value) {
    m_avatarId = std::move(value);
    PlayerAvatarIdChanged.Invoke(m_avatarId);
}

// Sets the count only; the time of the last lives update is left to the caller.
void PlayerProfile::SetPlayerLives(int value) {
    m_playerLives = value;
    PlayerLivesChanged.Invoke(value);
}

void PlayerProfile::SetHasInfiniteLives(bool value) {
    m_hasInfiniteLives = value;
    InfiniteLivesChanged.Invoke(value);
}

void PlayerProfile::SetCurrentLevelLoseNumber(int value) {
    m_currentLevelLoseNumber = value;
    CurrentLevelLooseNumberChanged.Invoke(value);
}

void PlayerProfile::SetSoftCurrency(int value) {
    m_softCurrency = value;
    SoftCurrencyChanged.Invoke(value);
}

void PlayerProfile::SetHammerPowerupsNumber(int value) {
    m_hammerPowerupsNumber = value;
    HammerPowerupsNumberChanged.Invoke(value);
}

void PlayerProfile::SetShufflePowerupsNumber(int value) {
    m_shufflePowerupsNumber = value;
    ShufflePowerupsNumberChanged.Invoke(value);
}

void PlayerProfile::SetHandPowerupsNumber(int value) {
    m_handPowerupsNumber = value;
    HandPowerupsNumberChanged.Invoke(value);
}

// - Tiers ("powerup_low" ...) become their booster first.
// - Boosters and the four coin ids add the amount through the setter (its event fires).
// - "infinite_life" (seconds): with the period off, it ends now + amount and the flag turns
//   on (InfiniteLivesChanged true); with the flag on, the end moves to the later of the old
//   end and now, plus the amount, with no event (a flag the lives counter has not cleared yet
//   after its end must not lose the reward into the past).
// - Any other id logs "Reward <id> not implemented" and is skipped.
void PlayerProfile::AddRewards(const OrderedMap<std::string, int>& rewards) {
    for (const auto& [rewardId, amount] : rewards) {
        // Tiers are resolved first, so "powerup_low" takes the same branch as "powerup_shuffle".
        const std::string id = AwardIds::IsAwardBoosterType(rewardId) ? AwardIds::BoosterTypeToRandomBooster(rewardId) : rewardId;
        if (id == AwardIds::PowerupHammer) {
            // The setter takes the new total, not the difference: 3 hammers and a reward of 2 pass
            // 5.
            SetHammerPowerupsNumber(AddRewardClamped(m_hammerPowerupsNumber, amount, id));
        } else if (id == AwardIds::PowerupShuffle) {
            SetShufflePowerupsNumber(AddRewardClamped(m_shufflePowerupsNumber, amount, id));
        } else if (id == AwardIds::PowerupHand) {
            SetHandPowerupsNumber(AddRewardClamped(m_handPowerupsNumber, amount, id));
        } else if (id == AwardIds::Coins || id == AwardIds::CoinsWwLow || id == AwardIds::CoinsWwMedium ||
                   id == AwardIds::CoinsWwHigh) {
            // The four coin ids fill one balance; the id itself only matters for the log.
            SetSoftCurrency(AddRewardClamped(m_softCurrency, amount, id));
        } else if (id == AwardIds::InfiniteLife) {
            AddInfiniteLives(amount);
        } else {
            std::string line = "Reward ";
            line.append(rewardId).append(" not implemented");
            Engine::Log::Write(Engine::LogLevel::Error, std::move(line));
        }
    }
}

void PlayerProfile::AddInfiniteLives(int seconds) {
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    if (m_hasInfiniteLives) {
        // An end stored as local time is converted first, so that it is compared with now on the
        // same clock.
        const Engine::DateTime end =
            m_infiniteLivesDueTime.Kind() == Engine::DateTimeKind::Local ? m_infiniteLivesDueTime.ToUniversalTime() : m_infiniteLivesDueTime;
        // With now at 12:00 and 600 seconds, an end at 12:10 moves to 12:20, and a past end at
        // 11:50 moves to 12:10.
        m_infiniteLivesDueTime = AddSecondsClamped(std::max(end, now), seconds);
    } else {
        // The end is stored before the flag is set, because the setter fires InfiniteLivesChanged
        // at once and a handler may read the end.
        m_infiniteLivesDueTime = AddSecondsClamped(now, seconds);
        SetHasInfiniteLives(true);
    }
}

// The end date itself still counts: a period that ends today lasts until local midnight.
bool PlayerProfile::HasNoAds() const { return m_hasNoAds || m_noAdsEndDate >= Engine::DateTime::Today(); }

void PlayerProfile::UpdateNoAds(int addDays) {
    // From here on only the end date decides. The new period counts from today and replaces an
    // earlier end date, even a later one, so -1 ends it at once.
    m_hasNoAds = false;
    try {
        m_noAdsEndDate = Engine::DateTime::Today().AddDays(addDays);
    } catch (const Engine::ArgumentOutOfRangeError&) {
        Engine::Log::Error("UpdateNoAds: {} days from today is beyond the calendar; the period ends at its limit", addDays);
        // Local kind matches Today(), with which HasNoAds compares this date.
        m_noAdsEndDate = Engine::DateTime::SpecifyKind(addDays > 0 ? Engine::DateTime::MaxValue() : Engine::DateTime::MinValue(),
                                                       Engine::DateTimeKind::Local);
    }
}

} // namespace Client::Runtime
