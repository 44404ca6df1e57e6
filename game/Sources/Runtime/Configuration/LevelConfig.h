#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelLayoutConfig.h"

namespace Client::Runtime {

// One line of a remote level pack: the entry's identity and flags, and the level body
// under "data". A new line has an empty layout.
struct LevelConfig final {
    std::optional<std::string> Id;          // "id": the pack entry
    int BankId = 0;                         // "bank_id"
    std::optional<std::string> Name;        // "name"
    std::optional<std::string> ContentHash; // "content_hash"
    bool IsValid = false;                   // "valid_for_use"
    int Position = 0;                       // "position"
    LevelLayoutConfig LayoutConfig;         // "data"

    // The level record of the line: Id from the body, BankId and ContentHash from the
    // line, everything else (optional settings with their presence) from the body.
    LevelConfiguration ToLevelConfiguration() const&;
    // The same, moving the layout's members out of this line.
    LevelConfiguration ToLevelConfiguration() &&;
};

void to_json(nlohmann::ordered_json& json, const LevelConfig& line);
// Keys match without regard to case; wrong types are logged and defaulted; a missing or
// null "data" keeps the empty layout. FormatError for a non-object or a body that can't
// be read (see LevelLayoutConfig).
void from_json(const nlohmann::ordered_json& json, LevelConfig& line);

} // namespace Client::Runtime
