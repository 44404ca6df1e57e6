#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"

namespace Client::Runtime {

class CalculateBetaDistributionCommand;
class PlayerProfile;
class RaceBotsPromotionCommand;

// Applies every race check period due to the bots of the current stage
// (BotProgress::PeriodsDue from its StartTime over its StageDuration and the stage
// configuration's BotsCheckPeriod), with CalculateSpeedUp, and adds the periods applied to
// RaceBotsUpdateCount. Without a stage or its configuration nothing changes (logged).
class RaceBotsCheckupCommand {
public:
    RaceBotsCheckupCommand(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<RaceConfigurationProvider> configuration,
                           std::shared_ptr<CalculateBetaDistributionCommand> beta, std::shared_ptr<RaceBotsPromotionCommand> promotion)
        : m_profile(std::move(profile)), m_configuration(std::move(configuration)), m_beta(std::move(beta)),
          m_promotion(std::move(promotion)) {}

    void Execute();
    // A saved start count is outside input: the repeat rule runs at most this often.
    static constexpr int MaxRepeatSteps = 1000;

    // BotsSpeedUp, then StageStartsCount - 1 times (at most MaxRepeatSteps) s =
    // BotsSpeedUpRepeatAdd + s x BotsSpeedUpRepeatMultiplier (single precision).
    float CalculateSpeedUp(const StageConfiguration& stage) const;

private:
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<RaceConfigurationProvider> m_configuration;
    std::shared_ptr<CalculateBetaDistributionCommand> m_beta;
    std::shared_ptr<RaceBotsPromotionCommand> m_promotion;
};

} // namespace Client::Runtime
