/*
 * Writes each contribution as one string to the call log; trigger "win" with 5 gives
 * "ContributeToPiggyBank:win:5".
 */
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonStandIns.h"


namespace Client::Runtime {

void PiggyBankContributionStandIn::ContributeToPiggyBank(const std::string& trigger, int amount) {
    std::string call = "ContributeToPiggyBank:";
    call.append(trigger).append(":").append(std::to_string(amount));
    Record(std::move(call));
}

} // namespace Client::Runtime
