#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {

// A board scene built by code with the built-in chip colours, wired without a scene load.
struct GameFieldBoardTest : Engine::Testing::EngineTest {
    Engine::Scene scene = runtime.Scenes().CreateScene("GameField");
    std::shared_ptr<ChipColorSettings> colors = std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn());
    GameFieldBoard board = GameFieldBoard::Build(colors);

    // Another board in the same scene, with its own pool (for tables of cases).
    GameFieldBoard NewBoard() const { return GameFieldBoard::Build(std::make_shared<ChipColorSettings>(*colors)); }

    // A level record from its cell strings and extra top-level keys (targets, rotation).
    static std::shared_ptr<LevelConfiguration> Level(const std::vector<std::string>& cells,
                                                     nlohmann::ordered_json extra = nlohmann::ordered_json::object()) {
        nlohmann::ordered_json json = {{"Id", "fixture"}, {"Field", {{"CellsString", cells}}}, {"TargetScore", 200}};
        for (auto& [key, value] : extra.items()) json[key] = value;
        return std::make_shared<LevelConfiguration>(json.get<LevelConfiguration>());
    }

    // Builds the level's board (the scene's level is the same record).
    static void Build(GameFieldBoard& target, const std::shared_ptr<LevelConfiguration>& level,
                      std::shared_ptr<const CellUnlockScoreTableConfiguration> table = nullptr) {
        target.Wire(level, std::move(table));
        target.initializeGameField->Execute(target.fieldView, *level);
    }
    void Build(const std::shared_ptr<LevelConfiguration>& level,
               std::shared_ptr<const CellUnlockScoreTableConfiguration> table = nullptr) {
        Build(board, level, std::move(table));
    }
};

} // namespace Client::Runtime::Testing
