#pragma once

#include <string>

#include "engine/Json/JsonFields.h"

namespace Client::LevelEditor {

// One layout as the service lists it; Id is the last path segment of its replace.
struct LoadedLevelModel {
    int Id = 0;
    std::string Name;
    int Position = 0;
    bool ValidForUse = false;
    int BankId = 0;
};
HEX_JSON_FIELDS(LoadedLevelModel, (Id, "id"), (Name, "name"), (Position, "position"), (ValidForUse, "valid_for_use"),
                (BankId, "bank_id"));

} // namespace Client::LevelEditor
