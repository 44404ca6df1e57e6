#include "game/Sources/Runtime/Activities/GameField/GameFieldInstaller.h"

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/SceneRegistry.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/Activities/GameField/States/LevelCounterStates.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "tests/game/Sources/Runtime/Activities/GameField/GameFieldBoardFixture.h"

namespace Client::Runtime {
namespace {

// A board scene loaded through the registry: its installer binds the states once per scene,
// the counters capped by the scene's level, and the factory and pool commands that the
// build command receives by injection.
struct LevelInstaller final : Engine::IInstaller {
    std::shared_ptr<LevelConfiguration> level;
    explicit LevelInstaller(std::shared_ptr<LevelConfiguration> l) : level(std::move(l)) {}
    void InstallBindings(Engine::DiContainer& c) override { c.Bind<LevelConfiguration>().FromInstance(level); }
};

struct GameFieldInstallerTest : Engine::Testing::EngineTest {};

TEST_F(GameFieldInstallerTest, BoardSceneBuildsFromItsBindings) {
    auto& env = *this;
    auto level = Testing::GameFieldBoardTest::Level({"pos:0.0;stack:ab", "pos:1.0;m:3"}, {{"TargetGems", 2}});
    GameFieldBoard board;
    env.runtime.Scenes().Registry().Register("GameField", [&](Engine::SceneBuildContext& scene) {
        board = GameFieldBoard::Build(std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn()));
        scene.AddInstaller(std::make_shared<LevelInstaller>(level));
        scene.AddInstaller(*board.installer);
    });
    env.runtime.Scenes().LoadSceneAsync("GameField");
    env.driver.Step(3);
    ASSERT_TRUE(board.fieldView);
    Engine::DiContainer& container = *board.fieldView->GetScene().Container();
    EXPECT_EQ(container.Resolve<StacksDropCoordinates>(), container.Resolve<StacksDropCoordinates>());
    auto gems = container.Resolve<CollectGemsState>();
    gems->SetValue(5);
    EXPECT_EQ(gems->Value(), 2) << "capped at the scene's level target";

    board.initializeGameField->Execute(board.fieldView, *level);
    EXPECT_EQ(board.fieldView->FieldCells().size(), 2u);
    EXPECT_EQ(board.fieldView->GetCell({1, 0})->LockType(), CellLockType::Moves);
    auto model = container.Resolve<CurrentFieldModeState>()->Value();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->FieldCells().size(), 2u) << "the current model snapshots the views while none is stored";
    auto despawn = container.Resolve<IDespawnChipsCommand>();
    auto chip = board.fieldView->GetCell({0, 0})->ChipsStackView()->PopChipCommand()->Execute(nullptr);
    despawn->Execute(chip);
    EXPECT_FALSE(chip->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace Client::Runtime
