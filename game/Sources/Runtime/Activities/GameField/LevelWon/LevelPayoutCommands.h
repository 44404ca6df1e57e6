#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonServices.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {

class SaveGameStateCommand;

// What a won level pays: the level's CurrencyReward and TrophyCount and the configuration's
// PiggyBankLevelPassCoinsAmount, each times the level's CurrencyRewardMultiplier when the
// reward was multiplied. The league gets that multiplier or 1; analytics that multiplier or none.
struct LevelReward {
    int Coins = 0;
    int Trophies = 0;
    int PiggyCoins = 0;
    int LeagueMultiplier = 1;
    std::optional<int> AnalyticsMultiplier;
    bool Multiplied = false;

    static LevelReward Of(const LevelConfiguration* level, const GameConfiguration* configuration, bool multiplied);
};

// The part both payouts share. A payout first closes the level file (no pause or quit during
// its animation writes the won level again), then changes the profile in memory (coins and
// multiplied amounts stop at the int range, logged), then saves it and
// waits for the file (IProfileSaveCommand::SaveProfileAndWait); the won level's file is
// deleted only once that save is confirmed, so a process killed at any point either finds the
// old profile with the won level's file (the level opens won and pays again) or the new
// profile (the old level's file no longer matches and is dropped at the next start). A
// neighbouring feature (league, piggy bank, streak, quests, wheel) or an analytics call that
// throws is logged as "Level payout: <what> failed: <message>" and the payout goes on, so the
// coins and the level advance are never split. Without a profile the payout does nothing.
// The collaborators left unset are resolved from the container when Inject is called.
class LevelPayoutCommand : public IUpdateProgressCommand {
public:
    static constexpr const char* PiggyTrigger = "contribute_piggy_level_win";

    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<const GameConfiguration> m_gameConfiguration;
    std::shared_ptr<LevelConfiguration> m_levelConfiguration;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> m_sendCurrencyTransactionAnalyticsEventCommand;
    std::shared_ptr<ILeagueScore> m_leagueScore;
    std::shared_ptr<IPiggyBankContribution> m_piggyBank;
    std::shared_ptr<IProfileSaveCommand> m_profileSave;
    std::shared_ptr<ILevelFileCommands> m_levelFileCommands;
    // The scene's level save, closed by the payout (SaveGameStateCommand::Close).
    std::shared_ptr<SaveGameStateCommand> m_saveGameStateCommand;

    virtual void Inject(Engine::DiContainer& container);

protected:
    LevelReward Reward(bool multiplied) const;
    // Steps 3 to 5 of both: the coins, the piggy bank (from PiggyBankUnlockLevel on, while it is
    // available), the league.
    void GrantCoinsPiggyAndLeague(const LevelReward& reward);
    void SendCurrencyTransaction(const LevelReward& reward, GameMode mode, std::shared_ptr<Analytics::AnalyticsPayload> payload);
    // The level file closed first of all: once the payout has run, nothing writes the won
    // level's file again (SaveGameStateCommand::Close).
    void CloseLevelFile();
    // Saves the profile and, once the save is confirmed, deletes the level file.
    void SaveThenDeleteLevelFile();
    // Runs a neighbour's call; what it throws is logged and goes no further.
    static void Guarded(const char* what, const std::function<void()>& call) noexcept;
};

// The journey payout, in order: nothing from the last ordered level on; the coins; the piggy
// bank; the league; Currency_Transaction ("Win_Screen", "level_win", the moves, type "ad" or
// "level_win", the multiplier or none); the wheel in force taken; CurrentLevel + 1 and its
// loss count 0; WinStreak + 1 and the streak's progress; "complete_levels" and
// "complete_levels_in_row" 1; while the wheel is unlocked its progress + 1, ProgressUpdated
// and ShowLobbyWinnersWheelUpdateState true and the wheel analytics; the profile saved; the
// level file deleted.
class UpdateJourneyProgressCommand final : public LevelPayoutCommand {
public:
    std::shared_ptr<LevelsOrderConfiguration> m_levelsOrderConfiguration;
    std::shared_ptr<IWinnersWheelConfigurations> m_winnersWheelConfigurations;
    std::shared_ptr<IStreakProgress> m_streakProgress;
    std::shared_ptr<IWeeklyQuestsObserver> m_weeklyQuestsObserver;
    std::shared_ptr<ShowLobbyWinnersWheelUpdateState> m_showLobbyWinnersWheelUpdateState;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendEventEndAnalyticsEventCommand> m_sendEventEndAnalyticsEventCommand;

    void Inject(Engine::DiContainer& container) override;
    void Execute(bool multiplied) override;

    // Event_Progress "Winners_Wheel" with "event_id" = the wheel's Id, then, when its
    // ProgressAmount is reached, Event_End with the Id of the last wheel of the reward list
    // whose StartLevelMin is at most LevelStartedAt.
    void SendAnalytics(const WinnersWheelLevelConfig& configuration);
};

// The daily-challenge payout, in order: the day of DailyChallengeDateState completed; the
// coins; the piggy bank (on the journey's CurrentLevel); the league; the day's loss entry
// removed; Currency_Transaction as in the journey with {"total_progress": completed days of
// the local month}; the profile saved; the day's level file deleted (it holds the won state:
// a replay of the day would start won and pay again).
class UpdateDailyChallengeProgressCommand final : public LevelPayoutCommand {
public:
    std::shared_ptr<DailyChallengeDateState> m_dailyChallengeDateState;

    void Inject(Engine::DiContainer& container) override;
    void Execute(bool multiplied) override;

    // Days of the data whose status is Completed and whose date is in the month and year of `now`.
    static int CompletedDaysInMonth(const DailyChallengeData& data, const Engine::DateTime& now);
};

} // namespace Client::Runtime
