#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/FieldFitnessData.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"

// The texts of the level information overlay. Numbers are written in the invariant form.
namespace Client::Cheats::LevelDebugInfoTexts {

// "Id: {id}, IH: {hand key}, hard: True|False", then ", DC id: {id}" when a daily-challenge
// configuration id is given (the level is played in the daily challenge). A missing id or key
// is written empty.
std::string LevelInfo(const Runtime::LevelConfiguration& level, const std::optional<std::string>& dailyChallengeId);

// The chips (bottom first) as runs from the top down: "{chip} {length}" per run of equal chips,
// runs separated by "\n". Empty for no chips.
std::string StackRuns(const Runtime::ChipArray& chips);

// The sum of one cell's fitness over all colours.
std::string CellFitness(const Runtime::ColorWeights& fitness);

// "Colors fitness:\n" and "{chip}: {fitness}\n" per colour in the map's order.
std::string ColorsFitness(const Runtime::ColorWeights& colors);

// "Moves info:\n" and the notes joined by "\n".
std::string MovesInfo(const std::vector<std::string>& notes);

} // namespace Client::Cheats::LevelDebugInfoTexts
