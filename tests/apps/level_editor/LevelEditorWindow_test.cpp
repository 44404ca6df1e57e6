#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "editor/Cell/EditorGameFieldView.h"
#include "editor/Cell/SetEditorCellColorCommand.h"
#include "editor/Scene/LevelEditorScene.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/support/WindowRun.h"

namespace LevelEditorApp {
namespace {

using namespace Client::LevelEditor;
using Hexgame::Testing::ColourDistance;

// The editor's scene in a real 1280 × 720 window: its panel's labels drawn, a placed cell's
// top chip in its colour on the screenshot (kept as artifacts/level_editor.png).
TEST(LevelEditorWindow, DrawsTheBoardAndThePanel) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(1280, 720);
    ASSERT_TRUE(run.ok);
    LevelEditorScene::Register(run.runtime.Scenes().Registry());
    run.runtime.Scenes().LoadSceneAsync(LevelEditorScene::Name, Engine::LoadSceneMode::Additive);
    Engine::Ref<LevelEditorSceneRoot> root;
    for (int i = 0; i < 10 && !root; ++i) {
        run.driver.Step();
        root = run.runtime.Scenes().FindObjectOfType<LevelEditorSceneRoot>();
    }
    ASSERT_TRUE(root);
    run.driver.Step(2);
    const Engine::Ref<EditorCellView> cell = root->GameField->GetEmptyCell({0, 0});
    root->GameField->AddCellOnGameField(cell);
    cell->SetStackOnCell("a");
    run.driver.Step(2);

    const std::optional<Engine::PixelImage> shot = run.Shoot("level_editor.png");
    ASSERT_TRUE(shot.has_value());
    for (const char* label : {"Positions", "Lock type", "Lock value", "Stack", "Id", "Win score", "Default hand",
                              "Rotation", "Is hard", "Scale BRC", "tutorial", "0.0", "-5.-3"})
        EXPECT_TRUE(run.DrawnText(label)) << label;

    const Engine::GameObject& chip = cell->m_setColorCommand->m_colorRenderer->GetGameObject();
    const Engine::DrawCommand* drawn = nullptr;
    for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
        if (c.object == &chip) drawn = &c;
    ASSERT_TRUE(drawn) << "the placed cell's chip is not drawn";
    float x = 0, y = 0;
    for (const Engine::Vector2& p : drawn->points) x += p.x, y += p.y;
    x /= static_cast<float>(drawn->points.size());
    y /= static_cast<float>(drawn->points.size());
    const int px = std::clamp(static_cast<int>(x), 0, shot->width - 1);
    const int py = std::clamp(shot->height - 1 - static_cast<int>(y), 0, shot->height - 1);
    EXPECT_LT(ColourDistance(shot->At(px, py), {226, 60, 60, 255}), 60) << "at " << px << "," << py;
}

} // namespace
} // namespace LevelEditorApp
