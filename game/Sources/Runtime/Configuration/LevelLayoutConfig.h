#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/FieldConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/OverrideLevelConfiguration.h"

namespace Client::Runtime {

// A level as a record to edit and write (levels file, level editor, pack lines): the
// members of the level record, every one settable, with the same JSON keys, so either
// record reads the other's text. The targets, hand names and the eight optional settings
// are the inherited members; an absent setting is not written.
// A new record has empty Id and ContentHash, no colours, no field, an empty map of fixed
// hands, zero targets, no hand names and no optional settings.
struct LevelLayoutConfig final : OverrideLevelConfiguration::Values {
    std::optional<std::string> Id = std::string();
    std::optional<std::string> ContentHash = std::string();
    int BankId = 0;
    std::vector<Chip> Colors;
    std::optional<FieldConfiguration> Field;
    std::optional<LevelConfiguration::PredefinedHands> PredefinedHandBRC = LevelConfiguration::PredefinedHands{};

    LevelLayoutConfig() = default;
    // Member by member; each optional setting keeps its presence.
    explicit LevelLayoutConfig(const LevelConfiguration& level);
    explicit LevelLayoutConfig(LevelConfiguration&& level);

    LevelConfiguration ToLevelConfiguration() const&;
    // The same, moving the members (the board above all) out of this record.
    LevelConfiguration ToLevelConfiguration() &&;

    // The base's == would compare the settings only.
    bool operator==(const LevelLayoutConfig&) const = delete;
};

// The level JSON of LevelConfiguration. Reading follows the level record's reader
// (logged defaults, FormatError for a non-object or a cell string that can't be read),
// except that an absent "Id", "ContentHash" or "PredefinedHandBRC" keeps the new
// record's value; a null one gives none.
void to_json(nlohmann::ordered_json& json, const LevelLayoutConfig& layout);
void from_json(const nlohmann::ordered_json& json, LevelLayoutConfig& layout);

} // namespace Client::Runtime
