#pragma once

#include <string>

#include "editor/REST/LevelEditorMessageRequest.h"
#include "engine/Json/JsonFields.h"
#include "game/Sources/Runtime/Configuration/LevelLayoutConfig.h"

namespace Client::LevelEditor {

// Creates (POST) or replaces (PUT) one layout. The editor sends the level's Id as Name,
// position 0 and valid_for_use true; "data" is the layout as the levels file writes it.
struct UploadLevelRequest : LevelEditorMessageRequest {
    int Position = 0;
    int BankId = 0;
    std::string Name;
    std::string ContentHash; // LevelUploadExtensions::GetHashString(Data)
    Client::Runtime::LevelLayoutConfig Data;
    bool IsValid = true;
};
HEX_JSON_FIELDS(UploadLevelRequest, (AppId, "app_id"), (UserToken, "user_token"), (Position, "position"),
                (BankId, "bank_id"), (Name, "name"), (ContentHash, "content_hash"), (Data, "data"),
                (IsValid, "valid_for_use"));

} // namespace Client::LevelEditor
