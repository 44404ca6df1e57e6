/*
 * Builds small solver boards from lists of cells, reads a cell's chips back as UTF-8 text, and
 * supplies settings in which a chip scores one point.
 */
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"

namespace Client::Runtime::Testing {

// One cell of a hand-built board.
struct CellSpec {
    int X = 0;
    int Y = 0;
    std::string_view Chips;
    int Wood = 0;
    int Pepper = 0;
    bool Chicken = false;
    bool ChickenBrown = false;
    int Moves = 0;
    int Score = 0;
    bool Rv = false;
    bool Hard = false;
};

inline FieldModel Board(std::initializer_list<CellSpec> cells) {
    FieldModel board;
    // The Wood value fills two neighbouring constructor arguments of the cell, so a spec with Wood
    // = 2 passes 2 for both and cannot make them differ. Fields left out of a spec keep their
    // defaults: no chips, zero counts, false flags.
    for (const auto& c : cells)
        board.Add({c.X, c.Y}, CellModel(c.Moves, c.Score, c.Hard, c.Chicken, c.ChickenBrown, c.Wood, c.Wood, c.Pepper,
                                        ChipText::FromUtf8(c.Chips), c.Rv));
    return board;
}

inline std::string ChipsAt(const FieldModel& board, int x, int y) {
    return ChipText::ToUtf8(board.FieldCells().At({x, y}).Chips);
}

// Block size 3 by default, one point per chip, the default weights, no targets.
inline FieldChangesSolverSettings Settings(int blockSize = 3) {
    FieldChangesSolverSettings s;
    s.MaxBlockSize = blockSize;
    s.ScorePerChip = 1;
    return s;
}

} // namespace Client::Runtime::Testing
