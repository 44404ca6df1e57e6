#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"

namespace Client::Runtime {

// The race stage the screen shows, read once: the configuration in force (null when it
// offers no stage), the stage configuration it plays (RaceStageChoice::Current), the race
// record and its running stage (null without one).
struct RaceStageInForce {
    std::shared_ptr<const RaceConfiguration> configuration;
    const StageConfiguration* stageConfiguration = nullptr; // into `configuration`
    std::shared_ptr<RaceData> race;
    std::shared_ptr<RaceStage> stage;

    static RaceStageInForce Read(RaceConfigurationProvider& provider, const PlayerProfile& profile);

    // Some racer of `stage` shows less (or more) progress than it has; read at every call.
    bool AnyRacerMoved() const;
    bool StageFinished() const { return race && race->StageFinished; }
    // The key of the stage's first racer marked IsPlayer; -1 without one.
    static int PlayerKey(const RaceStage* stage);
    // The 0-based index of the player's key in WinnersIds; -1 when the player has not finished.
    static int PlayerPlace(const RaceStage* stage);
};

} // namespace Client::Runtime
