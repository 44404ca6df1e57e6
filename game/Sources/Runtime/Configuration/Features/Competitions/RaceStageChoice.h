#pragma once

#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"

// The stage every race rule and tree plays: the first-time stage until the player has won
// once, else the regular stage at CurrentStageIndex.
// - An index past the list gives the last regular stage; with no regular stage nothing
//   follows the first-time stage. Both are logged once per configuration (and index).
// - A configuration without any stage (an events answer that carried no race event) offers
//   no race: none, logged once per configuration.
namespace Client::Runtime::RaceStageChoice {

bool HasStages(const RaceConfiguration& configuration);
// Null configuration, or no stage to play: null.
const StageConfiguration* Current(const RaceConfiguration* configuration, const RaceData& race);
// The configuration, or null when it offers no stage.
const RaceConfiguration* Offered(const RaceConfiguration* configuration);

} // namespace Client::Runtime::RaceStageChoice
