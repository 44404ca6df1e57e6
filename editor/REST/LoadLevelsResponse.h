#pragma once

#include <vector>

#include "editor/REST/LoadedLevelModel.h"
#include "engine/Json/JsonFields.h"

namespace Client::LevelEditor {

// The layouts of a bank, in the order the service sent them.
struct LoadLevelsResponse {
    std::vector<LoadedLevelModel> Levels;
};
HEX_JSON_FIELDS(LoadLevelsResponse, (Levels, "data"));

} // namespace Client::LevelEditor
