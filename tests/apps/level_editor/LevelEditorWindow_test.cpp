/*
 * Draws the level editor in a window and checks three states of it: a board with one placed cell,
 * the panel shown after a save, and the open export panel. Each test loads the scene through
 * LoadEditor, changes it through its views and button listeners, steps two frames so the change is
 * drawn, and then takes a screenshot. Positions come from the last frame's draw commands, and
 * colours from the screenshot. Draw commands count y from the bottom and the screenshot from the
 * top, so each pixel lookup flips y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "editor/Cell/EditorGameFieldView.h"
#include "editor/Cell/SetEditorCellColorCommand.h"
#include "editor/Export/ExportLevelsEditorView.h"
#include "editor/Level/EditorLevelView.h"
#include "editor/Level/LevelEditorConst.h"
#include "editor/Save/SaveLevelView.h"
#include "editor/Scene/DialogPanel.h"
#include "editor/Scene/LevelEditorScene.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/support/WindowRun.h"

namespace LevelEditorApp {
namespace {

using namespace Client::LevelEditor;
using Hexgame::Testing::ColourDistance;

// The scene loaded into `run`'s window, two frames drawn.
Engine::Ref<LevelEditorSceneRoot> LoadEditor(Hexgame::Testing::WindowRun& run) {
    LevelEditorScene::Register(run.runtime.Scenes().Registry());
    run.runtime.Scenes().LoadSceneAsync(LevelEditorScene::Name, Engine::LoadSceneMode::Additive);
    Engine::Ref<LevelEditorSceneRoot> root;
    // Loading completes while frames are stepped, so the root is looked for after each one, ten at
    // most. If it never appears the returned reference is null, which callers must check.
    for (int i = 0; i < 10 && !root; ++i) {
        run.driver.Step();
        root = run.runtime.Scenes().FindObjectOfType<LevelEditorSceneRoot>();
    }
    if (root) run.driver.Step(2);
    return root;
}

// The editor's scene in a real 1280 × 720 window: its panel's labels drawn, a placed cell's
// top chip in its colour on the screenshot (kept as artifacts/level_editor.png).
TEST(LevelEditorWindow, DrawsTheBoardAndThePanel) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(1280, 720);
    ASSERT_TRUE(run.ok);
    const Engine::Ref<LevelEditorSceneRoot> root = LoadEditor(run);
    ASSERT_TRUE(root);
    // The cell at this position is fetched first, then put on the field, and only then given its
    // stack.
    const Engine::Ref<EditorCellView> cell = root->GameField->GetEmptyCell({0, 0});
    root->GameField->AddCellOnGameField(cell);
    cell->SetStackOnCell("a");
    run.driver.Step(2);

    const std::optional<Engine::PixelImage> shot = run.Shoot("level_editor.png");
    ASSERT_TRUE(shot.has_value());
    for (const char* label : {"Positions", "Lock type", "Lock value", "Stack", "Id", "Win score", "Default hand",
                              "Rotation", "Is hard", "Scale BRC", "tutorial", "0.0", "-5.-3"})
        EXPECT_TRUE(run.DrawnText(label)) << label;

    // The chip is recognised by the object that owns its renderer, since draw commands name the
    // object they were made for.
    const Engine::GameObject& chip = cell->m_setColorCommand->m_colorRenderer->GetGameObject();
    const Engine::DrawCommand* drawn = nullptr;
    for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
        if (c.object == &chip) drawn = &c;
    ASSERT_TRUE(drawn) << "the placed cell's chip is not drawn";
    // The mean of the shape's corners is its centre: corners (10,20), (30,20), (30,40) and (10,40)
    // give (20,30), which in a 720 high shot is read from row 720 - 1 - 30 = 689.
    float x = 0, y = 0;
    for (const Engine::Vector2& p : drawn->points) x += p.x, y += p.y;
    x /= static_cast<float>(drawn->points.size());
    y /= static_cast<float>(drawn->points.size());
    const int px = std::clamp(static_cast<int>(x), 0, shot->width - 1);
    const int py = std::clamp(shot->height - 1 - static_cast<int>(y), 0, shot->height - 1);
    // 226, 60, 60 is the red of colour "a", the same as kRedChip (0xE23C3C) in XScreen.h. The
    // tolerance of 60 leaves room for shading and blending.
    EXPECT_LT(ColourDistance(shot->At(px, py), {226, 60, 60, 255}), 60) << "at " << px << "," << py;
}

// A saved level's success panel drawn over the board in the window, its text and its OK inside
// the frame, the file written (the shot kept as artifacts/level_editor_dialog.png).
TEST(LevelEditorWindow, DrawsTheSaveSuccessPanelOverTheBoard) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(1280, 720);
    ASSERT_TRUE(run.ok);
    const Engine::Ref<LevelEditorSceneRoot> root = LoadEditor(run);
    ASSERT_TRUE(root);
    // Three cells with the stack "ab"; the level's Colors below name the same two letters.
    for (const std::array<int, 2> at : {std::array<int, 2>{0, 0}, {1, 0}, {-1, 1}}) {
        const Engine::Ref<EditorCellView> cell = root->GameField->GetEmptyCell(at);
        root->GameField->AddCellOnGameField(cell);
        cell->SetStackOnCell("ab");
    }
    // The fields are set before the click because saving happens inside it, and the success
    // message checked below repeats this Id.
    root->Level->Id = "level_window";
    root->Level->Colors = "ab";
    root->Level->WinScore = 100;
    const Engine::Ref<SaveLevelView> save = run.runtime.Scenes().FindObjectOfType<SaveLevelView>();
    ASSERT_TRUE(save && save->m_saveButton);
    save->m_saveButton->onClick.Invoke();
    run.driver.Step(2);

    const std::optional<Engine::PixelImage> shot = run.Shoot("level_editor_dialog.png");
    ASSERT_TRUE(shot.has_value());
    const std::string saved = "Level 'level_window' save successfully!";
    // The panel pointer is tested first, so a missing panel fails the test instead of being
    // dereferenced.
    ASSERT_TRUE(save->m_successPanel && save->m_successPanel->IsShown());
    EXPECT_TRUE(run.DrawnInside(saved, 1280, 720));
    EXPECT_TRUE(run.DrawnInside("OK", 1280, 720));
    EXPECT_TRUE(run.DrawnText("Win score")) << "the panel is drawn over the editor, not instead of it";
    // The message alone does not prove a save, so the file itself is looked for in the run's data
    // folder.
    EXPECT_TRUE(std::filesystem::exists(run.dataFolder.path / std::string(LevelEditorConst::LevelsConfigurationPath)));

    // The message sits on the box, over the board's side of the window, lighter than the dim cover.
    const Engine::DrawCommand* text = run.DrawnText(saved);
    ASSERT_TRUE(text);
    const Engine::Rect box = text->Bounds();
    // Only the text's left edge is compared, with x = 697.6 on a 1280 pixel width.
    EXPECT_LT(box.x, 1280 * 0.545f) << "the panel starts over the board";
    // Eight pixels left of the text at half its height, so the pixel shows the box and not a
    // letter. A text starting at x = 3 would give -5, which the clamp turns into 0.
    const int px = std::clamp(static_cast<int>(box.x) - 8, 0, shot->width - 1);
    const int py = std::clamp(shot->height - 1 - static_cast<int>(box.y + box.height / 2), 0, shot->height - 1);
    // Screenshot coordinates, so this is the top left corner and needs no flip.
    const int cornerX = 4, cornerY = 4; // under the cover only
    EXPECT_GT(ColourDistance(shot->At(px, py), shot->At(cornerX, cornerY)), 20)
        << "the box at " << px << "," << py << " is not told apart from the cover";
}

// The export panel opened by its button in the window: its title and buttons drawn inside the
// panel in the board's free lower-left corner, clear of every cell (kept as
// artifacts/level_editor_export.png).
TEST(LevelEditorWindow, DrawsTheExportPanelInTheBoardsFreeCorner) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(1280, 720);
    ASSERT_TRUE(run.ok);
    const Engine::Ref<LevelEditorSceneRoot> root = LoadEditor(run);
    ASSERT_TRUE(root);
    const Engine::Ref<ExportLevelsEditorView> view = run.runtime.Scenes().FindObjectOfType<ExportLevelsEditorView>();
    ASSERT_TRUE(view && view->m_openButton && view->m_panel);
    // The listeners run at once, but the panel appears in the draw commands only after a frame,
    // hence the steps before the shot.
    view->m_openButton->onClick.Invoke();
    run.driver.Step(2);

    ASSERT_TRUE(run.Shoot("level_editor_export.png").has_value());
    ASSERT_TRUE(view->IsOpen());
    // Stays null when no command belongs to the panel's object; the assert below then stops the
    // test before its bounds are read. The pointer is into the last frame, so nothing may be
    // stepped until the checks are done.
    const Engine::DrawCommand* panel = nullptr;
    for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
        if (c.object == &*view->m_panel) panel = &c;
    ASSERT_TRUE(panel) << "the panel's box is not drawn";
    const Engine::Rect box = panel->Bounds();
    for (const char* text : {"Levels.csv", "Export CSV", "Close"}) {
        const Engine::DrawCommand* drawn = run.DrawnText(text);
        ASSERT_TRUE(drawn) << text;
        const Engine::Rect at = drawn->Bounds();
        // All four edges of the text must lie within the panel's box; touching an edge is allowed.
        EXPECT_TRUE(at.x >= box.x && at.y >= box.y && at.x + at.width <= box.x + box.width &&
                    at.y + at.height <= box.y + box.height)
            << text << " is drawn outside the panel";
    }
    for (const Engine::Ref<EditorCellView>& cell : root->GameField->GameField()) {
        // A cell's empty shape is drawn by a child object named EmptyLook, so the commands are
        // matched against that child and not against the cell itself.
        const Engine::GameObject* look = nullptr;
        const Engine::Transform& transform = cell->GetGameObject().GetTransform();
        for (int i = 0; i < transform.ChildCount(); ++i)
            if (transform.GetChild(i).GetGameObject().Name() == "EmptyLook") look = &transform.GetChild(i).GetGameObject();
        for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands) {
            if (c.object != look) continue;
            const Engine::Rect r = c.Bounds();
            // Two boxes are apart when one lies wholly past the other on at least one side. Shared
            // edges count as apart: with a panel from x = 10 to 210, a cell starting at 210 passes
            // and one starting at 209 must be clear above or below.
            const bool apart = r.x >= box.x + box.width || r.x + r.width <= box.x || r.y >= box.y + box.height ||
                               r.y + r.height <= box.y;
            EXPECT_TRUE(apart) << "cell " << cell->Position()[0] << "." << cell->Position()[1] << " lies under the panel";
        }
    }
}

} // namespace
} // namespace LevelEditorApp
