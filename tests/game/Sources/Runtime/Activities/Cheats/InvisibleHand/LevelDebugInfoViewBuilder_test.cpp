/*
 * Checks the built overlay as the player's eye sees it: which texts are drawn, where they lie, and
 * that the board beneath can still be played. It goes through one level in order, from all hidden
 * to all shown, then a forced hand, a drop and all hidden again. Later steps rely on earlier ones,
 * such as the count read before the hand is forced.
 */
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfoViewBuilder.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/Cheats/InvisibleHand/DebugInfoRun.h"

namespace Client::Cheats::Testing {
namespace {

using LevelDebugInfoViewBuilderTest = DebugInfoRunTest;

// The overlay's labels by the objects that draw them.
constexpr const char* OverlayTexts[] = {"BRCText", "LastHandText", "NextHandText", "ColorsFitness", "MovesInfo", "StackChips", "TileFitness"};

TEST_F(LevelDebugInfoViewBuilderTest, TheTogglesShowTheOverlaysTextsOverTheBoardWithoutTakingItsPresses) {
    PlayWithDebugInfo(LevelWithAStack());
    eye.Wait();
    // Hidden labels are checked first, so that the texts found later can only come from the
    // toggles.
    for (const char* source : OverlayTexts) EXPECT_TRUE(eye.DrawnBy(source).empty()) << source << " is drawn while hidden";
    EXPECT_TRUE(eye.DrawnBy("LevelInfo").empty());

    Set(DebugInfoTab, "Toggle all", true);
    Set(DebugInfoTab, "Show level info", true);
    eye.Wait();
    EXPECT_TRUE(eye.Shows("BRC:"));
    // No next hand is forced: the count of the hand shown, its algorithm, no next-hand name.
    const int count = root->Play->Brc->Value();
    // The count has already moved past the hand on show, so the label takes one off. With a count
    // of 1 it reads 0, and once a next hand is forced it reads 1.
    EXPECT_TRUE(eye.ShowsAt("BRCText", std::to_string(count - 1)));
    EXPECT_TRUE(eye.ShowsAt("LastHandText", root->Play->LastHand->Value().value_or("")));
    // This label is switched on as well, but its text is empty, so nothing is drawn.
    EXPECT_TRUE(eye.DrawnBy("NextHandText").empty());
    EXPECT_TRUE(eye.ShowsAt("LevelInfo", "Id: e2e_1, IH: easy, hard: False"));
    EXPECT_TRUE(eye.ShowsAt("MovesInfo", "Moves info:\n"));
    EXPECT_TRUE(eye.ShowsAt("ColorsFitness", view->ColorsFitnessText()->GetText()));
    EXPECT_TRUE(eye.ShowsAt("StackChips", "c 1\nb 3\na 2"));
    EXPECT_FALSE(eye.DrawnBy("TileFitness").empty()) << "the empty cells' fitness";
    EXPECT_FALSE(eye.DrawnBy("Stack0").empty()) << "the offered stacks' kinds";

    // The stack's label lies on its cell as drawn.
    const Engine::Camera& camera = *root->Board.boardCamera;
    // The cell's world position is turned into screen pixels, the space in which the eye reports
    // its text rectangles.
    const Engine::Vector3 cell = camera.WorldToScreenPoint(root->Board.fieldView->GetCell({0, 0})->GetGameObject().GetTransform().Position());
    const auto drawn = eye.TextsReading("c 1\nb 3\na 2");
    // Exactly one text may read like this; otherwise the rectangle below could belong to another
    // label.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(drawn[0].rect.Contains({cell.x, cell.y})) << "drawn at " << Engine::Testing::PlayerEye::Describe(drawn[0].rect);

    ExpectLevelIsUsable();

    Invoke(HandTab, "Set evil hand");
    eye.Wait();
    EXPECT_TRUE(eye.ShowsAt("NextHandText", "evil"));
    EXPECT_TRUE(eye.ShowsAt("BRCText", std::to_string(count)));
    // The drop is made while every label is on, so it would fail if one of them caught the press.
    // Play must be idle again before the labels are switched off.
    ASSERT_TRUE(Runtime::Testing::DrawnDrops::DropOnFreeCell(eye, *root->Play, root->Board)) << "a drop through the overlay";
    ASSERT_TRUE(RunUntil([&] { return root->Play->Idle(); }));

    Set(DebugInfoTab, "Toggle all", false);
    eye.Wait();
    for (const char* source : OverlayTexts) EXPECT_TRUE(eye.DrawnBy(source).empty()) << source << " is drawn after all were hidden";
    EXPECT_TRUE(eye.ShowsAt("LevelInfo", "Id: e2e_1, IH: easy, hard: False")) << "the level info keeps its own switch";
}

} // namespace
} // namespace Client::Cheats::Testing
