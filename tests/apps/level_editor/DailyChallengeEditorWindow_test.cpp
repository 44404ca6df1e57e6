/*
 * Opens the daily-challenge panel in a window, adds two rows through its own button and checks the
 * result both as draw commands and as pixels. The level file is written first, then the scene is
 * loaded and stepped until its view exists, and the panel is filled before the screenshot is
 * taken. The draw commands tell where each text lies, and the screenshot tells whether a caption
 * stands out. The two count y from opposite edges, so positions are flipped between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "editor/DailyChallenge/DailyChallengeEditorAddLevelCommand.h"
#include "editor/DailyChallenge/DailyChallengeEditorLevelObjectView.h"
#include "editor/DailyChallenge/DailyChallengeEditorView.h"
#include "editor/DailyChallenge/SetEditorDailyChallengeIdCommand.h"
#include "editor/Level/LevelEditorConst.h"
#include "editor/Scene/LevelEditorScene.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/support/WindowRun.h"

namespace LevelEditorApp {
namespace {

using namespace Client::LevelEditor;
using Hexgame::Testing::ColourDistance;

// The daily-challenge panel opened in a real 1280 × 720 window with two rows and an id: its
// texts drawn inside the panel over the board's left, the rows' levels and numbers legible, the
// board still drawn beside it (kept as artifacts/level_editor_daily_challenge.png).
TEST(LevelEditorWindow, DrawsTheDailyChallengePanelWithTwoRows) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(1280, 720);
    ASSERT_TRUE(run.ok);
    // Written before the scene loads, so that both levels are there whenever the editor reads
    // them.
    const std::filesystem::path levels =
        run.dataFolder.path / std::string(LevelEditorConst::DailyChallengesLevelsConfigurationPath);
    std::filesystem::create_directories(levels.parent_path());
    std::ofstream(levels, std::ios::binary)
        << R"({"Levels":[{"Id":"dc_june_1","Colors":["a"],"Field":{"CellsString":["pos:0.0;stack:0a"]},"TargetCoins":1},)"
        << R"({"Id":"dc_june_2","Colors":["a"],"Field":{"CellsString":["pos:0.0;stack:0a"]},"TargetCoins":2}]})";

    // The scene is loaded by name, so the registry has to know it first.
    LevelEditorScene::Register(run.runtime.Scenes().Registry());
    run.runtime.Scenes().LoadSceneAsync(LevelEditorScene::Name, Engine::LoadSceneMode::Additive);
    Engine::Ref<DailyChallengeEditorView> view;
    // The load finishes during later frames, not in the call above. The loop gives it up to ten
    // and stops as soon as the view is found; the assert below catches a view that never came.
    for (int i = 0; i < 10 && !view; ++i) {
        run.driver.Step();
        view = run.runtime.Scenes().FindObjectOfType<DailyChallengeEditorView>();
    }
    ASSERT_TRUE(view && view->m_openButton && view->m_panel);
    run.driver.Step(2);
    // Invoking onClick runs the button's listeners directly, so the test does not depend on where
    // the button lies or on pointer input.
    view->m_openButton->onClick.Invoke();
    const auto add = run.runtime.Scenes().FindObjectOfType<DailyChallengeEditorAddLevelCommand>();
    const auto setId = run.runtime.Scenes().FindObjectOfType<SetEditorDailyChallengeIdCommand>();
    ASSERT_TRUE(add && add->m_addButton && setId && setId->m_idField);
    setId->m_idField->SetText("june_2025");
    add->m_addButton->onClick.Invoke();
    add->m_addButton->onClick.Invoke();
    // The rows must exist as soon as the clicks return, with no frame between, and the count is
    // checked before Rows()[1] is used.
    ASSERT_EQ(view->Rows().size(), 2u);
    // Only the second row is given a level. The first keeps what it got when added, and the checks
    // below expect that to be dc_june_1, the first level in the file.
    view->Rows()[1]->SetLevelId("dc_june_2");
    run.driver.Step(2);

    const std::optional<Engine::PixelImage> shot = run.Shoot("level_editor_daily_challenge.png");
    ASSERT_TRUE(shot.has_value());
    ASSERT_TRUE(view->IsOpen());
    EXPECT_EQ(view->Id, "june_2025");
    // Points into the renderer's last frame, so no further frame may be stepped while this pointer
    // or the ones from DrawnText are in use.
    const Engine::DrawCommand* panel = nullptr;
    for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
        if (c.object == &*view->m_panel) panel = &c;
    ASSERT_TRUE(panel) << "the panel is not drawn";
    const Engine::Rect box = panel->Bounds();
    // The panel's right edge may reach x = 697.6 at most, 0.545 of the 1280 pixel width.
    EXPECT_LE(box.x + box.width, 1280 * 0.545f) << "the panel lies over the settings";
    for (const char* text : {"Daily challenge", "Close", "Challenge id", "june_2025", "Load challenge", "Save challenge",
                             "Delete challenge", "Reset challenge", "Add level", "dc_june_1", "dc_june_2"}) {
        const Engine::DrawCommand* drawn = run.DrawnText(text);
        ASSERT_TRUE(drawn) << text;
        const Engine::Rect at = drawn->Bounds();
        EXPECT_TRUE(at.x >= box.x && at.y >= box.y && at.x + at.width <= box.x + box.width &&
                    at.y + at.height <= box.y + box.height)
            << text << " is drawn outside the panel";
    }
    // Each row's number and caption, the second row below the first.
    const auto rows = view->Rows();
    EXPECT_EQ(rows[0]->m_numberLabel->GetText(), "1");
    EXPECT_EQ(rows[1]->m_numberLabel->GetText(), "2");
    const Engine::DrawCommand* first = run.DrawnText("dc_june_1");
    const Engine::DrawCommand* second = run.DrawnText("dc_june_2");
    ASSERT_TRUE(first && second);
    // Draw bounds count y upwards, so the row lower on the screen has the smaller y.
    EXPECT_GT(first->Bounds().y, second->Bounds().y);
    EXPECT_TRUE(run.DrawnText("Win score")) << "the editor's panel is still drawn";

    // The first row's caption is light text on the dropdown, told apart from the panel behind it.
    const Engine::Rect caption = first->Bounds();
    const int px = std::clamp(static_cast<int>(caption.x + caption.width / 2), 0, shot->width - 1);
    // The screenshot's rows run from the top, hence the flip: in a shot 720 high, a centre at y =
    // 100 is read from row 720 - 1 - 100 = 619. The clamp keeps the index inside the image.
    const int py = std::clamp(shot->height - 1 - static_cast<int>(caption.y + caption.height / 2), 0, shot->height - 1);
    // Four pixels in from the panel's left edge, at half its height, to read the panel's own
    // background.
    const int panelX = std::clamp(static_cast<int>(box.x) + 4, 0, shot->width - 1);
    const int panelY = std::clamp(shot->height - 1 - static_cast<int>(box.y + box.height / 2), 0, shot->height - 1);
    EXPECT_GT(ColourDistance(shot->At(px, py), shot->At(panelX, panelY)), 20) << "at " << px << "," << py;
}

} // namespace
} // namespace LevelEditorApp
