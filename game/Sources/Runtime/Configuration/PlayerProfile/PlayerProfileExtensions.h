/*
 * Declares factories that wrap a single member of a profile, streak or weekly-quests record in a
 * property object, so a tree can work with the value without knowing the record behind it. The
 * caller passes the owning shared pointer, and the return type tells whether the tree may also
 * write: Rw offers a setter, Ro does not. Since reads go to the record, two properties built for
 * the same member of the same owner see each other's writes.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Profile members as state properties for the trees. Each call builds a new property bound to
// the owner it was given (a Streak or WeeklyQuests property keeps its record even after the
// profile's member points at a new one); nothing is cached: every read reads the member. The
// setters of the nine evented members go through the profile's setter, so the event fires;
// the others store silently. Nothing is saved: the next profile save writes the value.
namespace Client::Runtime::PlayerProfileExtensions {

// Shared ownership lets a tree node keep the property after the code that built it has let go of
// it.
template <typename T>
using Rw = std::shared_ptr<BehaviorTree::IStateProperty<T>>;
// Offers no setter, so a change to such a value has to be made on the record itself.
template <typename T>
using Ro = std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<T>>;

Rw<std::string> PlayerName(const std::shared_ptr<PlayerProfile>& profile);
// No value and an empty string are different states here, so test the optional before using the
// text. The same holds for LeagueId and LeagueSetId.
Rw<std::optional<std::string>> AvatarId(const std::shared_ptr<PlayerProfile>& profile);
// A negative number stored here does not survive a reload, because PlayerProfileJson::Parse turns
// a negative PlayerLives into 0.
Rw<int> PlayerLives(const std::shared_ptr<PlayerProfile>& profile);
Rw<Engine::DateTime> PlayerLivesLastUpdateTime(const std::shared_ptr<PlayerProfile>& profile);
Rw<int> CurrentLevel(const std::shared_ptr<PlayerProfile>& profile);
Rw<int> SoftCurrency(const std::shared_ptr<PlayerProfile>& profile);
Rw<bool> HasInfiniteLives(const std::shared_ptr<PlayerProfile>& profile);
Rw<int> HammerPowerupsNumber(const std::shared_ptr<PlayerProfile>& profile);
Rw<int> ShufflePowerupsNumber(const std::shared_ptr<PlayerProfile>& profile);
Rw<int> HandPowerupsNumber(const std::shared_ptr<PlayerProfile>& profile);
Rw<Engine::DateTime> LastActiveTime(const std::shared_ptr<PlayerProfile>& profile);
Rw<int> CurrentLevelLoseNumber(const std::shared_ptr<PlayerProfile>& profile);
Rw<int> WinStreak(const std::shared_ptr<PlayerProfile>& profile);
Rw<int> OnBoardingTutorialPassCount(const std::shared_ptr<PlayerProfile>& profile);
Rw<std::optional<std::string>> LeagueId(const std::shared_ptr<PlayerProfile>& profile);
Rw<int> LeagueScore(const std::shared_ptr<PlayerProfile>& profile);
Rw<int> LeaguePrevScore(const std::shared_ptr<PlayerProfile>& profile);
Rw<Engine::DateTime> LeagueStartDate(const std::shared_ptr<PlayerProfile>& profile);
Rw<bool> LeagueRewardTaken(const std::shared_ptr<PlayerProfile>& profile);
// Has the same type as the lobby variant below, so the compiler does not notice when the two are
// swapped.
Rw<LeaderboardLeaguePlayerLocation> PrevLeaderboardLeaguePlayerLocation(const std::shared_ptr<PlayerProfile>& profile);
Rw<LeaderboardLeaguePlayerLocation> PrevLobbyLeaderboardLeaguePlayerLocation(const std::shared_ptr<PlayerProfile>& profile);
Rw<int> PrevLobbyLeaguePlayerPosition(const std::shared_ptr<PlayerProfile>& profile);
Rw<int> SessionsCount(const std::shared_ptr<PlayerProfile>& profile);
Rw<bool> NameChanged(const std::shared_ptr<PlayerProfile>& profile);
Rw<bool> LeagueUnlocked(const std::shared_ptr<PlayerProfile>& profile);
Rw<bool> LeagueTutorialShown(const std::shared_ptr<PlayerProfile>& profile);
Rw<bool> StreakTutorialShown(const std::shared_ptr<PlayerProfile>& profile);
Rw<bool> StreakTutorialStarted(const std::shared_ptr<PlayerProfile>& profile);
Rw<bool> WoodTutorialShown(const std::shared_ptr<PlayerProfile>& profile);
Rw<bool> ChickenTutorialShown(const std::shared_ptr<PlayerProfile>& profile);
Rw<bool> GemTutorialShown(const std::shared_ptr<PlayerProfile>& profile);
Rw<bool> SleepingTileTutorialShown(const std::shared_ptr<PlayerProfile>& profile);
Rw<bool> PepperBombsTutorialShown(const std::shared_ptr<PlayerProfile>& profile);
Rw<Engine::DateTime> InfiniteLivesDueTime(const std::shared_ptr<PlayerProfile>& profile);
// The one profile member here without a setter: a tree can branch on it but not change it through
// this property.
Ro<bool> HasNoAds(const std::shared_ptr<PlayerProfile>& profile);
Rw<bool> RateUsUsed(const std::shared_ptr<PlayerProfile>& profile);
Rw<int> RateUsShowCount(const std::shared_ptr<PlayerProfile>& profile);
Rw<int> RateUsLastShowLevel(const std::shared_ptr<PlayerProfile>& profile);
Rw<bool> LoseAlarmShown(const std::shared_ptr<PlayerProfile>& profile);
Rw<int> LeagueRunsCount(const std::shared_ptr<PlayerProfile>& profile);
Rw<std::optional<std::string>> LeagueSetId(const std::shared_ptr<PlayerProfile>& profile);

// Overloaded on the record type, so a bare nullptr argument would be ambiguous.
Rw<bool> Unlocked(const std::shared_ptr<WeeklyQuests>& weeklyQuests);
Rw<bool> Unlocked(const std::shared_ptr<Streak>& streak);
// Streak::Join turns this true, and Streak::Set turns it back to false when the next event starts.
Ro<bool> Joined(const std::shared_ptr<Streak>& streak);
// Streak::SetProgress changes this value without raising StreakProgressChanged, so that event
// alone does not reveal new progress.
Ro<int> Progress(const std::shared_ptr<Streak>& streak);

} // namespace Client::Runtime::PlayerProfileExtensions
