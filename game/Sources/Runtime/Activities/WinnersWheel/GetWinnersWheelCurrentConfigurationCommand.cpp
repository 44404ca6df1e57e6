/*
 * Chooses the wheel tier for a player by spins made, then by starting level, and hands it out as a
 * pointer that keeps the whole configuration alive. Execute reads the configuration and the
 * profile afresh and leaves the choice to Pick, which works on plain numbers.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/GetWinnersWheelCurrentConfigurationCommand.h"

#include "engine/Core/Log.h"

namespace Client::Runtime {

int GetWinnersWheelCurrentConfigurationCommand::Pick(const std::vector<WinnersWheelLevelConfig>& tiers, int totalSpins,
                                                    int levelStartedAt) noexcept {
    // Tiers adding 3 and 5 cover spins 0 to 2 and 3 to 7; from 8 on the level decides. The sum is
    // wider than int so that large run counts do not overflow.
    long long sum = 0;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const WinnersWheelLevelConfig& tier = tiers[i];
        if (tier.EventMaxRuns == -1) continue;
        sum += tier.EventMaxRuns >= 2 ? tier.EventMaxRuns : tier.EventMinRuns;
        if (totalSpins < sum) return static_cast<int>(i);
    }
    // No early exit: the last match wins, so the order of the list matters.
    int found = -1;
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i].StartLevelMin <= levelStartedAt) found = static_cast<int>(i);
    return found;
}

std::shared_ptr<const WinnersWheelLevelConfig> GetWinnersWheelCurrentConfigurationCommand::Execute(const PlayerProfile& profile) const {
    const auto configuration = m_provider ? m_provider->Configuration() : nullptr;
    if (!configuration || configuration->WinnerWheelRewards.empty()) {
        Engine::Log::Error("Winners wheel: the configuration lists no tier");
        return nullptr;
    }
    const auto& tiers = configuration->WinnerWheelRewards;
    const auto& data = profile.WinnersWheelData();
    int index = data ? Pick(tiers, data->TotalSpinsCount, data->LevelStartedAt) : Pick(tiers, 0, 0);
    if (index < 0) {
        Engine::Log::Error("Winners wheel: no tier for {} spins from level {}; the first is taken", data ? data->TotalSpinsCount : 0,
                           data ? data->LevelStartedAt : 0);
        // Valid because an empty list has returned above.
        index = 0;
    }
    // Shares the configuration's lifetime; nothing is copied.
    return std::shared_ptr<const WinnersWheelLevelConfig>(configuration, &tiers[static_cast<std::size_t>(index)]);
}

std::vector<WinnersWheelLevelConfig> GetWinnersWheelCurrentConfigurationCommand::RewardList() {
    const auto configuration = m_provider ? m_provider->Configuration() : nullptr;
    return configuration ? configuration->WinnerWheelRewards : std::vector<WinnersWheelLevelConfig>{};
}

} // namespace Client::Runtime
