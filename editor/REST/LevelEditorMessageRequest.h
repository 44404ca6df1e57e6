#pragma once

#include <string>

#include "engine/Net/Http/HttpMessages.h"

namespace Client::LevelEditor {

// Base of the level-layout service's requests: the service knows the caller by these two
// members alone (no signature, no authorisation header). The sending command overwrites both.
struct LevelEditorMessageRequest : Engine::RequestMessage {
    std::string AppId;     // "app_id"
    std::string UserToken; // "user_token"; the logged copies hide it
};

} // namespace Client::LevelEditor
