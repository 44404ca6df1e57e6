#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/System/Interfaces/IPiggyBankContribution.h"
#include "packages/liveops/LiveOps/LiveOps.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {

class GameConfigurationProvider;
class PiggyBankChangedState;
class PlayerProfile;

// A won level's coins for the piggy bank. Execute(key, amount):
// - below the game configuration's PiggyBankUnlockLevel (the profile's CurrentLevel) nothing
//   happens;
// - else the live-operations trigger `key` goes out with {"amount": amount},
//   PiggyBankData.ContributedAmount becomes amount (a contribution not shown yet is replaced)
//   and PiggyBankChangedState is written true.
// The services are injected unless set; a missing one throws NullReferenceError before
// anything is sent or written.
class ContributeToPiggyBankCommand final : public IPiggyBankContribution {
public:
    static constexpr const char* AmountArgument = "amount";

    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_liveOps;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;
    std::shared_ptr<PiggyBankChangedState> m_piggyBankChangedState;

    void Inject(Engine::DiContainer& container);
    void Execute(const std::string& key, int amount);
    void ContributeToPiggyBank(const std::string& trigger, int amount) override { Execute(trigger, amount); }
};

} // namespace Client::Runtime
