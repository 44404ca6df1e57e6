#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "editor/Export/ExportLevelsFromLevelEditorCommand.h"
#include "editor/Level/LevelEditorConst.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::LevelEditor::Testing {

// The export command on a scene object of its own, over the test's data folder, which holds
// the game's three level files as Put writes them.
struct LevelsExportRun : Engine::Testing::EngineTest {
    LevelsExportRun() {
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Export"));
        command = &Engine::GameObject::Create("Export").AddComponent<ExportLevelsFromLevelEditorCommand>();
    }

    std::filesystem::path In(std::string_view name) const { return dataFolder.path / std::filesystem::path(name); }
    std::filesystem::path Csv() const { return LevelEditorConst::FullPath(ExportLevelsFromLevelEditorCommand::CsvFileName); }
    void Put(std::string_view name, const std::string& text) const { std::ofstream(In(name), std::ios::binary) << text; }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The three files: `levels` (level records as JSON objects), the order of `orderIds`, and
    // `chapters` (a JSON object of chapter id to chapter).
    void PutFiles(const std::vector<std::string>& levels, const std::vector<std::string>& orderIds,
                  const std::string& chapters) const {
        std::string text = "{\"Levels\": [";
        for (std::size_t i = 0; i < levels.size(); ++i) text += (i ? ", " : "") + levels[i];
        Put(ExportLevelsFromLevelEditorCommand::LevelsFileName, text + "]}");
        text = "{\"Levels\": [";
        for (std::size_t i = 0; i < orderIds.size(); ++i)
            text += std::string(i ? ", " : "") + "{\"Item1\": \"" + orderIds[i] + "\", \"Item2\": null}";
        Put("LevelsOrderConfiguration.json", text + "]}");
        Put("ChaptersConfiguration.json", "{\"ChapterSetId\": 1, \"ChaptersOrder\": " + chapters + "}");
    }

    ExportLevelsFromLevelEditorCommand* command = nullptr;
};

} // namespace Client::LevelEditor::Testing
