#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"

namespace Client::Runtime {

// One cell of a level as its cell string describes it. Which lock the cell view
// shows is decided there, in the order score, score percent, score table, moves,
// rewarded video, wood planks, nest, brown nest, pepper bombs.
struct CellConfiguration {
    std::optional<std::array<int, 2>> Position; // [X, Y]
    std::optional<ChipArray> Preset;             // bottom chip first; absent is not the same as empty
    int ScoreToUnlock = 0;
    int ScorePercentToUnlock = 0;
    std::optional<std::string> ScoreTableToUnlock;
    int MovesToUnlock = 0;
    bool RVToUnlock = false;
    int WoodPlanks = 0;
    int PepperBombs = 0;
    bool IsChickenOccupies = false;
    bool IsChickenBrownOccupies = false;

    CellConfiguration() = default;
    CellConfiguration(std::optional<std::array<int, 2>> position, std::optional<ChipArray> preset, int scoreToUnlock,
                      int scorePercentToUnlock, std::optional<std::string> scoreTableToUnlock, int movesToUnlock,
                      bool rvToUnlock, int woodPlanks, bool isChickenOccupies, bool isChickenBrownOccupies,
                      int pepperBombs);

    // The position as coordinates; InvalidOperationError when the cell has none.
    FieldCoordinates Coordinates() const;

    friend bool operator==(const CellConfiguration&, const CellConfiguration&) = default;

    // The score at which a percentage-locked cell opens: percent / 100 * target in
    // single precision, truncated, rounded down to a multiple of 5, at least 10.
    static int UnlockScorePercentToScore(const CellConfiguration& cellConfig, int targetScore);
    // (score / 5) * 5, or 10 when score / 5 is below 3.
    static int RoundScorePercent(int score);
};

} // namespace Client::Runtime
