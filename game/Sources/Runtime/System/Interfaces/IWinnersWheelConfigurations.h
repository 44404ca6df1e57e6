#pragma once

#include <memory>
#include <vector>

#include "game/Sources/Runtime/Configuration/Features/WinnersWheelConfiguration.h"

namespace Client::Runtime {

class PlayerProfile;

// The winners wheel's tiers, as the level payout asks for them (bound by the wheel's feature
// installer in the application context).
class IWinnersWheelConfigurations {
public:
    virtual ~IWinnersWheelConfigurations() = default;
    // The tier in force for the profile; null when the configuration lists none.
    virtual std::shared_ptr<const WinnersWheelLevelConfig> CurrentConfiguration(const PlayerProfile& profile) = 0;
    // Every tier of the configuration, in its order.
    virtual std::vector<WinnersWheelLevelConfig> RewardList() = 0;
};

} // namespace Client::Runtime
