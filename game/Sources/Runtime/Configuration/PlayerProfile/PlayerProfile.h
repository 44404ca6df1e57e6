#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeData.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyRewardsData.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/LeaderboardLeaguePlayerLocation.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PiggyBankData.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/ProfileEvent.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/Streak.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/WeeklyQuests.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/WinnersWheelData.h"

namespace Client::Runtime {

// The one persisted state of the player. Changing a value never touches the disk: the whole
// profile is written when a save is requested (SavePlayerProfileCommand). Used on the main
// thread only; the nine events below are raised there, synchronously, after every assignment
// through their setter, also of an unchanged value.
// File keys, in the written order, are those of VisitJson.
class PlayerProfile final {
public:
    static constexpr std::string_view JsonName = "PlayerProfile";

    // A profile with the new-profile values; the three UTC timestamps take the current UTC time.
    explicit PlayerProfile(std::string playerName);
    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;

    const std::string& PlayerName() const noexcept { return m_playerName; }
    void SetPlayerName(std::string value);
    const std::optional<std::string>& AvatarId() const noexcept { return m_avatarId; }
    void SetAvatarId(std::optional<std::string> value);
    int PlayerLives() const noexcept { return m_playerLives; }
    void SetPlayerLives(int value);
    Engine::DateTime PlayerLivesLastUpdateTime() const noexcept { return m_playerLivesLastUpdateTime; }
    void SetPlayerLivesLastUpdateTime(Engine::DateTime value) noexcept { m_playerLivesLastUpdateTime = value; }
    bool HasInfiniteLives() const noexcept { return m_hasInfiniteLives; }
    void SetHasInfiniteLives(bool value);
    Engine::DateTime InfiniteLivesDueTime() const noexcept { return m_infiniteLivesDueTime; }
    void SetInfiniteLivesDueTime(Engine::DateTime value) noexcept { m_infiniteLivesDueTime = value; }
    int CurrentLevel() const noexcept { return m_currentLevel; }
    void SetCurrentLevel(int value) noexcept { m_currentLevel = value; }
    int CurrentLevelLoseNumber() const noexcept { return m_currentLevelLoseNumber; }
    void SetCurrentLevelLoseNumber(int value);
    int SoftCurrency() const noexcept { return m_softCurrency; }
    void SetSoftCurrency(int value);
    int HammerPowerupsNumber() const noexcept { return m_hammerPowerupsNumber; }
    void SetHammerPowerupsNumber(int value);
    int ShufflePowerupsNumber() const noexcept { return m_shufflePowerupsNumber; }
    void SetShufflePowerupsNumber(int value);
    int HandPowerupsNumber() const noexcept { return m_handPowerupsNumber; }
    void SetHandPowerupsNumber(int value);
    Engine::DateTime LastActiveTime() const noexcept { return m_lastActiveTime; }
    void SetLastActiveTime(Engine::DateTime value) noexcept { m_lastActiveTime = value; }
    int OnBoardingTutorialPassCount() const noexcept { return m_onBoardingTutorialPassCount; }
    void SetOnBoardingTutorialPassCount(int value) noexcept { m_onBoardingTutorialPassCount = value; }
    const std::optional<std::string>& LeagueId() const noexcept { return m_leagueId; }
    void SetLeagueId(std::optional<std::string> value) noexcept { m_leagueId = std::move(value); }
    Engine::DateTime LeagueStartDate() const noexcept { return m_leagueStartDate; }
    void SetLeagueStartDate(Engine::DateTime value) noexcept { m_leagueStartDate = value; }
    int LeagueScore() const noexcept { return m_leagueScore; }
    void SetLeagueScore(int value) noexcept { m_leagueScore = value; }
    int LeaguePrevScore() const noexcept { return m_leaguePrevScore; }
    void SetLeaguePrevScore(int value) noexcept { m_leaguePrevScore = value; }
    // The player's previous place on the league leaderboard (1-based).
    int LastLeaguePlayerPosition() const noexcept { return m_lastLeaguePlayerPosition; }
    void SetLastLeaguePlayerPosition(int value) noexcept { m_lastLeaguePlayerPosition = value; }
    int PrevLobbyLeaguePlayerPosition() const noexcept { return m_prevLobbyLeaguePlayerPosition; }
    void SetPrevLobbyLeaguePlayerPosition(int value) noexcept { m_prevLobbyLeaguePlayerPosition = value; }
    bool LeagueRewardTaken() const noexcept { return m_leagueRewardTaken; }
    void SetLeagueRewardTaken(bool value) noexcept { m_leagueRewardTaken = value; }
    int WinStreak() const noexcept { return m_winStreak; }
    void SetWinStreak(int value) noexcept { m_winStreak = value; }

    // The records of the features; a profile read from a file never holds a null one.
    const std::shared_ptr<::Client::Runtime::WeeklyQuests>& WeeklyQuests() const noexcept { return m_weeklyQuests; }
    void SetWeeklyQuests(std::shared_ptr<::Client::Runtime::WeeklyQuests> value) noexcept { m_weeklyQuests = std::move(value); }
    const std::shared_ptr<::Client::Runtime::Streak>& Streak() const noexcept { return m_streak; }
    void SetStreak(std::shared_ptr<::Client::Runtime::Streak> value) noexcept { m_streak = std::move(value); }
    const std::shared_ptr<DailyRewardsData>& DailyRewards() const noexcept { return m_dailyRewards; }
    void SetDailyRewards(std::shared_ptr<DailyRewardsData> value) noexcept { m_dailyRewards = std::move(value); }
    const std::shared_ptr<::Client::Runtime::DailyChallengeData>& DailyChallengeData() const noexcept { return m_dailyChallengeData; }
    void SetDailyChallengeData(std::shared_ptr<::Client::Runtime::DailyChallengeData> value) noexcept { m_dailyChallengeData = std::move(value); }
    const std::shared_ptr<::Client::Runtime::WinnersWheelData>& WinnersWheelData() const noexcept { return m_winnersWheelData; }
    void SetWinnersWheelData(std::shared_ptr<::Client::Runtime::WinnersWheelData> value) noexcept { m_winnersWheelData = std::move(value); }
    const std::shared_ptr<::Client::Runtime::PiggyBankData>& PiggyBankData() const noexcept { return m_piggyBankData; }
    void SetPiggyBankData(std::shared_ptr<::Client::Runtime::PiggyBankData> value) noexcept { m_piggyBankData = std::move(value); }

    // Public members, read and written directly.
    std::shared_ptr<::Client::Runtime::RaceData> RaceData;
    int SessionsCount = 0; // 0: the player never finished a start-up
    OrderedMap<std::string, bool> AvatarsUnlockStatus;
    bool NameChanged = false;
    bool LeagueUnlocked = false;
    bool LeagueTutorialShown = false;
    bool StreakTutorialShown = false;
    bool StreakTutorialStarted = false;
    bool WoodTutorialShown = false;
    bool ChickenTutorialShown = false;
    bool GemTutorialShown = false;
    bool SleepingTileTutorialShown = false;
    bool PepperBombsTutorialShown = false;
    LeaderboardLeaguePlayerLocation PrevLeaderboardLeaguePlayerLocation = LeaderboardLeaguePlayerLocation::None;
    LeaderboardLeaguePlayerLocation PrevLobbyLeaderboardLeaguePlayerLocation = LeaderboardLeaguePlayerLocation::None;
    int LeagueBotsUpdateCount = 0;
    OrderedMap<std::string, int> SavedWeeklyQuestsProgress; // quest type -> progress in the level in progress
    int PurchaseCount = 0;
    int LevelAttemptNumber = 0;
    int AttemptedLevel = 0;
    bool RateUsUsed = false;
    int RateUsShowCount = 0;
    int RateUsLastShowLevel = 0;
    OrderedMap<Engine::DateTime, int> CurrentDCLevelsLoseNumber; // challenge day -> losses
    bool LoseAlarmShown = false;
    int LeagueRunsCount = 0;
    std::optional<std::string> LeagueSetId;

    // Grants a reward map in its order; each entry on its own (see the .cpp for the ids).
    void AddRewards(const OrderedMap<std::string, int>& rewards);
    // Seconds of infinite lives: with the period off it ends now + seconds and the flag turns
    // on (InfiniteLivesChanged true); with the flag on the end moves to the later of the old
    // end and now, plus the seconds, without an event.
    void AddInfiniteLives(int seconds);

    // The ad-free period: the permanent flag of earlier versions, or an end day (local
    // calendar) on or after today; the end day itself still counts.
    bool HasNoAds() const;
    bool HasPermanentNoAds() const noexcept { return m_hasNoAds; }
    Engine::DateTime NoAdsEndDate() const noexcept { return m_noAdsEndDate; }
    // Clears the permanent flag; the period ends addDays after today (local midnight). A
    // purchase during a running period restarts it from today.
    void UpdateNoAds(int addDays);

    ProfileEvent<std::string> PlayerNameChanged;
    ProfileEvent<std::optional<std::string>> PlayerAvatarIdChanged;
    ProfileEvent<int> PlayerLivesChanged;
    ProfileEvent<bool> InfiniteLivesChanged;
    ProfileEvent<int> SoftCurrencyChanged;
    ProfileEvent<int> CurrentLevelLooseNumberChanged;
    ProfileEvent<int> HammerPowerupsNumberChanged;
    ProfileEvent<int> ShufflePowerupsNumberChanged;
    ProfileEvent<int> HandPowerupsNumberChanged;

    // Members keep the new-profile values for keys the text lacks (see PlayerProfileJson).
    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("PlayerName", s.m_playerName);
        v.Field("AvatarId", s.m_avatarId);
        v.Field("PlayerLives", s.m_playerLives);
        v.Field("PlayerLivesLastUpdateTime", s.m_playerLivesLastUpdateTime);
        v.Field("HasInfiniteLives", s.m_hasInfiniteLives);
        v.Field("InfiniteLivesDueTime", s.m_infiniteLivesDueTime);
        v.Field("CurrentLevel", s.m_currentLevel);
        v.Field("CurrentLevelLoseNumber", s.m_currentLevelLoseNumber);
        v.Field("SoftCurrency", s.m_softCurrency);
        v.Field("HammerPowerupsNumber", s.m_hammerPowerupsNumber);
        v.Field("ShufflePowerupsNumber", s.m_shufflePowerupsNumber);
        v.Field("HandPowerupsNumber", s.m_handPowerupsNumber);
        v.Field("LastActiveTime", s.m_lastActiveTime);
        v.Field("OnBoardingTutorialPassCount", s.m_onBoardingTutorialPassCount);
        v.Field("LeagueId", s.m_leagueId);
        v.Field("LeagueStartDate", s.m_leagueStartDate);
        v.Field("LeagueScore", s.m_leagueScore);
        v.Field("LeaguePrevScore", s.m_leaguePrevScore);
        v.Field("LastLeaguePlayerPosition", s.m_lastLeaguePlayerPosition);
        v.Field("PrevLobbyLeaguePlayerPosition", s.m_prevLobbyLeaguePlayerPosition);
        v.Field("LeagueRewardTaken", s.m_leagueRewardTaken);
        v.Field("WinStreak", s.m_winStreak);
        v.Field("m_noAdsEndDate", s.m_noAdsEndDate);
        v.Field("HasNoAds", s.m_hasNoAds);
        v.Field("RaceData", s.RaceData);
        v.Field("SessionsCount", s.SessionsCount);
        v.Field("AvatarsUnlockStatus", s.AvatarsUnlockStatus);
        v.Field("NameChanged", s.NameChanged);
        v.Field("LeagueUnlocked", s.LeagueUnlocked);
        v.Field("LeagueTutorialShown", s.LeagueTutorialShown);
        v.Field("StreakTutorialShown", s.StreakTutorialShown);
        v.Field("StreakTutorialStarted", s.StreakTutorialStarted);
        v.Field("WoodTutorialShown", s.WoodTutorialShown);
        v.Field("ChickenTutorialShown", s.ChickenTutorialShown);
        v.Field("GemTutorialShown", s.GemTutorialShown);
        v.Field("SleepingTileTutorialShown", s.SleepingTileTutorialShown);
        v.Field("PepperBombsTutorialShown", s.PepperBombsTutorialShown);
        v.Field("PrevLeaderboardLeaguePlayerLocation", s.PrevLeaderboardLeaguePlayerLocation);
        v.Field("PrevLobbyLeaderboardLeaguePlayerLocation", s.PrevLobbyLeaderboardLeaguePlayerLocation);
        v.Field("LeagueBotsUpdateCount", s.LeagueBotsUpdateCount);
        v.Field("SavedWeeklyQuestsProgress", s.SavedWeeklyQuestsProgress);
        v.Field("PurchaseCount", s.PurchaseCount);
        v.Field("LevelAttemptNumber", s.LevelAttemptNumber);
        v.Field("AttemptedLevel", s.AttemptedLevel);
        v.Field("RateUsUsed", s.RateUsUsed);
        v.Field("RateUsShowCount", s.RateUsShowCount);
        v.Field("RateUsLastShowLevel", s.RateUsLastShowLevel);
        v.Field("CurrentDCLevelsLoseNumber", s.CurrentDCLevelsLoseNumber);
        v.Field("LoseAlarmShown", s.LoseAlarmShown);
        v.Field("LeagueRunsCount", s.LeagueRunsCount);
        v.Field("LeagueSetId", s.LeagueSetId);
        v.Field("WeeklyQuests", s.m_weeklyQuests);
        v.Field("Streak", s.m_streak);
        v.Field("DailyRewards", s.m_dailyRewards);
        v.Field("DailyChallengeData", s.m_dailyChallengeData);
        v.Field("WinnersWheelData", s.m_winnersWheelData);
        v.Field("PiggyBankData", s.m_piggyBankData);
    }

private:
    std::string m_playerName;
    std::optional<std::string> m_avatarId;
    int m_playerLives = 0;
    Engine::DateTime m_playerLivesLastUpdateTime;
    bool m_hasInfiniteLives = false;
    Engine::DateTime m_infiniteLivesDueTime;
    int m_currentLevel = 0;
    int m_currentLevelLoseNumber = 0;
    int m_softCurrency = 0;
    int m_hammerPowerupsNumber = 0;
    int m_shufflePowerupsNumber = 0;
    int m_handPowerupsNumber = 0;
    Engine::DateTime m_lastActiveTime;
    int m_onBoardingTutorialPassCount = 0;
    std::optional<std::string> m_leagueId;
    Engine::DateTime m_leagueStartDate;
    int m_leagueScore = 0;
    int m_leaguePrevScore = 0;
    int m_lastLeaguePlayerPosition = 0;
    int m_prevLobbyLeaguePlayerPosition = 0;
    bool m_leagueRewardTaken = false;
    int m_winStreak = 0;
    Engine::DateTime m_noAdsEndDate; // local midnight of the last ad-free day
    bool m_hasNoAds = false;         // the permanent flag of earlier versions
    std::shared_ptr<::Client::Runtime::WeeklyQuests> m_weeklyQuests;
    std::shared_ptr<::Client::Runtime::Streak> m_streak;
    std::shared_ptr<DailyRewardsData> m_dailyRewards;
    std::shared_ptr<::Client::Runtime::DailyChallengeData> m_dailyChallengeData;
    std::shared_ptr<::Client::Runtime::WinnersWheelData> m_winnersWheelData;
    std::shared_ptr<::Client::Runtime::PiggyBankData> m_piggyBankData;
};

} // namespace Client::Runtime
