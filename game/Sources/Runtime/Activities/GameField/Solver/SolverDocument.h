#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"

namespace Client::Runtime::SolverDocument {

// Bounds on what one document may ask for; the search's recursion grows with the
// number of chips on the board.
struct Limits {
    std::size_t MaxCells = 1000;
    std::size_t MaxChips = 4000;
};

// The board a level record starts, as the game builds it: the presets and each cell's one
// lock (the first that its cell string sets, in the board's order of lock rules); score
// locks hold the score still needed after levelScore. FormatError for a cell without a
// position or two cells at one position.
FieldModel BoardFromLevel(const LevelConfiguration& level, const nlohmann::ordered_json& scoreTable, int levelScore);

// Solves one turn described by a JSON document (docs/solver.md): a level record,
// optional generic settings and game configuration, the cells as they stand now,
// the drop cells, the level counters and the turn flags. Returns the chosen result:
// its steps, totals, the turn states after the solve, the board after the turn and
// the search counts. Missing keys take defaults and values of the wrong type are
// logged and defaulted; Engine::FormatError for a document that describes no board
// (no level or field, a cell string that can't be read, two cells at one position,
// too big a board).
nlohmann::ordered_json Solve(const nlohmann::ordered_json& input, const Limits& limits = {});

// Solve of a document given as text; Engine::FormatError naming the line and column when
// the text is not JSON (or nests deeper than Engine::MaxJsonDepth).
nlohmann::ordered_json SolveText(std::string_view text, const Limits& limits = {});

} // namespace Client::Runtime::SolverDocument
