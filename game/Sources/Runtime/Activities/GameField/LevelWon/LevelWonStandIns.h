#pragma once

#include <string>

#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonServices.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndStandIns.h"

namespace Client::Runtime {

// The level-won service the game field binds until the piggy bank exists. It records its
// calls in order and logs nothing.

// "ContributeToPiggyBank:<trigger>:<amount>".
class PiggyBankContributionStandIn final : public IPiggyBankContribution, public LevelEndCallLog {
public:
    void ContributeToPiggyBank(const std::string& trigger, int amount) override;
};

} // namespace Client::Runtime
