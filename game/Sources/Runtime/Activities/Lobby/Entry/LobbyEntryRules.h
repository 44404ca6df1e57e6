#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/Sources/Runtime/System/State/LevelExitSource.h"

namespace Client::Runtime {

class AnyLevelWasPassedState;
class AvatarsCollection;
class PlayerProfile;
struct GameConfiguration;
struct RaceConfiguration;

namespace LobbyEntryRules {

// The "source" of the lobby's Screen_Shown: "Game_Start" for the run's first lobby (no visit
// counted yet), else the exit source's text ("" for a value the table does not name).
std::string EnterSource(int lobbyVisits, LevelExitSource exitSource);

// What AnyUnlockAvailable reads. The unlock levels and the race configuration are the ones
// given here (read when the condition is made); profile and state are read at each check.
struct UnlockInputs {
    std::shared_ptr<const GameConfiguration> game;
    std::shared_ptr<const RaceConfiguration> activeRace;
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<AnyLevelWasPassedState> anyLevelWasPassed;
    std::shared_ptr<AvatarsCollection> avatars;
};

// True while a lobby feature waits to be introduced: an avatar to unlock, the name change, the
// weekly quests, the league, the win streak or the race (checked in that order). Without a
// game configuration or a profile, false.
std::function<bool()> AnyUnlockAvailable(UnlockInputs inputs);

} // namespace LobbyEntryRules
} // namespace Client::Runtime
