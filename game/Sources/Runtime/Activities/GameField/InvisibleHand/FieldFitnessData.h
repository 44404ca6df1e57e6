#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/ReadonlyFieldModel.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"

namespace Client::Runtime {

using ColorWeights = OrderedMap<Chip, float>;

// How the board stands for the hand: the fitness of every scored cell for each
// colour (a scored cell is present even with an empty map), the totals per colour,
// and the colours the hand may use now with their draw weights (in the level's
// colour order).
struct FieldFitnessData {
    OrderedMap<FieldCoordinates, ColorWeights> CellsFitnessByColor;
    ColorWeights ColorsFitness;
    ColorWeights AvailableColorsWeights;
};

// The input of every hand algorithm and stack generator: the fitness, and the board
// it was computed on (read once per hand, so every part of the hand sees one board).
struct InvisibleHandInput {
    Runtime::FieldFitnessData FieldFitnessData;
    std::shared_ptr<const ReadonlyFieldModel> FieldModel;
};

} // namespace Client::Runtime
