#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"

namespace Client::Runtime {

// Every level record of a levels file, {"Levels": [level, ...]}; an element may be written
// as a level record or a layout record (the keys are the same). The list is changed in
// place by the chapter-set download; no list at all is not the same as an empty one.
struct LevelsConfiguration final {
    std::optional<std::vector<std::shared_ptr<LevelConfiguration>>> Levels;

    LevelsConfiguration() = default;
    // A new list holding the same level objects, or no list when other has none.
    LevelsConfiguration(const LevelsConfiguration& other) = default;
    LevelsConfiguration& operator=(const LevelsConfiguration&) = default;
    LevelsConfiguration(LevelsConfiguration&&) noexcept = default;
    LevelsConfiguration& operator=(LevelsConfiguration&&) noexcept = default;

    // The levels of a JSON text; none, with an error logged, when the text is not JSON,
    // not an object, or holds a level that can't be read.
    static std::optional<LevelsConfiguration> Create(std::string_view json);
};

void to_json(nlohmann::ordered_json& json, const LevelsConfiguration& levels);
// A missing or null "Levels" reads as no list; null elements are logged and skipped.
// FormatError for a non-object or a level that can't be read.
void from_json(const nlohmann::ordered_json& json, LevelsConfiguration& levels);

} // namespace Client::Runtime
