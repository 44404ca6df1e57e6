#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonStandIns.h"

#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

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

std::vector<WinnersWheelLevelConfig> WinnersWheelConfigurationsStandIn::RewardList() {
    if (!m_provider) return {};
    const auto configuration = m_provider->Configuration();
    return configuration ? configuration->WinnerWheelRewards : std::vector<WinnersWheelLevelConfig>{};
}

std::shared_ptr<const WinnersWheelLevelConfig> WinnersWheelConfigurationsStandIn::CurrentConfiguration(const PlayerProfile& profile) {
    const std::vector<WinnersWheelLevelConfig> wheels = RewardList();
    if (wheels.empty()) return nullptr;
    const int startedAt = profile.WinnersWheelData() ? profile.WinnersWheelData()->LevelStartedAt : 0;
    const WinnersWheelLevelConfig* current = &wheels.front();
    for (const auto& wheel : wheels)
        if (wheel.StartLevelMin <= startedAt) current = &wheel;
    return std::make_shared<const WinnersWheelLevelConfig>(*current);
}

} // namespace Client::Runtime
