#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"

namespace Client::Runtime::SolverDocument {

// Bounds on what one document may ask for; the search's recursion grows with the
// number of chips on the board.
struct Limits {
    std::size_t MaxCells = 1000;
    std::size_t MaxChips = 4000;
};

// What a document describes: the level (with its generic settings applied), the game
// configuration, the board as it stands now, the level counters in the order of the
// target kinds and the turn (drop cells on the board, the awake tile, the flags).
struct Document {
    LevelConfiguration Level;
    GameConfiguration Configuration;
    FieldModel Board;
    TargetArray Counters{};
    FieldChangesTurn Turn;
};

// Reads a document (docs/solver.md) as Solve does: missing keys take defaults, values
// of the wrong type are logged and defaulted, a drop cell that is not on the board is
// logged and left out; Engine::FormatError for a document that describes no board.
Document Read(const nlohmann::ordered_json& input, const Limits& limits = {});

// The text of a document file, or of standard input for "-"; Engine::FormatError naming
// the path when it is a folder or can't be read.
std::string ReadInputFile(const std::string& path);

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
