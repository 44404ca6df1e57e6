#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Render/Screen.h"
#include "game/Sources/Runtime/Activities/GameField/Tutorials/CreateOnBoardingTutorialLineCommand.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"

namespace Client::Runtime::Testing {
namespace {

struct ScreenSize {
    int width, height;
};

// A new player's level 1 (a tutorial level) at a portrait screen size: the onboarding arrow as
// drawn once the goal popup has gone.
struct OnBoardingArrowTest : GameFieldRunTest, ::testing::WithParamInterface<ScreenSize> {
    Engine::Ref<CreateOnBoardingTutorialLineCommand> command;

    void DrawTheArrow() {
        Engine::Screen::SetSize(GetParam().width, GetParam().height);
        // A start cell with chips; the rest free.
        WriteJourneyStartingWith({{"Id", "e2e_1"},
                                  {"Colors", {"a", "b"}},
                                  {"Field",
                                   {{"CellsString",
                                     {"pos:0.0;stack:a", "pos:1.0", "pos:-1.0", "pos:0.1", "pos:0.-1", "pos:1.-1", "pos:-1.1"}}}},
                                  {"MaxBlockSize", 3},
                                  {"TargetScore", 30},
                                  {"InvisibleHand", "easy"}});
        EnterLobby();
        ASSERT_EQ(App<PlayerProfile>()->OnBoardingTutorialPassCount(), 0);
        PlayFromLobby();
        FindLevel();
        ASSERT_TRUE(RunUntil([&] {
            command = Scenes().FindObjectOfType<CreateOnBoardingTutorialLineCommand>();
            return command && command->m_targetCellView && !eye.DrawnBy("Line").empty();
        })) << "the onboarding arrow was never drawn";
        Frame();
    }
};

bool OnScreen(Engine::Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Engine::Screen::Width()) &&
           p.y <= static_cast<float>(Engine::Screen::Height());
}

float Degrees(Engine::Vector2 v) { return std::atan2(v.y, v.x) * 180.0f / 3.14159265f; }

// The curve runs from the chosen hand stack as drawn to the chosen free cell as drawn, its head
// over the cell, pointing along the curve's end, on the screen and drawn by the board camera
// alone, over the board.
TEST_P(OnBoardingArrowTest, TheArrowRunsFromTheHandsStackToItsCellOnTheScreen) {
    DrawTheArrow();
    const std::vector<const Engine::DrawCommand*> lines = eye.DrawnBy("Line");
    ASSERT_EQ(lines.size(), 1u);
    const Engine::DrawCommand& line = *lines.front();
    ASSERT_EQ(line.kind, Engine::DrawCommand::Kind::Line);
    EXPECT_EQ(line.camera, "BoardCamera");
    ASSERT_GE(line.points.size(), 2u);
    for (const Engine::Vector2& p : line.points) EXPECT_TRUE(OnScreen(p)) << p.x << "," << p.y << " is off the screen";
    EXPECT_GE(line.lineWidth, 3.0f) << "a line a player sees";

    Engine::GameObject* head = nullptr;
    for (const Engine::Ref<Engine::Transform>& t : command->GetGameObject().GetComponentsInChildren<Engine::Transform>(true))
        if (t->GetGameObject().Name() == "Head") head = &t->GetGameObject();
    ASSERT_NE(head, nullptr);
    const std::vector<const Engine::DrawCommand*> heads = eye.DrawnBy(*head);
    ASSERT_EQ(heads.size(), 1u) << "the arrow's head is drawn";
    const Engine::DrawCommand& headShape = *heads.front();
    for (const Engine::Vector2& p : headShape.points) EXPECT_TRUE(OnScreen(p)) << p.x << "," << p.y << " is off the screen";

    // From the stack of the hand slot to the cell, as each is drawn.
    const std::optional<Engine::Rect> slot = eye.DrawnArea(command->m_targetBankView->GetGameObject());
    const std::optional<Engine::Rect> cell = eye.DrawnArea(command->m_targetCellView->GetGameObject());
    ASSERT_TRUE(slot && cell);
    EXPECT_TRUE(slot->Contains(line.points.front())) << "the curve starts over the hand's stack";
    EXPECT_TRUE(cell->Contains(line.points.back())) << "the curve ends over its cell";
    EXPECT_EQ(command->m_targetCellView->ChipsStackView()->ChipsCount(), 0);

    // The head's tip (its corner nearest the curve's end) lies on the cell, and the head points
    // along the last segment.
    Engine::Vector2 middle{0, 0}, tip = headShape.points.front();
    for (const Engine::Vector2& p : headShape.points) {
        middle = middle + p * (1.0f / static_cast<float>(headShape.points.size()));
        if ((p - line.points.back()).magnitude() < (tip - line.points.back()).magnitude()) tip = p;
    }
    EXPECT_TRUE(cell->Contains(tip));
    const Engine::Vector2 last = line.points.back() - line.points[line.points.size() - 2];
    float off = std::fabs(Degrees(tip - middle) - Degrees(last));
    off = std::min(off, 360.0f - off);
    EXPECT_LT(off, 15.0f) << "the head points " << Degrees(tip - middle) << "°, the curve ends at " << Degrees(last) << "°";

    // Over the board: drawn after every piece of the cell it points at.
    const auto& commands = eye.LastFrame().commands;
    const auto at = [&](const Engine::DrawCommand* c) { return c - commands.data(); };
    const Engine::Transform& target = command->m_targetCellView->GetTransform();
    for (const Engine::DrawCommand& c : commands) {
        if (c.object && c.object->GetTransform().IsChildOf(target)) {
            EXPECT_LT(at(&c), at(&line)) << "'" << c.source << "' of the cell is drawn over the arrow";
        }
    }
    EXPECT_LT(at(&line), at(&headShape));
    EXPECT_TRUE(eye.NoObjectDrawnByTwoCameras());
}

INSTANTIATE_TEST_SUITE_P(PortraitScreens, OnBoardingArrowTest, ::testing::Values(ScreenSize{513, 912}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace Client::Runtime::Testing
