#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Enum.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/System/Interfaces/ILeagueScore.h"
#include "game/Sources/Runtime/System/Interfaces/IPiggyBankContribution.h"
#include "game/Sources/Runtime/System/Interfaces/IWinnersWheelConfigurations.h"
#include "game/Sources/Runtime/System/State/WinnersWheelStates.h"

namespace Client::Runtime {

class PlayerProfile;

// What the level-won popup and the payouts ask of other features, bound by the game-field
// scene. The league's score (ILeagueScore) and the piggy bank's share
// (IPiggyBankContribution) come from the application context. A call that cannot do its
// work throws.

// The payout of a won level, bound per game mode. Synchronous.
class IUpdateProgressCommand {
public:
    virtual ~IUpdateProgressCommand() = default;
    // multiplied: the reward was multiplied by a rewarded video (MultiplyLevelWinState).
    virtual void Execute(bool multiplied) = 0;
};

// Where the join-race notice is shown from.
HEX_ENUM(JoinRaceDisplaySource, int, (LevelStart, 0), (WinScreen, 1));

// The race's notices on the level-won popup.
class IRaceNotices {
public:
    virtual ~IRaceNotices() = default;
    // Shows the join-race notice when the race rules allow it; ends when it has been dealt with.
    virtual Engine::Task<> ShowJoinRaceNoticeAsync(JoinRaceDisplaySource source) = 0;
    // Starts the race standings without waiting for them.
    virtual void StartRaceLeaderboard() = 0;
};

} // namespace Client::Runtime
