#include "game/Sources/Runtime/Activities/Race/Behavior/RaceStageInForce.h"

#include "game/Sources/Runtime/Configuration/Features/Competitions/RaceStageChoice.h"

namespace Client::Runtime {

RaceStageInForce RaceStageInForce::Read(RaceConfigurationProvider& provider, const PlayerProfile& profile) {
    RaceStageInForce read;
    const auto configuration = provider.ActiveConfiguration();
    if (RaceStageChoice::Offered(configuration.get())) read.configuration = configuration;
    read.race = profile.RaceData;
    if (read.race) {
        read.stageConfiguration = RaceStageChoice::Current(read.configuration.get(), *read.race);
        read.stage = read.race->CurrentRaceStage;
    }
    return read;
}

bool RaceStageInForce::AnyRacerMoved() const {
    if (!stage) return false;
    for (const auto& [key, racer] : stage->Racers)
        if (racer && racer->CurrentRacePosition != racer->PreviousRacePosition) return true;
    return false;
}

} // namespace Client::Runtime
