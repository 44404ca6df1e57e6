#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Render/SdlWindow.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/LivesPopup/LivesPopup.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/RestartLevelPopup.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/support/WindowRun.h"
#include "tests/engine/App/EngineTest.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// The level's restart-level popup (no lives left) and lives popup (two lives of five) in a
// real window: their texts and buttons are drawn, each kept as a screenshot.
TEST(HexgameWindow, TheSessionPopupsAreDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(360, 640);
    ASSERT_TRUE(run.ok);
    auto scene = run.runtime.Scenes().CreateScene("Activity_Main");
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    Engine::GameObject& canvas = Look::Canvas("Popups", nullptr, 30);
    auto& instruction = camera.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();

    auto profile = std::make_shared<PlayerProfile>("player");
    auto game = std::make_shared<GameConfiguration>();
    game->PlayerConfiguration = PlayerConfiguration(5, 5, 0, 1800, 100);
    RestartLevelPopup restart = RestartLevelPopup::Build(canvas.GetTransform());
    restart.Init->m_playerProfile = profile;
    restart.Hearts->m_playerProfile = profile;
    LivesPopup lives = LivesPopup::Build(canvas.GetTransform());
    lives.Fill->m_playerProfile = profile;
    lives.Fill->m_gameConfiguration = game;

    const std::filesystem::path folder(HEX_ARTIFACTS_DIR);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto shoot = [&](const char* name) {
        const std::filesystem::path shot = folder / name;
        run.renderer->RequestScreenshot(shot.string());
        run.driver.Step();
        EXPECT_TRUE(Engine::ImageCodec::DecodeFile(shot.string())) << name;
    };
    const auto drawn = [&](const std::string& text) {
        for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
            if (c.kind == Engine::DrawCommand::Kind::Text && c.text == text) return true;
        return false;
    };

    profile->SetPlayerLives(0);
    instruction.Run(restart.Show->Execute());
    run.driver.Step(5);
    shoot("restart_level_popup.png");
    for (const char* text : {"Retry level", "No lives left", "Retry", "Close", "-1"}) EXPECT_TRUE(drawn(text)) << text;

    restart.View->Content->SetActive(false);
    profile->SetPlayerLives(2);
    instruction.Run(lives.Show->Execute());
    lives.View->FreeLifeButton->SetActive(true);
    lives.View->HeaderOutOfLives->SetActive(true);
    run.driver.Step(5);
    shoot("lives_popup.png");
    for (const char* text : {"Out of lives", "Lives", "Refill", "300", "+3", "Free life", "Close"}) EXPECT_TRUE(drawn(text)) << text;
}

} // namespace
} // namespace Hexgame
