/*
 * Pays out a won level, with one command for the journey and one for the daily challenge over a
 * shared base. Each Execute closes the level file, computes a LevelReward, applies it to the
 * in-memory profile together with its own progress, and finally saves the profile and deletes the
 * level file. The profile is the state that the steps share, and several of them read what an
 * earlier one wrote or must read it before a later one changes it, so their order matters.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelPayoutCommands.h"

#include "game/Sources/Runtime/Activities/GameField/LevelSave/SaveGameStateCommand.h"

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Configuration/ClampedArithmetic.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"

namespace Client::Runtime {

// Computes the amounts once, so that the profile, the league and analytics all work from the same
// numbers. With 20 coins, 3 trophies, 5 piggy coins and a multiplier of 2, a multiplied reward is
// 40, 6 and 10. A null level or configuration contributes zeros; with a null level the multiplier
// is 0 as well, so a multiplied reward then has no piggy coins either.
LevelReward LevelReward::Of(const LevelConfiguration* level, const GameConfiguration* configuration, bool multiplied) {
    LevelReward reward;
    reward.Coins = level ? level->CurrencyReward() : 0;
    reward.Trophies = level ? level->TrophyCount() : 0;
    reward.PiggyCoins = configuration ? configuration->PiggyBankLevelPassCoinsAmount : 0;
    reward.Multiplied = multiplied;
    if (multiplied) {
        const int multiplier = level ? level->CurrencyRewardMultiplier() : 0;
        reward.Coins = MultiplyClamped(reward.Coins, multiplier, "Level payout: the coins");
        reward.Trophies = MultiplyClamped(reward.Trophies, multiplier, "Level payout: the trophies");
        reward.PiggyCoins = MultiplyClamped(reward.PiggyCoins, multiplier, "Level payout: the piggy-bank coins");
        reward.LeagueMultiplier = multiplier;
        reward.AnalyticsMultiplier = multiplier;
    }
    return reward;
}

void LevelPayoutCommand::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_playerProfile, container);
    // The configuration is reached through its provider and kept from then on; one assigned
    // beforehand wins.
    if (!m_gameConfiguration)
        if (const auto provider = container.TryResolve<GameConfigurationProvider>()) m_gameConfiguration = provider->Configuration();
    Engine::ResolveIfUnset(m_levelConfiguration, container);
    Engine::ResolveIfUnset(m_levelMovesState, container);
    Engine::ResolveIfUnset(m_sendCurrencyTransactionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_leagueScore, container);
    Engine::ResolveIfUnset(m_piggyBank, container);
    Engine::ResolveIfUnset(m_profileSave, container);
    Engine::ResolveIfUnset(m_levelFileCommands, container);
    Engine::ResolveIfUnset(m_saveGameStateCommand, container);
}

LevelReward LevelPayoutCommand::Reward(bool multiplied) const {
    return LevelReward::Of(m_levelConfiguration.get(), m_gameConfiguration.get(), multiplied);
}

// The second catch covers thrown values that do not derive from std::exception. A throw ends the
// whole callable, so calls that must not depend on each other need a guard each.
void LevelPayoutCommand::Guarded(const char* what, const std::function<void()>& call) noexcept {
    try {
        call();
    } catch (const std::exception& e) {
        Engine::Log::Error("Level payout: {} failed: {}", what, e.what());
    } catch (...) {
        Engine::Log::Error("Level payout: {} failed", what);
    }
}

// Dereferences the profile unchecked: both Execute methods return early when it is null, and a new
// caller must do the same.
void LevelPayoutCommand::GrantCoinsPiggyAndLeague(const LevelReward& reward) {
    PlayerProfile& profile = *m_playerProfile;
    profile.SetSoftCurrency(AddClamped(profile.SoftCurrency(), reward.Coins, "Level payout: the coins"));
    const int unlockLevel = m_gameConfiguration ? m_gameConfiguration->PiggyBankUnlockLevel : 0;
    const auto& piggy = profile.PiggyBankData();
    // The level compared is the one before any advance, since the journey raises CurrentLevel only
    // later. With an unlock level of 10, a win at CurrentLevel 9 adds nothing and the next win is
    // the first to contribute. Without a configuration the unlock level is 0.
    if (profile.CurrentLevel() >= unlockLevel && piggy && piggy->IsAvailable && m_piggyBank)
        Guarded("piggy bank", [&] { m_piggyBank->ContributeToPiggyBank(PiggyTrigger, reward.PiggyCoins); });
    // The trophies already include the multiplier, which is also passed separately: 3 trophies
    // doubled arrive as 6 and 2.
    if (m_leagueScore) Guarded("league score", [&] { m_leagueScore->AddLeaderboardLeagueScore(reward.Trophies, reward.LeagueMultiplier); });
}

// Reports the amounts of the reward and not the change in the balance, so a balance stopped at the
// int limit does not alter the event. A plain win of 20 coins goes out as 20 with LevelWin and no
// multiplier; doubled, it goes out as 40 with AD and 2.
void LevelPayoutCommand::SendCurrencyTransaction(const LevelReward& reward, GameMode mode,
                                                 std::shared_ptr<Analytics::AnalyticsPayload> payload) {
    if (!m_sendCurrencyTransactionAnalyticsEventCommand) return;
    const int moves = m_levelMovesState ? m_levelMovesState->Value() : 0;
    Analytics::CurrencyTransactionAnalyticsEventData data(
        reward.Coins, moves, Analytics::Screens::WinScreen, Analytics::TransactionType::LevelWin, std::move(payload), mode,
        reward.Multiplied ? Analytics::TransactionType::AD : Analytics::TransactionType::LevelWin, reward.AnalyticsMultiplier);
    Guarded("Currency_Transaction", [&] { m_sendCurrencyTransactionAnalyticsEventCommand->Execute(std::move(data)); });
}

void LevelPayoutCommand::CloseLevelFile() {
    if (m_saveGameStateCommand) m_saveGameStateCommand->Close();
}

// Must be the last step of a payout, because only profile changes made before it are in the save.
// Both early returns leave the in-memory changes in place.
void LevelPayoutCommand::SaveThenDeleteLevelFile() {
    if (!m_profileSave) {
        Engine::Log::Error("Level payout: no profile save; the level file is kept");
        return;
    }
    if (!m_profileSave->SaveProfileAndWait()) {
        Engine::Log::Error("Level payout: the profile save was not confirmed; the level file is kept");
        return;
    }
    if (m_levelFileCommands) Guarded("level file delete", [&] { m_levelFileCommands->DeleteLevel(); });
}

void UpdateJourneyProgressCommand::Inject(Engine::DiContainer& container) {
    LevelPayoutCommand::Inject(container);
    Engine::ResolveIfUnset(m_levelsOrderConfiguration, container);
    Engine::ResolveIfUnset(m_winnersWheelConfigurations, container);
    Engine::ResolveIfUnset(m_streakProgress, container);
    Engine::ResolveIfUnset(m_weeklyQuestsObserver, container);
    Engine::ResolveIfUnset(m_showLobbyWinnersWheelUpdateState, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendEventEndAnalyticsEventCommand, container);
}

// Runs from reading the old level, through the advance, to the save; steps that depend on the
// level just won stand before SetCurrentLevel.
void UpdateJourneyProgressCommand::Execute(bool multiplied) {
    if (!m_playerProfile) {
        Engine::Log::Error("Level payout: no player profile");
        return;
    }
    CloseLevelFile();
    PlayerProfile& profile = *m_playerProfile;
    // With 10 ordered levels the limit is 9: a win at CurrentLevel 8 pays and moves to 9, and at 9
    // the method returns. The cast keeps the subtraction signed, so an empty list gives -1 instead
    // of wrapping to a huge value. Without an order configuration there is no end. The level file
    // has already been closed by this point.
    if (m_levelsOrderConfiguration &&
        profile.CurrentLevel() >= static_cast<int>(m_levelsOrderConfiguration->Levels.size()) - 1)
        return; // the end of the journey: nothing is paid, nothing advances, the file stays
    const LevelReward reward = Reward(multiplied);
    GrantCoinsPiggyAndLeague(reward);
    SendCurrencyTransaction(reward, GameMode::Journey, nullptr);

    // Looked up before the level advances, because the lookup takes the profile and should see the
    // level just won. It stays null if the lookup throws or there is no source, which is handled
    // below.
    std::shared_ptr<const WinnersWheelLevelConfig> wheel;
    if (m_winnersWheelConfigurations)
        Guarded("winners wheel configuration", [&] { wheel = m_winnersWheelConfigurations->CurrentConfiguration(profile); });

    profile.SetCurrentLevel(profile.CurrentLevel() + 1);
    profile.SetCurrentLevelLoseNumber(0);
    profile.SetWinStreak(profile.WinStreak() + 1);
    if (m_streakProgress) Guarded("streak progress", [&] { m_streakProgress->AddStreakProgress(); });
    // The two notifications share one guard, so a throw from the first also skips the second.
    if (m_weeklyQuestsObserver)
        Guarded("weekly quests", [&] {
            m_weeklyQuestsObserver->Notify("complete_levels", 1);
            m_weeklyQuestsObserver->Notify("complete_levels_in_row", 1);
        });

    const auto& wheelData = profile.WinnersWheelData();
    if (wheelData && wheelData->Unlocked) {
        // Raised before SendAnalytics, which reads the progress back from the profile and so
        // reports the value that includes this win.
        wheelData->SetWinnersWheelProgress(wheelData->WinnersWheelProgress() + 1);
        wheelData->ProgressUpdated = true;
        if (m_showLobbyWinnersWheelUpdateState) m_showLobbyWinnersWheelUpdateState->SetValue(true);
        if (wheel) Guarded("winners wheel analytics", [&] { SendAnalytics(*wheel); });
        else Engine::Log::Error("Level payout: no winners wheel configuration; its analytics are not sent");
    }
    SaveThenDeleteLevelFile();
}

// Expects the wheel progress to include the current win already. Throws are not caught here;
// Execute wraps the call in Guarded.
void UpdateJourneyProgressCommand::SendAnalytics(const WinnersWheelLevelConfig& configuration) {
    const auto& wheelData = m_playerProfile->WinnersWheelData();
    const int progress = wheelData ? wheelData->WinnersWheelProgress() : 0;
    if (m_sendGenericAnalyticsEventCommand) {
        Analytics::AnalyticsEventData data(Analytics::Events::EventProgress);
        data.GameType = Analytics::GameModeName(GameMode::Journey);
        data.ArgumentType = "event_id";
        data.ArgumentValue = configuration.Id;
        data.ScreenName = Analytics::Screens::WinScreen;
        data.Payload = Analytics::MakeAnalyticsPayload({{"type", std::string(Analytics::MetaEvents::WinnersWheel)},
                                                         {"progress", progress},
                                                         {"total_progress", configuration.ProgressAmount}});
        m_sendGenericAnalyticsEventCommand->Execute(std::move(data));
    }
    // The test is for equality, so the end event goes out on the win that lands on the target: for
    // an amount of 5, progress 4 and 6 both return here.
    if (configuration.ProgressAmount != progress || !m_sendEventEndAnalyticsEventCommand) return;
    const int startedAt = wheelData ? wheelData->LevelStartedAt : 0;
    std::string id;
    // There is no break, so a later match replaces an earlier one and list order decides. With
    // minimums 1, 20 and 50 and a start at level 30, the second entry's Id is kept; if none match,
    // the id stays empty.
    if (m_winnersWheelConfigurations)
        for (const auto& candidate : m_winnersWheelConfigurations->RewardList())
            if (candidate.StartLevelMin <= startedAt) id = candidate.Id;
    m_sendEventEndAnalyticsEventCommand->Execute(Analytics::EventEndAnalyticsEventData(
        Analytics::MetaEvents::WinnersWheel, std::move(id), Analytics::Screens::WinScreen, nullptr, GameMode::Journey));
}

void UpdateDailyChallengeProgressCommand::Inject(Engine::DiContainer& container) {
    LevelPayoutCommand::Inject(container);
    Engine::ResolveIfUnset(m_dailyChallengeDateState, container);
}

// The year is compared too, so the same month of another year adds nothing.
int UpdateDailyChallengeProgressCommand::CompletedDaysInMonth(const DailyChallengeData& data, const Engine::DateTime& now) {
    int days = 0;
    for (const auto& [day, status] : data.ProgressionStatus())
        days += status == DailyChallengeDayStatus::Completed && day.Year() == now.Year() && day.Month() == now.Month() ? 1 : 0;
    return days;
}

// Leaves CurrentLevel and the win streak alone; progress here is the status of the day.
void UpdateDailyChallengeProgressCommand::Execute(bool multiplied) {
    if (!m_playerProfile) {
        Engine::Log::Error("Level payout: no player profile");
        return;
    }
    CloseLevelFile();
    PlayerProfile& profile = *m_playerProfile;
    const Engine::DateTime day = m_dailyChallengeDateState ? m_dailyChallengeDateState->Value() : Engine::DateTime{};
    const auto& data = profile.DailyChallengeData();
    // Marked before the count below, so a day in the current month is part of the reported total:
    // four days completed earlier give 5.
    if (data) data->UpdateDayStatus(day, DailyChallengeDayStatus::Completed);
    const LevelReward reward = Reward(multiplied);
    GrantCoinsPiggyAndLeague(reward);
    profile.CurrentDCLevelsLoseNumber.Remove(day);
    // The month comes from the clock and not from the played day, so finishing a day of an earlier
    // month does not raise this number. Without daily data it is 0.
    const int completed = data ? CompletedDaysInMonth(*data, Engine::DateTime::Now()) : 0;
    SendCurrencyTransaction(reward, GameMode::DailyChallenge, Analytics::MakeAnalyticsPayload({{"total_progress", completed}}));
    SaveThenDeleteLevelFile();
}

} // namespace Client::Runtime
