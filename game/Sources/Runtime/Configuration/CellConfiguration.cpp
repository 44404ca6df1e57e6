/*
 * Builds cell records and works out the scores that open locked cells, with both rounding
 * functions keeping to multiples of 5 and a minimum of 10.
 */
#include "game/Sources/Runtime/Configuration/CellConfiguration.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/Core/Errors.h"

namespace Client::Runtime {

CellConfiguration::CellConfiguration(std::optional<std::array<int, 2>> position, std::optional<ChipArray> preset,
                                     int scoreToUnlock, int scorePercentToUnlock,
                                     std::optional<std::string> scoreTableToUnlock, int movesToUnlock, bool rvToUnlock,
                                     int woodPlanks, bool isChickenOccupies, bool isChickenBrownOccupies,
                                     int pepperBombs)
    : Position(position), Preset(std::move(preset)), ScoreToUnlock(scoreToUnlock),
      ScorePercentToUnlock(scorePercentToUnlock), ScoreTableToUnlock(std::move(scoreTableToUnlock)),
      MovesToUnlock(movesToUnlock), RVToUnlock(rvToUnlock), WoodPlanks(woodPlanks), PepperBombs(pepperBombs),
      IsChickenOccupies(isChickenOccupies), IsChickenBrownOccupies(isChickenBrownOccupies) {}

FieldCoordinates CellConfiguration::Coordinates() const {
    if (!Position) throw Engine::InvalidOperationError("The cell configuration has no position.");
    return FieldCoordinates{(*Position)[0], (*Position)[1]};
}

// For 25 percent of a target of 530, x is 132.5, which truncates to 132 and rounds down to 130.
// For 50 percent of 25 it is 12.5, which ends at 10.
int CellConfiguration::UnlockScorePercentToScore(const CellConfiguration& cellConfig, int targetScore) {
    const float x = static_cast<float>(cellConfig.ScorePercentToUnlock) / 100.0f * static_cast<float>(targetScore);
    // Out-of-range or NaN values clamp instead of overflowing the conversion.
    int truncated = 0;
    // Converting a float outside the int range is undefined behaviour, hence the limits.
    // 2147483520 is the largest float below 2^31; the next one no longer fits an int.
    if (std::isnan(x)) truncated = 0;
    else if (x >= 2147483520.0f) truncated = std::numeric_limits<int>::max();
    else if (x <= -2147483648.0f) truncated = std::numeric_limits<int>::min();
    else truncated = static_cast<int>(x);
    const int rounded = truncated / 5 * 5;
    // Also lifts zero and negative results to 10.
    return rounded <= 10 ? 10 : rounded;
}

// Integer division drops the remainder: 17 gives 3 and so 15, while 14 gives 2 and so 10.
int CellConfiguration::RoundScorePercent(int score) {
    const int n = score / 5;
    return n < 3 ? 10 : n * 5;
}

} // namespace Client::Runtime
