/*
 * Takes one snapshot of the configuration, the race record and the running stage, and answers
 * questions about a stage's racers. The snapshot shares the record with the profile, so later
 * progress shows through it, while a stage swapped in afterwards does not.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceStageInForce.h"

#include <algorithm>

#include "game/Sources/Runtime/Configuration/Features/Competitions/RaceStageChoice.h"

namespace Client::Runtime {

RaceStageInForce RaceStageInForce::Read(RaceConfigurationProvider& provider, const PlayerProfile& profile) {
    RaceStageInForce read;
    const auto configuration = provider.ActiveConfiguration();
    // A configuration that offers no stage is left out, so Current below gets null in its place.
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

int RaceStageInForce::PlayerKey(const RaceStage* stage) {
    if (stage)
        for (const auto& [key, racer] : stage->Racers)
            if (racer && racer->IsPlayer) return key;
    return -1;
}

int RaceStageInForce::PlayerPlace(const RaceStage* stage) {
    const int key = PlayerKey(stage);
    if (!stage || key < 0) return -1;
    // The place is the order of finishing: WinnersIds {3, 0} with player key 0 gives 1.
    const auto found = std::find(stage->WinnersIds.begin(), stage->WinnersIds.end(), key);
    return found == stage->WinnersIds.end() ? -1 : static_cast<int>(found - stage->WinnersIds.begin());
}

} // namespace Client::Runtime
