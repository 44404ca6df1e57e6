#pragma once

#include <optional>
#include <string>

#include "editor/REST/LevelEditorResponseMetaData.h"
#include "engine/Json/JsonFields.h"

namespace Client::LevelEditor {

// The body of a refused request: {"_meta": {"errors": {...}, "pages": n, "count": n}}.
struct LevelEditorErrorResponse {
    std::optional<LevelEditorResponseMetaData> MetaData;

    // Per refused field, in the service's order: "\n<field> :" then ` "<message>"` for each of
    // its messages. None without meta data or with no (or empty) errors.
    std::optional<std::string> GetMetaErrors() const;
};
HEX_JSON_FIELDS(LevelEditorErrorResponse, (MetaData, "_meta"));

} // namespace Client::LevelEditor
