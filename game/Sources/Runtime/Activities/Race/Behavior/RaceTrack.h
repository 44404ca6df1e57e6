#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"

namespace Client::Runtime {

class RaceScreenView;
class RacerView;
struct StageConfiguration;

// The race track's geometry and its lanes, shared by the race screen's trees.
namespace RaceTrack {

// World units of one step: (y of TrackEnd - y of TrackStart) / WinCompleteLevels. Without a
// stage, or with WinCompleteLevels of 0 or less, the step is 0 (logged): the cars stay at
// the start.
float Step(const RaceScreenView& view, const StageConfiguration* stage);

struct Lane {
    Engine::Ref<RacerView> view;
    std::shared_ptr<RacerData> racer;
};
// The lanes with their racers in the stage's order: lane i shows the racer of key i. Racers whose
// key has no lane are left out, logged in one line.
std::vector<Lane> Lanes(const RaceScreenView& view, const RaceStage& stage);

} // namespace RaceTrack

} // namespace Client::Runtime
