/*
 * Builds the streak-broken warning under a bare scene with a camera, without loading the popup as
 * a scene of its own. The streak, the level and the icons are made in the test and put straight
 * into the fields of the popup's Show command, which then runs on the camera's yield instruction.
 * After a few frames a screenshot is requested and written, and the expected texts are looked up
 * in the renderer's last frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPopup.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/engine/Storage/TemporaryFolder.h"
#include "tests/game/Sources/Runtime/Activities/Streak/RunningStreak.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// The streak-broken warning of a first loss holding two wins of a ten-win stretch, in a real
// window: its title, strip, price and buttons drawn, kept as a screenshot.
TEST(HexgameWindow, TheStreakBrokenWarningIsDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(360, 640);
    ASSERT_TRUE(run.ok);
    auto scene = run.runtime.Scenes().CreateScene("Activity_Main");
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    auto& instruction = camera.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    Engine::GameObject& popups = Engine::GameObject::Create("Popups");

    Engine::Testing::TemporaryFolder folder{"streak-warning-window"};
    auto profile = std::make_shared<PlayerProfile>("player");
    auto provider = std::make_shared<StreaksConfigurationProvider>(profile, std::make_shared<LiveOpsReadyState>(true), folder.path);
    // With milestones 5, 10 and 20, the 12 lies 2 past milestone 10, and the stretch up to 20 is
    // 20 - 10 = 10 long.
    Client::Runtime::Testing::InstallRunningStreak(*profile, *provider, Client::Runtime::Testing::StreakEvent("window", "Hot streak", {5, 10, 20}), 12, 10);
    profile->SetCurrentLevelLoseNumber(1);
    nlohmann::ordered_json levelJson = {{"PlayOnCost", 40}};
    auto level = std::make_shared<LevelConfiguration>();
    // When the JSON cannot be read, level stays default-constructed. The cost of 40 is what the
    // "40" text is looked for below.
    if (auto read = TryReadLevelConfiguration(levelJson)) *level = *read;

    StreakBrokenWarningPopup warning = StreakBrokenWarningPopup::Build(popups.GetTransform());
    // Show's fields are filled by hand here, and all of them have to be set before Execute is run.
    warning.Show->m_playerProfile = profile;
    warning.Show->m_streaksConfigurationProvider = provider;
    warning.Show->m_streakChestIcons = StreakChestIcons::BuiltIn();
    warning.Show->m_levelConfiguration = level;

    const std::filesystem::path artifacts(HEX_ARTIFACTS_DIR);
    std::error_code error;
    // The overload with an error code does not throw on a file system error; a shot that could not
    // be written then shows up when the file is decoded.
    std::filesystem::create_directories(artifacts, error);
    instruction.Run(warning.Show->Execute());
    run.driver.Step(5);
    const std::filesystem::path shot = artifacts / "streak_broken_warning.png";
    // The request is served by a drawn frame, so one more step is needed before the file can be
    // read.
    run.renderer->RequestScreenshot(shot.string());
    run.driver.Step();
    EXPECT_TRUE(Engine::ImageCodec::DecodeFile(shot.string()));
    const auto drawn = [&](const std::string& text) {
        // Only whole, exact texts of the latest frame count; a label that merely contains the
        // words does not match.
        for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
            if (c.kind == Engine::DrawCommand::Kind::Text && c.text == text) return true;
        return false;
    };
    for (const char* text : {"Hot streak", StreakBrokenWarningPopup::PlayOnText, StreakBrokenWarningPopup::ReviveText,
                             StreakBrokenWarningPopup::CloseText, "40"})
        EXPECT_TRUE(drawn(text)) << text;
}

} // namespace
} // namespace Hexgame
