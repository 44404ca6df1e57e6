/*
 * Checks how the orthographic size of the cameras follows from the screen's aspect and from the
 * size of the board. The fixture lays cells under a panel and builds the command with its
 * calculator, cameras and multipliers; the command then measures the active cells, looks up the
 * multiplier for that board size and writes one size to both cameras. It runs once through the
 * stepped frame and later through direct calls, which must give the same result for the same
 * board.
 */
#include "game/Sources/Runtime/Activities/GameField/Camera/ModifyCameraSizeCommand.h"

#include <gtest/gtest.h>

#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/GameField/CalculateGameBoardSize.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

// A "Cells" panel with a board of cells from x -3 to 3 (width count 5) and y -2.598 to 2.598
// (height count 4): board size 5.
struct ModifyCameraSizeTest : Engine::Testing::EngineTest {
    // Members are initialised in the order they are declared, so the scene exists before the panel
    // and the cameras are created.
    Engine::Scene scene = runtime.Scenes().CreateScene("Board");
    Engine::GameObject& cells = Engine::GameObject::Create("Cells");
    Engine::Camera& board = Engine::GameObject::Create("BoardCamera").AddComponent<Engine::Camera>();
    Engine::Camera& effects = Engine::GameObject::Create("EffectsCamera").AddComponent<Engine::Camera>();

    ModifyCameraSizeTest() {
        // The two outer cells set the extents; the one at the origin lies inside them and leaves
        // the size at 5.
        for (const Engine::Vector3 p : {Engine::Vector3{-3, -2.598f, 0}, Engine::Vector3{3, 2.598f, 0}, Engine::Vector3{0, 0, 0}})
            Cell(p);
    }
    // The screen size is static state that outlives a test, so it is put back for the tests that
    // follow.
    ~ModifyCameraSizeTest() override { Engine::Screen::SetSize(720, 1280); }

    Engine::GameObject& Cell(Engine::Vector3 position) {
        Engine::GameObject& cell = Engine::GameObject::Create("Cell", &cells.GetTransform());
        cell.AddComponent<CellView>();
        cell.GetTransform().SetPosition(position);
        return cell;
    }

    // Made on an inactive object, so the fields are set before its Awake.
    ModifyCameraSizeCommand& Command(std::vector<ModifyCameraSizeCommand::LevelWidthMultiplier> multipliers) {
        Engine::GameObject& object = Engine::GameObject::Create("CameraFit");
        object.SetActive(false);
        auto& command = object.AddComponent<ModifyCameraSizeCommand>();
        command.m_calculateGameBoardSize = std::make_shared<CalculateGameBoardSize>();
        command.m_targetCameras = {Engine::Ref<Engine::Camera>(board), Engine::Ref<Engine::Camera>(effects)};
        command.m_levelWidthMultiplier = std::move(multipliers);
        object.SetActive(true);
        return command;
    }
};

TEST_F(ModifyCameraSizeTest, ScreenAspectAndBoardMultiplier) {
    struct Case {
        int width, height;
        float size;
    };
    const Case cases[] = {
        {1080, 2340, 22.1866684f * 2.0f}, // taller than 4:3: (t / a) * 7.68 * m
        {2732, 2048, 7.68f * 2.0f},       // wider than 4:3
        {2048, 1536, 7.68f * 2.0f},       // exactly 4:3
    };
    for (const Case& c : cases) {
        Engine::Screen::SetSize(c.width, c.height);
        // Board size 5 passes over the entry for 8 and takes the first entry for 5, so the factor
        // is 2 and not 9. At 4:3 that gives 7.68 * 2 = 15.36.
        ModifyCameraSizeCommand& command = Command({{8, 3.0f}, {5, 2.0f}, {5, 9.0f}});
        driver.Step(); // Start runs Execute
        EXPECT_NEAR(board.OrthographicSize(), c.size, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(effects.OrthographicSize(), c.size, 1e-4f) << c.width << "x" << c.height;
        EXPECT_EQ(command.m_cellsPanel.Get(), &cells.GetTransform()) << "the panel found by name";
        EXPECT_NEAR(command.m_targetResolution.x, 20.48f, 1e-5f) << "converted once";
    }
}

TEST_F(ModifyCameraSizeTest, NoMatchingEntryUsesOneAndInactiveCellsAreLeftOut) {
    // Exactly 4:3, so the aspect adds no factor and the size is 7.68 times the multiplier alone.
    Engine::Screen::SetSize(2048, 1536);
    ModifyCameraSizeCommand& command = Command({{8, 3.0f}});
    driver.Step();
    EXPECT_NEAR(board.OrthographicSize(), 7.68f, 1e-5f);

    // A taller board (height count 8) counts only while its cells are active.
    Engine::GameObject& top = Cell({0, 6.062f, 0});
    Engine::GameObject& bottom = Cell({0, -6.062f, 0});
    // The height count 8 exceeds the width count 5 by 3, so the board size becomes 8 and its entry
    // applies: 7.68 * 3 = 23.04.
    command.Execute();
    EXPECT_NEAR(board.OrthographicSize(), 7.68f * 3.0f, 1e-4f);
    top.SetActive(false);
    bottom.SetActive(false);
    command.Execute();
    EXPECT_NEAR(board.OrthographicSize(), 7.68f, 1e-5f);

    EXPECT_FLOAT_EQ(command.m_targetResolution.y, 15.36f) << "Execute does not convert again";
}

TEST_F(ModifyCameraSizeTest, APanelWithoutCellsRaises) {
    Engine::GameObject& empty = Engine::GameObject::Create("Empty");
    ModifyCameraSizeCommand& command = Command({});
    // The panel is set by hand before any frame has run. The scene still has a filled panel named
    // "Cells", so the throw also shows that a panel already set is not looked up again.
    command.m_cellsPanel = Engine::Ref<Engine::Transform>(&empty.GetTransform());
    EXPECT_THROW(command.Execute(), Engine::ArgumentError);
}

} // namespace
} // namespace Client::Runtime
