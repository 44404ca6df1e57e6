#pragma once

#include <memory>
#include <vector>

#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Interfaces/IWinnersWheelConfigurations.h"

namespace Client::Runtime {

// The wheel tier in force, from the provider's configuration read at every call; keeps no
// state and changes nothing.
// - Counted pass, S = TotalSpinsCount: the tiers in order, those with EventMaxRuns -1 skipped,
//   each adding EventMaxRuns (when >= 2) or EventMinRuns to a running sum; the first tier with
//   S < sum is in force.
// - Otherwise the last tier (any EventMaxRuns) with StartLevelMin <= LevelStartedAt.
// - No tier qualifies: the first listed, with a logged error; no tiers: null, logged.
// As the payout's IWinnersWheelConfigurations: CurrentConfiguration is Execute, RewardList
// the provider's tiers.
class GetWinnersWheelCurrentConfigurationCommand final : public IWinnersWheelConfigurations {
public:
    explicit GetWinnersWheelCurrentConfigurationCommand(std::shared_ptr<WinnersWheelConfigurationProvider> provider)
        : m_provider(std::move(provider)) {}

    std::shared_ptr<const WinnersWheelLevelConfig> Execute(const PlayerProfile& profile) const;

    // The position of the tier in force among `tiers`; -1 when none qualifies.
    static int Pick(const std::vector<WinnersWheelLevelConfig>& tiers, int totalSpins, int levelStartedAt) noexcept;

    std::shared_ptr<const WinnersWheelLevelConfig> CurrentConfiguration(const PlayerProfile& profile) override { return Execute(profile); }
    std::vector<WinnersWheelLevelConfig> RewardList() override;

private:
    std::shared_ptr<WinnersWheelConfigurationProvider> m_provider;
};

} // namespace Client::Runtime
