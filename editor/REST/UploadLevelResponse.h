#pragma once

#include "engine/Json/JsonFields.h"

namespace Client::LevelEditor {

// The id of the created or replaced layout; -1 when the answer has no "id".
struct UploadLevelResponse {
    int Id = -1;
};
HEX_JSON_FIELDS(UploadLevelResponse, (Id, "id"));

} // namespace Client::LevelEditor
