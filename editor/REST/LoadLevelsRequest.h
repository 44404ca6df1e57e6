#pragma once

#include "editor/REST/LevelEditorMessageRequest.h"
#include "engine/Json/JsonFields.h"

namespace Client::LevelEditor {

// Lists the layouts of one bank (GET: the members travel as the query).
struct LoadLevelsRequest : LevelEditorMessageRequest {
    int BankId = 0;
};
HEX_JSON_FIELDS(LoadLevelsRequest, (AppId, "app_id"), (UserToken, "user_token"), (BankId, "bank_id"));

} // namespace Client::LevelEditor
