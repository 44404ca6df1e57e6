#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/BotProgress.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"

namespace Client::Runtime {

// The Beta weights of every bot type of the behaviour configuration, in its order: for period
// i of stageCount, the density at x = botsCheckPeriod x (i + 1) / duration (single
// precision); a period ending exactly at the duration weighs 0, a NaN density 0, infinities
// stay. Recomputed at every call. No configuration (logged) gives no types; at most
// BotProgress::MaxPeriods periods are weighed (logged).
class CalculateBetaDistributionCommand {
public:
    explicit CalculateBetaDistributionCommand(std::shared_ptr<IConfigurationProvider<BotsBehaviorConfiguration>> behaviour)
        : m_behaviour(std::move(behaviour)) {}

    BotProgress::Weights Execute(int stageCount, int botsCheckPeriod, int duration) const;

private:
    std::shared_ptr<IConfigurationProvider<BotsBehaviorConfiguration>> m_behaviour;
};

} // namespace Client::Runtime
