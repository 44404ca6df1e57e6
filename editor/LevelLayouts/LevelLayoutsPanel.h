#pragma once

#include "editor/LevelLayouts/GameServerView.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

class EditorLevelConfigurationService;

namespace LevelLayoutsPanel {

inline constexpr const char* OpenCaption = "Layouts";
inline constexpr const char* CloseCaption = "Close";
inline constexpr const char* LoadRemoteCaption = "Load bank";
inline constexpr const char* UploadSelectedCaption = "Upload selected";
inline constexpr const char* BankIdLabel = "Bank";
inline constexpr const char* SearchLabel = "Search";
inline constexpr const char* SelectAllLabel = "Select all";
inline constexpr const char* UploadCaption = "Upload";
inline constexpr const char* PatchCaption = "Replace";
inline constexpr float LocalRowHeight = 60;
inline constexpr float RemoteRowHeight = 34;

// The level-layout panel: its open button in `buttons` (a toolbar row) over the fractions
// `minX`..`maxX`; the hidden panel over the board's part of the window on an overlay canvas
// of its own, above the editor's panel and below its dialogs: the bank id, "Load bank",
// "Upload selected", "Close", the search, "Select all", and the scrolled journey levels
// beside the bank's layouts. The view and its three commands sit on a "LevelLayouts" object
// under `host`; the commands send to the built-in game-server configuration's server with the
// user token of the environment.
GameServerView& Build(Engine::GameObject& host, Engine::GameObject& buttons, float minX, float maxX,
                      Engine::Ref<EditorLevelConfigurationService> levels);

} // namespace LevelLayoutsPanel

} // namespace Client::LevelEditor
