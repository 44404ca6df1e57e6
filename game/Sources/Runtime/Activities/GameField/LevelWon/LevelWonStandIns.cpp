#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonStandIns.h"


namespace Client::Runtime {

void PiggyBankContributionStandIn::ContributeToPiggyBank(const std::string& trigger, int amount) {
    std::string call = "ContributeToPiggyBank:";
    call.append(trigger).append(":").append(std::to_string(amount));
    Record(std::move(call));
}

Engine::Task<> RaceNoticesStandIn::ShowJoinRaceNoticeAsync(JoinRaceDisplaySource source) {
    std::string call = "JoinRaceNotice:";
    call.append(Engine::Enum::Name(source));
    Record(std::move(call));
    return Engine::Task<>::CompletedTask();
}

} // namespace Client::Runtime
