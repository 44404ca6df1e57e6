#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"
#include "game/Sources/Runtime/Activities/GameField/LevelPreview.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelPlaySetup.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "tests/support/WindowRun.h"

namespace Hexgame::Testing {

// `level` (one level's JSON) in levels.json of the run's data folder, played in the game field
// as the level tool builds it over the run's application context: loaded into `root`, then run
// until it has appeared and its goal view has gone.
inline ::testing::AssertionResult OpenToolLevel(WindowRun& run, const nlohmann::json& level,
                                                ::Engine::Ref<Client::Runtime::GameFieldSceneRoot>& root) {
    using namespace Client::Runtime;
    const std::filesystem::path file = run.dataFolder.path / "levels.json";
    std::ofstream(file) << nlohmann::json{{"Levels", {level}}}.dump();
    std::string error;
    const std::shared_ptr<LevelConfiguration> found = LevelPreview::FindLevel(file.string(), level.at("Id").get<std::string>(), error);
    if (!found) return ::testing::AssertionFailure() << error;
    const std::shared_ptr<LevelConfiguration> played = LevelPreview::AsPlayed(*found);
    auto options = GameFieldScene::Options::ForTool(played, run.runtime.ApplicationContext().Resolve<GameConfigurationProvider>()->Get(),
                                                    LevelPlaySetup::HandContext(played, LevelPlaySetup::HandRecords::Load()));
    auto& scenes = run.runtime.Scenes();
    scenes.Registry().Register(GameFieldScene::Name, GameFieldScene::Builder(std::move(options)));
    scenes.LoadSceneAsync(GameFieldScene::Name, ::Engine::LoadSceneMode::Additive);
    for (int i = 0; i < 20 && !root; ++i) {
        run.driver.Step();
        root = scenes.FindObjectOfType<GameFieldSceneRoot>();
    }
    if (!root || !root->Play) return ::testing::AssertionFailure() << "the game-field scene did not load";
    for (int i = 0; i < 1200 && !root->Play->Appeared->Value(); ++i) run.driver.Step();
    for (int i = 0; i < 1200 && root->Parts.GoalView && root->Parts.GoalView->ActiveInHierarchy(); ++i) run.driver.Step();
    return ::testing::AssertionSuccess();
}

} // namespace Hexgame::Testing
