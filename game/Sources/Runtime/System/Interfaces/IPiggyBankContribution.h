#pragma once

#include <string>

namespace Client::Runtime {

// The piggy bank's share of a won level, as the level's payout hands it over.
class IPiggyBankContribution {
public:
    virtual ~IPiggyBankContribution() = default;
    virtual void ContributeToPiggyBank(const std::string& trigger, int amount) = 0;
};

} // namespace Client::Runtime
