#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"

namespace Client::Runtime::LevelPreview {

// One board cell as it appears on screen: the projected centre of its top chip (pixels,
// origin at the top-left of the frame) and that chip's colour, or the cell's own when empty.
struct CellMark {
    FieldCoordinates cell;
    int x = 0, y = 0;
    std::string symbol; // the top chip's symbol; empty for an empty cell
    std::uint8_t r = 0, g = 0, b = 0;
};

struct Preview {
    GameFieldBoard board;
    std::shared_ptr<LevelConfiguration> level;
};

// Level `id` of the levels file at `path` ({"Levels": [...]}); none with `error` set when the
// file can't be read or holds no such level with a field.
// The level as the game plays it: the gem symbols of its gem targets among its colours and
// every setting it leaves open (block size, rewards, play-on cost, ...) from the generic level
// settings (the built-in "GenericLevelConfiguration").
std::shared_ptr<LevelConfiguration> AsPlayed(const LevelConfiguration& level);

std::shared_ptr<LevelConfiguration> FindLevel(const std::string& path, const std::string& id, std::string& error);

// Opens the scene "GameField" with the board of level `id` of the levels file at `path`
// ({"Levels": [...]}) built in it and the board camera fitted to it. Returns none with
// `error` set when the file can't be read or holds no such level.
std::unique_ptr<Preview> Open(const std::string& path, const std::string& id, std::string& error);

// Where each cell's top chip is drawn for the current screen size.
std::vector<CellMark> Marks(const Preview& preview);

} // namespace Client::Runtime::LevelPreview
