/*
 * Flattens the per-field messages of a refused request into one text: a field "name" with two
 * messages becomes a new line holding name : "too long" "taken".
 */
#include "editor/REST/LevelEditorErrorResponse.h"

namespace Client::LevelEditor {

std::optional<std::string> LevelEditorErrorResponse::GetMetaErrors() const {
    // Tested from left to right, so neither optional is read while unset.
    if (!MetaData || !MetaData->Errors || MetaData->Errors->empty()) return std::nullopt;
    std::string text;
    for (const auto& [field, messages] : *MetaData->Errors) {
        text.append("\n").append(field).append(" :");
        for (const std::string& message : messages) text.append(" \"").append(message).append("\"");
    }
    return text;
}

} // namespace Client::LevelEditor
