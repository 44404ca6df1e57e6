#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/LevelLayoutConfig.h"

namespace Client::Runtime {

// The written form of the levels file: {"Levels": [layout, ...]}.
struct LevelsLayoutConfig final {
    std::vector<LevelLayoutConfig> Levels;
};

void to_json(nlohmann::ordered_json& json, const LevelsLayoutConfig& levels);
// A missing or null "Levels" reads as no levels; FormatError for a non-object or a level
// that can't be read.
void from_json(const nlohmann::ordered_json& json, LevelsLayoutConfig& levels);

} // namespace Client::Runtime
