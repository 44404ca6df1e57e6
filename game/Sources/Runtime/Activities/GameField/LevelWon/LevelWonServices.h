#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Enum.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/System/Interfaces/ILeagueScore.h"
#include "game/Sources/Runtime/System/Interfaces/IWinnersWheelConfigurations.h"
#include "game/Sources/Runtime/System/State/WinnersWheelStates.h"

namespace Client::Runtime {

class PlayerProfile;

// What the level-won popup and the payouts ask of other features. Each is bound by the
// game-field scene; until a feature exists its stand-in records the calls
// (LevelWonStandIns.h). The league's score (ILeagueScore) comes from the application
// context. A call that cannot do its work throws.

// The payout of a won level, bound per game mode. Synchronous.
class IUpdateProgressCommand {
public:
    virtual ~IUpdateProgressCommand() = default;
    // multiplied: the reward was multiplied by a rewarded video (MultiplyLevelWinState).
    virtual void Execute(bool multiplied) = 0;
};

// The piggy bank's share of a win.
class IPiggyBankContribution {
public:
    virtual ~IPiggyBankContribution() = default;
    virtual void ContributeToPiggyBank(const std::string& trigger, int amount) = 0;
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
