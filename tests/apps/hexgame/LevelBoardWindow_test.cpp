#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Bootstrap/ApplicationStartup.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadGameServerConfigurationsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/ScriptedStackDrag.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "tests/apps/hexgame/ShotColours.h"
#include "tests/apps/hexgame/ToolLevelWindow.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;
using Hexgame::Testing::ShowsColour;

// A level of seven cells in a real window, its hand scripted: a chip of colour b on the middle
// cell, the hand two stacks of one b chip and one a chip; blocks of three clear, the score target
// is 30.
struct LevelInAWindow {
    Hexgame::Testing::WindowRun run{360, 640};
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    Engine::Ref<GameFieldSceneRoot> root;

    ::testing::AssertionResult Open() {
        if (!run.ok) return ::testing::AssertionFailure() << "no window";
        ApplicationStartup::InstallApplicationContext(run.runtime, {});
        Engine::DiContainer& app = run.runtime.ApplicationContext();
        for (const auto& row : app.Resolve<DownloadGameServerConfigurationsCommand>()->Rows())
            app.Resolve<DownloadedConfigurations>()->Register(row.TypeName, nullptr); // offline: the built-in copies
        if (!app.HasBinding<PlayerProfile>()) app.Bind<PlayerProfile>().FromInstance(std::make_shared<PlayerProfile>("Player"));
        const nlohmann::json level = {
            {"Id", "window_1"},
            {"Colors", {"a", "b"}},
            {"Field", {{"CellsString", {"pos:0.0;stack:b", "pos:1.0", "pos:-1.0", "pos:0.1", "pos:0.-1", "pos:1.-1", "pos:-1.1"}}}},
            {"PredefinedHandBRC", {{"0", {"b", "b", "a"}}}},
            {"MaxBlockSize", 3},
            {"TargetScore", 30},
            {"InvisibleHand", "easy"}};
        const ::testing::AssertionResult opened = Hexgame::Testing::OpenToolLevel(run, level, root);
        if (!opened) return opened;
        run.runtime.SetInputSource(input);
        Settle();
        return ::testing::AssertionSuccess();
    }
    // The turn played back, then a second and a half more.
    void Settle() {
        for (int i = 0; i < 1200 && !root->Play->Idle(); ++i) run.driver.Step();
        run.driver.Step(90);
    }
    ::testing::AssertionResult Drop(int slot, const FieldCoordinates& cell) {
        ScriptedStackDrag drag(*root->Play, *input, [this] { run.driver.Step(); });
        if (!drag.Drop(slot, cell)) return ::testing::AssertionFailure() << "slot " << slot << " picked nothing up";
        Settle();
        return ::testing::AssertionSuccess();
    }
    Engine::Ref<CellView> Cell(const FieldCoordinates& at) const { return root->Board.fieldView->GetCell(at); }
    // The colour of the last polygon `object` or its children drew (a chip's face).
    std::optional<Engine::Color> Face(const Engine::GameObject& object) const {
        std::optional<Engine::Color> face;
        for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands) {
            bool below = false;
            for (const Engine::Transform* t = c.object ? &c.object->GetTransform() : nullptr; t && !below; t = t->Parent())
                below = &t->GetGameObject() == &object;
            if (below && c.kind == Engine::DrawCommand::Kind::Polygon && c.color.a > 0.0f) face = c.color;
        }
        return face;
    }
    // The box around what `object` and its children drew in the last frame.
    std::optional<Engine::Rect> Drawn(const Engine::GameObject& object) const {
        std::optional<Engine::Rect> box;
        for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands) {
            bool below = false;
            for (const Engine::Transform* t = c.object ? &c.object->GetTransform() : nullptr; t && !below; t = t->Parent())
                below = &t->GetGameObject() == &object;
            if (!below || c.color.a <= 0.0f) continue;
            box = box ? Engine::Rect::MinMaxRect(std::min(box->xMin(), c.Bounds().xMin()), std::min(box->yMin(), c.Bounds().yMin()),
                                                 std::max(box->xMax(), c.Bounds().xMax()), std::max(box->yMax(), c.Bounds().yMax()))
                      : c.Bounds();
        }
        return box;
    }
};

// After a merge the board in the window shows every chip on its cell: the two b chips on the
// cell they merged on, each drawn in that cell's column standing on it, its face on screen, the
// cell they left empty; the score still "0/30". Then a third b chip clears the run: the counter
// reads the score part-way on screen. Both frames are kept.
TEST(HexgameWindow, TheBoardAfterAMergeAndTheScoreCounterPartWay) {
    HEX_REQUIRE_WINDOW();
    LevelInAWindow level;
    ASSERT_TRUE(level.Open());
    const FieldCoordinates middle{0, 0}, right{1, 0};
    ASSERT_TRUE(level.Drop(0, right));
    ASSERT_EQ(level.Cell(middle)->ChipsStackView()->ChipsCount() + level.Cell(right)->ChipsStackView()->ChipsCount(), 2);
    const Engine::Ref<CellView> merged = level.Cell(middle)->ChipsStackView()->ChipsCount() == 2 ? level.Cell(middle) : level.Cell(right);
    const Engine::Ref<CellView> left = merged == level.Cell(middle) ? level.Cell(right) : level.Cell(middle);
    ASSERT_EQ(merged->ChipsStackView()->ChipsCount(), 2) << "the two b chips did not merge";

    const std::optional<Engine::PixelImage> board = level.run.Shoot("board_after_merge.png");
    ASSERT_TRUE(board);
    const std::optional<Engine::Rect> cell = level.Drawn(merged->GetGameObject());
    ASSERT_TRUE(cell);
    Engine::Color blue;
    for (const Engine::Ref<ChipView>& chip : merged->ChipsStackView()->Chips()) {
        const std::optional<Engine::Rect> drawn = level.Drawn(chip->GetGameObject());
        ASSERT_TRUE(drawn) << "a merged chip is not drawn";
        EXPECT_NEAR(drawn->center().x, cell->center().x, 0.04f * cell->width) << "a chip stands beside its cell";
        EXPECT_TRUE(cell->Contains(Engine::Vector2{drawn->center().x, drawn->yMin() + 1})) << "a chip is drawn off its cell";
        const std::optional<Engine::Color> face = level.Face(chip->GetGameObject());
        ASSERT_TRUE(face);
        EXPECT_TRUE(ShowsColour(*board, *drawn, *face, 40)) << "the chip's face is not on screen";
        blue = *face;
    }
    const std::optional<Engine::Rect> empty = level.Drawn(left->GetGameObject());
    ASSERT_TRUE(empty);
    const Engine::Rect centre = Engine::Rect::MinMaxRect(empty->center().x - 4, empty->center().y - 4, empty->center().x + 4, empty->center().y + 4);
    EXPECT_FALSE(ShowsColour(*board, centre, blue, 40)) << "a chip stays on the cell it left";
    EXPECT_NE(level.run.DrawnText("0/30"), nullptr) << "the score counter";

    // The last b chip next to the merged two.
    std::optional<FieldCoordinates> next;
    for (const FieldCoordinates& at : GameFieldHelpers::GetAdjacentCellsCoordinates(merged->FieldCoordinates())) {
        const Engine::Ref<CellView> beside = level.Cell(at);
        if (!next && beside && beside->ChipsStackView()->ChipsCount() == 0) next = at;
    }
    ASSERT_TRUE(next);
    ASSERT_TRUE(level.Drop(1, *next));
    const int score = level.root->Play->States.Score->Value();
    ASSERT_GT(score, 0) << "the third b chip cleared nothing";
    ASSERT_LT(score, 30);
    const std::string counter = fmt::format("{}/30", score);
    const std::optional<Engine::PixelImage> counted = level.run.Shoot("level_counter_part_way.png");
    ASSERT_TRUE(counted);
    EXPECT_TRUE(level.run.DrawnInside(counter, 360, 640));
    const Engine::DrawCommand* text = level.run.DrawnText(counter);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(ShowsColour(*counted, text->Bounds(), Look::Palette::Text, 40)) << "the counter's digits are not drawn on screen";
}

} // namespace
} // namespace Hexgame
