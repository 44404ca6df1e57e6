/*
 * Fills the store at start-up from one of two sources: the project file, or the built-in resource
 * when that file gives no level list. The text left in `unreadable` decides whether the store may
 * be written later. A missing file leaves it empty, so a first save can create the file, while a
 * failed read or parse hands its reason to Assign, which blocks writing.
 */
#include "editor/Level/EditorLevelConfigurationService.h"

#include "editor/Level/LevelEditorConst.h"
#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Storage/Resources.h"

namespace Client::LevelEditor {

void EditorLevelConfigurationService::Load() {
    const std::filesystem::path file = LevelEditorConst::FullPath(LevelEditorConst::LevelsConfigurationPath);
    const Engine::FileReadResult read = Engine::AtomicFile::Read(file);
    std::string unreadable;
    if (read.Ok()) {
        if (std::optional<Runtime::LevelsConfiguration> levels = Runtime::LevelsConfiguration::Create(read.content)) {
            m_store = EditorLevelStore(file);
            m_store.Assign(std::move(*levels));
            return;
        }
        unreadable = "not a levels configuration";
    } else if (!read.Missing()) {
        unreadable = read.error;
    }
    if (!unreadable.empty())
        Engine::Log::Error("{} can't be read ({}); the built-in levels are shown and the file is not written",
                           file.string(), unreadable);

    // The store still gets the project file's path although its levels come from the resource, so
    // saves go to the project file.
    m_store = EditorLevelStore(file);
    const std::optional<std::string> text = Engine::Resources::LoadText(ResourceName);
    std::optional<Runtime::LevelsConfiguration> levels = text ? Runtime::LevelsConfiguration::Create(*text) : std::nullopt;
    if (!levels) Engine::Log::Error("Failed to load JSON file: {}", ResourceName);
    m_store.Assign(levels ? std::move(*levels) : Runtime::LevelsConfiguration{}, std::move(unreadable));
}

} // namespace Client::LevelEditor
