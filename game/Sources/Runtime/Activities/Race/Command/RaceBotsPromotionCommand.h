#pragma once

#include <functional>
#include <memory>

#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/BotProgress.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"

namespace Client::Runtime {

class PlayerProfile;

// Applies check periods currentStage .. currentStage + updateTimes - 1 to race bots, in the
// order given (BotProgress::RunChecks and Check against the player's CurrentRacePosition in
// the current stage); each won roll is one step through the race's IncrementRacerPosition.
class RaceBotsPromotionCommand {
public:
    using Racers = OrderedMap<int, std::shared_ptr<RacerData>>;
    using Step = std::function<void(int racerKey)>;

    RaceBotsPromotionCommand(std::shared_ptr<IConfigurationProvider<BotsBehaviorConfiguration>> behaviour,
                             std::shared_ptr<PlayerProfile> profile, Step incrementRacerPosition)
        : m_behaviour(std::move(behaviour)), m_profile(std::move(profile)), m_step(std::move(incrementRacerPosition)) {}

    void Execute(const Racers& bots, const BotProgress::Weights& weights, int currentStage, int updateTimes, float speedUp,
                 int duration) const;

private:
    int PlayerPosition() const;

    std::shared_ptr<IConfigurationProvider<BotsBehaviorConfiguration>> m_behaviour;
    std::shared_ptr<PlayerProfile> m_profile;
    Step m_step;
};

} // namespace Client::Runtime
