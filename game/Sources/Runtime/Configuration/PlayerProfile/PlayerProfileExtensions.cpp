/*
 * Wraps single values of a PlayerProfile, and of its WeeklyQuests and Streak records, as state
 * properties for the behaviour tree. Each call builds a new property from lambdas that go to the
 * shared object when they run, so two properties of the same profile work on the same value.
 * Values kept behind a setter are written through it, which raises the profile's event where there
 * is one; the public members are assigned directly and raise nothing. A write changes memory only
 * and reaches the disk with the next requested save. Use the properties on the main thread, like
 * the profile itself.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileExtensions.h"

#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime::PlayerProfileExtensions {

// A write goes through SetPlayerName, so PlayerNameChanged is raised synchronously and its
// listeners have run before the setter lambda returns. It does not set NameChanged, which is a
// separate flag with its own property.
Rw<std::string> PlayerName(const std::shared_ptr<PlayerProfile>& profile) {
    // Both lambdas capture the shared_ptr by value, so the property keeps the profile alive even
    // after its other owners let go. Capturing the reference parameter by reference would dangle
    // once this function returns. The pointer is not checked: it must be non-null when a lambda
    // runs.
    return std::make_shared<BehaviorTree::AnonymousStateProperty<std::string>>(
        [profile] { return profile->PlayerName(); }, [profile](std::string value) { profile->SetPlayerName(std::move(value)); });
}

// An empty optional is a valid value here and means that no avatar id is set. The getter lambda
// returns a copy, so a caller holding the result does not see later changes.
Rw<std::optional<std::string>> AvatarId(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<std::optional<std::string>>>(
        [profile] { return profile->AvatarId(); }, [profile](std::optional<std::string> value) { profile->SetAvatarId(std::move(value)); });
}

// PlayerLivesChanged is raised even when the number stays the same: writing 5 over 5 still
// notifies. A node that writes on every tick therefore notifies on every tick.
Rw<int> PlayerLives(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->PlayerLives(); }, [profile](int value) { profile->SetPlayerLives(std::move(value)); });
}

// Stored apart from the number of lives, and its setter raises no event. Code that changes both
// must write both.
Rw<Engine::DateTime> PlayerLivesLastUpdateTime(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<Engine::DateTime>>(
        [profile] { return profile->PlayerLivesLastUpdateTime(); }, [profile](Engine::DateTime value) { profile->SetPlayerLivesLastUpdateTime(std::move(value)); });
}

// The setter is a plain assignment without an event, so a change of level is seen only by reading
// again. It also leaves CurrentLevelLoseNumber as it was; a writer that wants the losses reset
// must do so itself.
Rw<int> CurrentLevel(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->CurrentLevel(); }, [profile](int value) { profile->SetCurrentLevel(std::move(value)); });
}

Rw<int> SoftCurrency(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->SoftCurrency(); }, [profile](int value) { profile->SetSoftCurrency(std::move(value)); });
}

// Covers only the flag; the end of the period is the separate InfiniteLivesDueTime.
// AddInfiniteLives handles the two together, so prefer it for granting time over writing this
// property.
Rw<bool> HasInfiniteLives(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [profile] { return profile->HasInfiniteLives(); }, [profile](bool value) { profile->SetHasInfiniteLives(std::move(value)); });
}

Rw<int> HammerPowerupsNumber(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->HammerPowerupsNumber(); }, [profile](int value) { profile->SetHammerPowerupsNumber(std::move(value)); });
}

Rw<int> ShufflePowerupsNumber(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->ShufflePowerupsNumber(); }, [profile](int value) { profile->SetShufflePowerupsNumber(std::move(value)); });
}

Rw<int> HandPowerupsNumber(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->HandPowerupsNumber(); }, [profile](int value) { profile->SetHandPowerupsNumber(std::move(value)); });
}

Rw<Engine::DateTime> LastActiveTime(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<Engine::DateTime>>(
        [profile] { return profile->LastActiveTime(); }, [profile](Engine::DateTime value) { profile->SetLastActiveTime(std::move(value)); });
}

// Unlike CurrentLevel, this one notifies on every write. The event is spelled
// CurrentLevelLooseNumberChanged, which matters when searching for its listeners.
Rw<int> CurrentLevelLoseNumber(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->CurrentLevelLoseNumber(); }, [profile](int value) { profile->SetCurrentLevelLoseNumber(std::move(value)); });
}

Rw<int> WinStreak(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->WinStreak(); }, [profile](int value) { profile->SetWinStreak(std::move(value)); });
}

Rw<int> OnBoardingTutorialPassCount(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->OnBoardingTutorialPassCount(); }, [profile](int value) { profile->SetOnBoardingTutorialPassCount(std::move(value)); });
}

// Writing an empty optional clears the league id. The score, start date and reward flag are
// independent values and keep their contents, so leaving or changing a league takes several
// writes.
Rw<std::optional<std::string>> LeagueId(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<std::optional<std::string>>>(
        [profile] { return profile->LeagueId(); }, [profile](std::optional<std::string> value) { profile->SetLeagueId(std::move(value)); });
}

// Assigning a new score does not carry the old one over to LeaguePrevScore. To keep it, read this
// value and write it there before overwriting it: going from 40 to 55 needs 40 stored first.
Rw<int> LeagueScore(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->LeagueScore(); }, [profile](int value) { profile->SetLeagueScore(std::move(value)); });
}

Rw<int> LeaguePrevScore(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->LeaguePrevScore(); }, [profile](int value) { profile->SetLeaguePrevScore(std::move(value)); });
}

Rw<Engine::DateTime> LeagueStartDate(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<Engine::DateTime>>(
        [profile] { return profile->LeagueStartDate(); }, [profile](Engine::DateTime value) { profile->SetLeagueStartDate(std::move(value)); });
}

Rw<bool> LeagueRewardTaken(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [profile] { return profile->LeagueRewardTaken(); }, [profile](bool value) { profile->SetLeagueRewardTaken(std::move(value)); });
}

// Backed by a public member, so the lambdas touch the field itself and no event follows. A new
// profile starts with None. The lobby keeps its own value in the next property, and writing one
// leaves the other unchanged.
Rw<LeaderboardLeaguePlayerLocation> PrevLeaderboardLeaguePlayerLocation(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<LeaderboardLeaguePlayerLocation>>(
        [profile] { return profile->PrevLeaderboardLeaguePlayerLocation; }, [profile](LeaderboardLeaguePlayerLocation value) { profile->PrevLeaderboardLeaguePlayerLocation = std::move(value); });
}

Rw<LeaderboardLeaguePlayerLocation> PrevLobbyLeaderboardLeaguePlayerLocation(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<LeaderboardLeaguePlayerLocation>>(
        [profile] { return profile->PrevLobbyLeaderboardLeaguePlayerLocation; }, [profile](LeaderboardLeaguePlayerLocation value) { profile->PrevLobbyLeaderboardLeaguePlayerLocation = std::move(value); });
}

Rw<int> PrevLobbyLeaguePlayerPosition(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->PrevLobbyLeaguePlayerPosition(); }, [profile](int value) { profile->SetPrevLobbyLeaguePlayerPosition(std::move(value)); });
}

// A plain counter that the property does not increase by itself; a node has to read it and write
// back the sum. Writing 0 makes the player look like one who never finished a start-up.
Rw<int> SessionsCount(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->SessionsCount; }, [profile](int value) { profile->SessionsCount = std::move(value); });
}

Rw<bool> NameChanged(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [profile] { return profile->NameChanged; }, [profile](bool value) { profile->NameChanged = std::move(value); });
}

Rw<bool> LeagueUnlocked(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [profile] { return profile->LeagueUnlocked; }, [profile](bool value) { profile->LeagueUnlocked = std::move(value); });
}

Rw<bool> LeagueTutorialShown(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [profile] { return profile->LeagueTutorialShown; }, [profile](bool value) { profile->LeagueTutorialShown = std::move(value); });
}

Rw<bool> StreakTutorialShown(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [profile] { return profile->StreakTutorialShown; }, [profile](bool value) { profile->StreakTutorialShown = std::move(value); });
}

// Independent of StreakTutorialShown: a tutorial that was begun but not completed can be told
// apart only if the two flags are written separately.
Rw<bool> StreakTutorialStarted(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [profile] { return profile->StreakTutorialStarted; }, [profile](bool value) { profile->StreakTutorialStarted = std::move(value); });
}

Rw<bool> WoodTutorialShown(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [profile] { return profile->WoodTutorialShown; }, [profile](bool value) { profile->WoodTutorialShown = std::move(value); });
}

Rw<bool> ChickenTutorialShown(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [profile] { return profile->ChickenTutorialShown; }, [profile](bool value) { profile->ChickenTutorialShown = std::move(value); });
}

Rw<bool> GemTutorialShown(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [profile] { return profile->GemTutorialShown; }, [profile](bool value) { profile->GemTutorialShown = std::move(value); });
}

Rw<bool> SleepingTileTutorialShown(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [profile] { return profile->SleepingTileTutorialShown; }, [profile](bool value) { profile->SleepingTileTutorialShown = std::move(value); });
}

Rw<bool> PepperBombsTutorialShown(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [profile] { return profile->PepperBombsTutorialShown; }, [profile](bool value) { profile->PepperBombsTutorialShown = std::move(value); });
}

// The end can move without any event. With the flag on, an end of 12:10 and a time of 12:00,
// AddInfiniteLives(600) gives 12:20; had the end been 11:50, it would give 12:10. A countdown
// should therefore read this value again instead of relying on InfiniteLivesChanged.
Rw<Engine::DateTime> InfiniteLivesDueTime(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<Engine::DateTime>>(
        [profile] { return profile->InfiniteLivesDueTime(); }, [profile](Engine::DateTime value) { profile->SetInfiniteLivesDueTime(std::move(value)); });
}

// Read-only because the answer is computed from the permanent flag and the end day, so there is no
// single value to assign; UpdateNoAds is the way to change it. The result can turn false by the
// passing of a day alone. After UpdateNoAds(7) on 1 March it is true up to and including 8 March
// and false from 9 March.
Ro<bool> HasNoAds(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::FuncStateProperty<bool>>([profile] { return profile->HasNoAds(); });
}

// The used flag, the show count and the last show level are three unrelated fields. Setting one
// updates neither of the others, so a node that records a showing must write the count and the
// level itself.
Rw<bool> RateUsUsed(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [profile] { return profile->RateUsUsed; }, [profile](bool value) { profile->RateUsUsed = std::move(value); });
}

Rw<int> RateUsShowCount(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->RateUsShowCount; }, [profile](int value) { profile->RateUsShowCount = std::move(value); });
}

Rw<int> RateUsLastShowLevel(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->RateUsLastShowLevel; }, [profile](int value) { profile->RateUsLastShowLevel = std::move(value); });
}

Rw<bool> LoseAlarmShown(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [profile] { return profile->LoseAlarmShown; }, [profile](bool value) { profile->LoseAlarmShown = std::move(value); });
}

Rw<int> LeagueRunsCount(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<int>>(
        [profile] { return profile->LeagueRunsCount; }, [profile](int value) { profile->LeagueRunsCount = std::move(value); });
}

// Separate from LeagueId, though both are optional strings: this one is a public member, and
// clearing either leaves the other set.
Rw<std::optional<std::string>> LeagueSetId(const std::shared_ptr<PlayerProfile>& profile) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<std::optional<std::string>>>(
        [profile] { return profile->LeagueSetId; }, [profile](std::optional<std::string> value) { profile->LeagueSetId = std::move(value); });
}

// Tied to the record passed in, not to the profile. If SetWeeklyQuests later installs another
// record, this property goes on reading and writing the old one, which it also keeps alive; build
// a new property after such a replacement.
Rw<bool> Unlocked(const std::shared_ptr<WeeklyQuests>& weeklyQuests) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [weeklyQuests] { return weeklyQuests->Unlocked; }, [weeklyQuests](bool value) { weeklyQuests->Unlocked = value; });
}

// Chosen over the weekly quests version by the argument type alone. The same binding to one record
// applies, here with respect to SetStreak.
Rw<bool> Unlocked(const std::shared_ptr<Streak>& streak) {
    return std::make_shared<BehaviorTree::AnonymousStateProperty<bool>>(
        [streak] { return streak->Unlocked; }, [streak](bool value) { streak->Unlocked = value; });
}

// Joined is a method of the record and has no setter lambda here, so the tree can test the state
// but must change it through the Streak itself.
Ro<bool> Joined(const std::shared_ptr<Streak>& streak) {
    return std::make_shared<BehaviorTree::FuncStateProperty<bool>>([streak] { return streak->Joined(); });
}

// Asks the record for its progress each time the lambda runs, so no number is stored at creation
// that could go stale.
Ro<int> Progress(const std::shared_ptr<Streak>& streak) {
    return std::make_shared<BehaviorTree::FuncStateProperty<int>>([streak] { return streak->Progress(); });
}

} // namespace Client::Runtime::PlayerProfileExtensions
