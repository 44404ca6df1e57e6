/*
 * Resolves editor paths against the current application's persistent-data folder, looked up on
 * each call; an absolute argument to FullPath replaces that folder.
 */
#include "editor/Level/LevelEditorConst.h"

#include "engine/App/Application.h"

namespace Client::LevelEditor::LevelEditorConst {

const std::filesystem::path& DataPath() { return Engine::Application::Current().PersistentDataPath(); }

std::filesystem::path FullPath(std::string_view relative) { return DataPath() / std::filesystem::path(relative); }

} // namespace Client::LevelEditor::LevelEditorConst
