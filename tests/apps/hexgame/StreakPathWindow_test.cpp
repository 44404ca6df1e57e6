/*
 * Plays the streak path's figure move and then a milestone's reward overlay in a 360 by 640
 * window, and checks the result twice. Texts are looked up in the frame's draw commands, while
 * colours are read from the saved screenshot at the place where an object was drawn. Both rest on
 * the same frame, so no step may come between taking the shot and reading the draw list.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Render/PixelImage.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Render/SdlWindow.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakDrawnScene.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// The streak test scene in a real window.
struct StreakPathWindow final : Client::Runtime::Testing::StreakDrawnScene {
    // The runtime belongs to the base, which is constructed first, so it already exists when this
    // initializer opens the window on it.
    std::shared_ptr<Engine::SdlRenderer> window = Hexgame::Testing::WindowRun::Open(runtime, 360, 640);
    // The empty body lets the fixture be created as an ordinary local object inside a TEST.
    void TestBody() override {}
};

// Progress 7, the figure after its jump from 5 onto the milestone 6 that waits, and the
// milestone's reward overlay: kept as streak_path.png, its texts drawn and the figure's and the
// chest's colours seen where they are drawn.
TEST(HexgameWindow, TheStreakPathIsDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    StreakPathWindow run;
    ASSERT_TRUE(run.window);
    run.Open(7, 5, {3});
    Engine::Task<> move = run.move->Execute(Engine::CancellationToken::None());
    run.Finish(move);
    ASSERT_FALSE(move.IsFaulted());
    // Progress is 7 but the move starting at 5 ends at 6, so the shown progress has to stop at the
    // waiting milestone.
    ASSERT_EQ(run.profile->Streak()->PrevProgress(), 6);
    run.runs->Run(run.show->Execute(1));
    // 2000 ms in steps of 20 ms makes 100 frames for the overlay to come up.
    run.driver.StepFor(std::chrono::milliseconds(2000), std::chrono::milliseconds(20));

    const std::filesystem::path shot = std::filesystem::path(HEX_ARTIFACTS_DIR) / "streak_path.png";
    std::error_code error;
    std::filesystem::create_directories(shot.parent_path(), error);
    run.window->RequestScreenshot(shot.string());
    run.driver.Step();
    const auto image = Engine::ImageCodec::DecodeFile(shot.string());
    ASSERT_TRUE(image);

    const Engine::DrawList& frame = run.window->LastFrame();
    const auto drawn = [&](const std::string& text) {
        for (const Engine::DrawCommand& c : frame.commands)
            if (c.kind == Engine::DrawCommand::Kind::Text && c.text == text) return true;
        return false;
    };
    for (const char* text : {"x60", "Claim", "Complete 3 levels in a row to win"}) EXPECT_TRUE(drawn(text)) << text;

    const auto colourOf = [&](const Engine::GameObject& object) {
        const Engine::DrawCommand* last = nullptr;
        for (const Engine::DrawCommand& c : frame.commands)
            if (c.object == &object) last = &c;
        EXPECT_NE(last, nullptr) << object.Name() << " is not drawn";
        // The expectation above does not end the lambda, so a default colour is returned instead
        // of reading through null.
        if (!last) return Engine::Color32{};
        const Engine::Vector2 centre = last->Bounds().center();
        // The centre is in frame pixels with y up: in a 640 pixel high image a centre at y 100 is
        // read from row 539.
        return image->At(static_cast<int>(centre.x), image->height - 1 - static_cast<int>(centre.y));
    };
    const Engine::Color32 figure = colourOf(run.player->m_avatar->GetGameObject());
    EXPECT_LT(Hexgame::Testing::ColourDistance(figure, Engine::Color32(Look::Palette::ButtonSecondary)), 60) << "the figure";
    const Engine::Color32 chest = colourOf(run.show->m_chestObjects[1].Value());
    EXPECT_LT(Hexgame::Testing::ColourDistance(chest, Engine::Color32(Look::Palette::Wood)), 60) << "the middle chest";
}

} // namespace
} // namespace Hexgame
