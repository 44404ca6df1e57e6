/*
 * Builds the popups by hand on one canvas, runs each one's Show command through a single yield
 * instruction, steps the frame loop and then searches the draw commands of the last frame. All the
 * popups share one player profile, so the lives set just before a Show are the ones that popup
 * works with. The order matters: an earlier popup is hidden before the next is shown, because the
 * searches cover the whole frame. The screenshots only have to decode; their pixels are not
 * compared.
 */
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
#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakChestIcons.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/support/WindowRun.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/engine/Storage/TemporaryFolder.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// The level's restart-level popup (no lives left), its lives popup (two lives of five) and the
// restart popup of the settings popup over a joined streak of 4 wins (the warning, the strip
// and the chest of the next milestone) in a real window: their texts, buttons and the chest
// are drawn, each kept as a screenshot.
TEST(HexgameWindow, TheSessionPopupsAreDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(360, 640);
    ASSERT_TRUE(run.ok);
    auto scene = run.runtime.Scenes().CreateScene("Activity_Main");
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    Engine::GameObject& canvas = Look::Canvas("Popups", nullptr, 30);
    // The instruction sits on the camera's object, outside the popups' canvas, so hiding a popup
    // does not switch off the object that runs the next Show.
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
    // The request comes before the step because the frame drawn by that step is the one saved. The
    // same step also renews LastFrame(), so a drawn() call after shoot() searches the frame in the
    // picture.
    const auto shoot = [&](const char* name) {
        const std::filesystem::path shot = folder / name;
        run.renderer->RequestScreenshot(shot.string());
        run.driver.Step();
        EXPECT_TRUE(Engine::ImageCodec::DecodeFile(shot.string())) << name;
    };
    // Compares the whole text of a label, so "Retry" is not satisfied by "Retry level". It says
    // nothing about where the text lies or whether it is clipped.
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

    // "Close" is expected of every popup here, so one left visible would satisfy the next popup's
    // check.
    restart.View->Content->SetActive(false);
    profile->SetPlayerLives(2);
    instruction.Run(lives.Show->Execute());
    // The button and the header are switched on by hand after Show has started, so the picture
    // covers how they look, not the rule that decides when they appear.
    lives.View->FreeLifeButton->SetActive(true);
    lives.View->HeaderOutOfLives->SetActive(true);
    run.driver.Step(5);
    shoot("lives_popup.png");
    // Two lives of five leave three missing, hence "+3"; "300" is three times the 100 given to
    // PlayerConfiguration above.
    for (const char* text : {"Out of lives", "Lives", "Refill", "300", "+3", "Free life", "Close"}) EXPECT_TRUE(drawn(text)) << text;

    lives.Root->SetActive(false);
    Engine::Testing::TemporaryFolder streakFolder{"window-streak"};
    auto streaks = std::make_shared<StreaksConfigurationProvider>(profile, std::make_shared<LiveOpsReadyState>(true), streakFolder.path);
    StreakConfiguration offered;
    offered.Id = "window_streak";
    offered.Title = "Winning streak"; // the popup's title
    offered.Duration = 86400;
    for (int target : {3, 5, 10}) offered.WinStreak.Set(target, RewardsMap{{"coins", target}});
    streaks->SetStreaksConfiguration(std::make_shared<const StreaksConfiguration>(std::vector<StreakConfiguration>{offered}, 0));
    ASSERT_TRUE(streaks->SaveStreakConfiguration(offered));
    // The targets repeat those of the offered configuration, and the streak is set and joined
    // before its progress is given.
    profile->Streak()->Set(offered.Id, {{3, false}, {5, false}, {10, false}}, offered.Duration, false);
    profile->Streak()->Join();
    profile->Streak()->SetProgress(4);
    profile->SetPlayerLives(3);
    const auto icons = StreakChestIcons::BuiltIn();
    // Progress 4 is past the target 3 and short of 5, so the next milestone is the second of
    // three: index 1 of 3.
    const auto chest = icons->GetIconData(1, 3).Closed;
    ASSERT_TRUE(chest && chest->GetTexture()) << "the built-in chest of milestone 5";
    // No settings popup is built: a scene under the name kept by InitRestartPopupBehaviorTree
    // takes its place, and it has to exist before Show runs.
    run.runtime.Scenes().CreateScene(InitRestartPopupBehaviorTree::SettingsPopupScene);
    RestartLevelPopup streakRestart = RestartLevelPopup::Build(canvas.GetTransform());
    streakRestart.Init->m_playerProfile = profile;
    streakRestart.Init->m_streaksConfigurationProvider = streaks;
    streakRestart.Init->m_gameConfiguration = game;
    streakRestart.Init->m_streakChestIcons = icons;
    streakRestart.Hearts->m_playerProfile = profile;
    instruction.Run(streakRestart.Show->Execute());
    run.driver.Step(5);
    shoot("restart_level_streak_popup.png");
    for (const char* text : {"Winning streak", InitRestartPopupBehaviorTree::StreakWarning, "Retry", "Close"}) EXPECT_TRUE(drawn(text)) << text;
    bool chestDrawn = false;
    // Looks for the very image held by the chest's texture, not for an equal picture, and skips
    // commands that carry no image.
    for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
        chestDrawn = chestDrawn || (c.image && c.image == chest->GetTexture()->Pixels());
    EXPECT_TRUE(chestDrawn) << "the chest's picture";
}

} // namespace
} // namespace Hexgame
