#pragma once

#include "editor/Upload/UploadLevelView.h"
#include "engine/Scenes/GameObject.h"

namespace Client::LevelEditor {

class EditorGameFieldView;
class EditorLevelView;

namespace UploadLevelPanel {

inline constexpr const char* BankIdLabel = "Bank id";
inline constexpr const char* UploadCaption = "Upload";

// The upload's parts: in `toolbar` (a row of the editor's panel) the "Bank id" label, its
// input and the "Upload" button; on `dialogs` (the dialogs canvas) the hidden message panel
// with its "OK"; on `host` the view and the upload command, which sends to the built-in
// game-server configuration's server with the user token of the environment.
UploadLevelView& Build(Engine::GameObject& host, Engine::GameObject& toolbar, Engine::Transform& dialogs,
                       Engine::Ref<EditorLevelView> level, Engine::Ref<EditorGameFieldView> board);

} // namespace UploadLevelPanel

} // namespace Client::LevelEditor
