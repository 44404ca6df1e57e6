#pragma once

#include "editor/Export/ExportLevelsEditorView.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor::ExportLevelsPanel {

inline constexpr const char* OpenCaption = "Export";
inline constexpr const char* Title = "Levels.csv";
inline constexpr const char* ExportCaption = "Export CSV";
inline constexpr const char* CloseCaption = "Close";

// The export's parts: the "Export" open button over the right part of `buttons` (the row of
// the panels' open buttons); on an overlay canvas of its own, "ExportLevelsPanel", the hidden
// panel in the board's free lower-left corner with its title and the "Export CSV" and "Close"
// buttons; on `host` the export command and the view.
ExportLevelsEditorView& Build(Engine::GameObject& host, Engine::GameObject& buttons);

} // namespace Client::LevelEditor::ExportLevelsPanel
