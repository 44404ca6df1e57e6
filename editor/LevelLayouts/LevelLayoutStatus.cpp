/*
 * Turns the answer to an upload or replace request into the one line of text and the failed flag
 * that a row shows, and prepares the layout such a request carries. The answer is tested case by
 * case and the first match decides the text, so the order of the tests matters. One shared test
 * for field errors guards the nested optional record before it is dereferenced.
 */
#include "editor/LevelLayouts/LevelLayoutStatus.h"

#include <fmt/format.h>

#include "editor/GameServer/PatchLevelOnGameServerCommand.h"

namespace Client::LevelEditor {

namespace {

// `item` with each CR LF, LF or CR as one blank, then a blank.
void AppendItem(std::string& line, const std::string& item) {
    for (std::size_t i = 0; i < item.size(); ++i) {
        const char c = item[i];
        if (c == '\r') {
            // Skipping the LF here keeps the next pass from adding a second blank: "a\r\nb"
            // becomes "a b ", the last blank being the one after the item.
            if (i + 1 < item.size() && item[i + 1] == '\n') ++i;
            line += ' ';
        } else if (c == '\n') {
            line += ' ';
        } else {
            line += c;
        }
    }
    line += ' ';
}

bool HasErrors(const LevelEditorErrorResponse& record) {
    return record.MetaData && record.MetaData->Errors && !record.MetaData->Errors->empty();
}

// The replace command's own refusal: nothing was sent as no listed layout had the name.
bool IsHeldBackReplace(const LevelLayoutResponse<UploadLevelResponse>& answer) {
    // An HTTP reply has a non-zero code, so a server's own error on the name field is not taken
    // for the local refusal.
    if (answer.httpStatusCode != 0 || !answer.errorData || !HasErrors(*answer.errorData)) return false;
    const LevelEditorFieldErrors& errors = *answer.errorData->MetaData->Errors;
    if (errors.Fields.size() != 1) return false;
    const auto& [field, messages] = errors.Fields.front();
    return field == "name" && messages.size() == 1 && messages.front() == PatchLevelOnGameServerCommand::NoLayoutMessage;
}

} // namespace

std::string LevelLayoutStatus::ErrorLine(const LevelEditorErrorResponse& errors) {
    std::string line;
    if (!HasErrors(errors)) return line;
    for (const auto& [field, messages] : *errors.MetaData->Errors) {
        AppendItem(line, field);
        for (const std::string& message : messages) AppendItem(line, message);
    }
    return line;
}

LevelLayoutStatus LevelLayoutStatus::Of(const LevelLayoutResponse<UploadLevelResponse>& answer,
                                        const std::string& successText, const std::string& name) {
    if (answer.data) return {successText, false};
    // Has to come before the general field-error case, which would print the same record as "name
    // " and the raw message.
    if (IsHeldBackReplace(answer)) return {fmt::format("No layout named '{}' in the listed bank", name), true};
    if (answer.errorData) {
        if (HasErrors(*answer.errorData)) return {ErrorLine(*answer.errorData), true};
        return {fmt::format("Refused (HTTP {})", answer.httpStatusCode), true};
    }
    if (answer.httpStatusCode > 0) return {fmt::format("Request failed (HTTP {})", answer.httpStatusCode), true};
    return {"Request failed (no connection)", true};
}

Runtime::LevelLayoutConfig PrepareLevelLayoutConfig(const Runtime::LevelConfiguration& level) {
    Runtime::LevelLayoutConfig layout(level);
    // Cleared before LocalLevelView hashes the layout, so the new hash cannot depend on an earlier
    // one.
    layout.ContentHash = std::nullopt;
    layout.BankId = 0;
    return layout;
}

} // namespace Client::LevelEditor
