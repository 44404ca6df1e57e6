#pragma once

#include <string>

#include "editor/GameServer/LevelLayoutService.h"
#include "editor/REST/UploadLevelResponse.h"
#include "engine/Math/Color.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelLayoutConfig.h"

namespace Client::LevelEditor {

// What a row's status text says of an answer, and in which colour.
struct LevelLayoutStatus {
    static constexpr Engine::Color Success{1, 1, 1, 1};
    static constexpr Engine::Color Error{1, 0, 0, 1};

    std::string Text;
    bool Failed = false;

    Engine::Color Colour() const noexcept { return Failed ? Error : Success; }

    // `successText` in white when the answer carries data. Otherwise red: the refused fields
    // and their messages on one line (every item followed by a blank, line breaks as blanks);
    // "No layout named '<name>' in the listed bank" for a replace the command held back; for
    // an error record without errors "Refused (HTTP <code>)"; without any record "Request
    // failed (HTTP <code>)" or "Request failed (no connection)".
    static LevelLayoutStatus Of(const LevelLayoutResponse<UploadLevelResponse>& answer, const std::string& successText,
                                const std::string& name);
    // The refused fields of `errors` as one line; empty without errors.
    static std::string ErrorLine(const LevelEditorErrorResponse& errors);
};

// The layout an upload or a replace sends for a saved level: its members as stored (an
// override it does not set stays unset), no ContentHash and BankId 0.
Runtime::LevelLayoutConfig PrepareLevelLayoutConfig(const Runtime::LevelConfiguration& level);

} // namespace Client::LevelEditor
