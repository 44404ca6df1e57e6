#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "editor/Delete/DeleteEditorLevelCommand.h"
#include "editor/Level/EditorDailyChallengeConfigurationService.h"
#include "editor/Level/EditorLevelConfigurationService.h"
#include "editor/Level/LevelEditorConst.h"
#include "editor/Load/LoadLevelToEditorCommand.h"
#include "editor/Reset/ResetEditorLevelCommand.h"
#include "editor/Save/SaveLevelFromEditorCommand.h"
#include "engine/Scenes/GameObject.h"
#include "tests/editor/LevelEditorRun.h"

namespace Client::LevelEditor::Testing {

// The editor scene with its two level stores and the four level commands, over the test's
// own data folder. Files written with Put are read by Reload (a new session's start).
struct LevelFilesRun : LevelEditorRun {
    LevelFilesRun() {
        levels = Find<EditorLevelConfigurationService>();
        daily = Find<EditorDailyChallengeConfigurationService>();
        reset = Find<ResetEditorLevelCommand>();
        load = Find<LoadLevelToEditorCommand>();
        save = Find<SaveLevelFromEditorCommand>();
        remove = Find<DeleteEditorLevelCommand>();
        reset->m_gameFieldView = root->GameField;
        reset->m_editorLevelView = root->Level;
        reset->m_selectedEditorCellState = root->SelectedCell;
        load->m_editorLevelView = root->Level;
        load->m_gameFieldView = root->GameField;
        load->m_selectedEditorLevelState = root->SelectedLevel;
        load->m_resetEditorLevelCommand = reset;
        load->m_levelConfigurationService = levels;
        load->m_dailyChallengeConfigurationService = daily;
        save->m_editorLevelView = root->Level;
        save->m_gameFieldView = root->GameField;
        save->m_levelConfigurationService = levels;
        save->m_dailyChallengeConfigurationService = daily;
        remove->m_editorLevelView = root->Level;
        remove->m_levelConfigurationService = levels;
        remove->m_dailyChallengeConfigurationService = daily;
    }

    // The scene's component of type T, added to the editor's object when the scene has none.
    template <typename T>
    Engine::Ref<T> Find() {
        if (const auto found = runtime.Scenes().FindObjectOfType<T>()) return found;
        return Engine::Ref<T>(&root->GetGameObject().AddComponent<T>());
    }

    static std::filesystem::path Path(std::string_view relative) { return LevelEditorConst::FullPath(relative); }
    static void Put(std::string_view relative, const std::string& text) {
        const std::filesystem::path path = Path(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(std::string_view relative) {
        std::ifstream file(Path(relative), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static bool Exists(std::string_view relative) { return std::filesystem::exists(Path(relative)); }

    // Both stores read again, as a new session starts.
    void Reload() {
        levels->Load();
        daily->Load();
    }

    Engine::Ref<EditorLevelConfigurationService> levels;
    Engine::Ref<EditorDailyChallengeConfigurationService> daily;
    Engine::Ref<ResetEditorLevelCommand> reset;
    Engine::Ref<LoadLevelToEditorCommand> load;
    Engine::Ref<SaveLevelFromEditorCommand> save;
    Engine::Ref<DeleteEditorLevelCommand> remove;
};

// A levels file of the given level records (JSON texts).
inline std::string LevelsText(std::initializer_list<std::string> levels) {
    std::string text = "{\"Levels\":[";
    bool first = true;
    for (const std::string& level : levels) {
        if (!first) text += ",";
        text += level;
        first = false;
    }
    return text + "]}";
}

// A small level record: its id, its cells and its coins target.
inline std::string LevelText(const std::string& id, const std::string& cells = "\"pos:0.0;stack:ab\"", int coins = 0) {
    return "{\"Id\":\"" + id + "\",\"Colors\":[\"a\",\"b\"],\"Field\":{\"CellsString\":[" + cells +
           "]},\"TargetScore\":100,\"TargetCoins\":" + std::to_string(coins) + "}";
}

} // namespace Client::LevelEditor::Testing
