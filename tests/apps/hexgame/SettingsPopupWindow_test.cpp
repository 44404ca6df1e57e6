#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Bootstrap/ApplicationStartup.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadGameServerConfigurationsCommand.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Activities/ProfileSettingsPopup/ProfileSettingsTrees.h"
#include "game/Sources/Runtime/Activities/SettingsPopup/SettingsPopupNames.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "tests/apps/hexgame/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// The settings popup as the lobby opens it, in a real window: its switches, links, ids and
// buttons are drawn, kept as a screenshot.
TEST(HexgameWindow, TheSettingsPopupIsDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(360, 640);
    ASSERT_TRUE(run.ok);
    ApplicationStartup::InstallApplicationContext(run.runtime, {});
    BehaviorTree::Engine::Assets::GameSceneTable table;
    BootstrapScenes::AddBuilders(table);
    table.RegisterInto(run.runtime.Scenes());
    Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    run.runtime.Scenes().AssetCatalogue().LoadSceneAsync(BootstrapScenes::SystemAudio);
    run.driver.Step(3);
    run.runtime.Scenes().AssetCatalogue().LoadSceneAsync(SettingsPopupNames::Scene);
    run.driver.Step(5);
    ASSERT_TRUE(run.runtime.Scenes().GetSceneByName(SettingsPopupNames::Scene).IsLoaded());

    const std::filesystem::path folder(HEX_ARTIFACTS_DIR);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path shot = folder / "settings_popup.png";
    run.renderer->RequestScreenshot(shot.string());
    run.driver.Step();
    EXPECT_TRUE(Engine::ImageCodec::DecodeFile(shot.string()));
    const auto drawn = [&](const std::string& text) {
        for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
            if (c.kind == Engine::DrawCommand::Kind::Text && c.text == text) return true;
        return false;
    };
    for (const char* text : {"Settings", "Sound On", "Music On", "Haptics On", "Notifications On", "Privacy Policy", "Terms of Use", "Support",
                             "Version", "Player ID", "Install ID", "Copy", "Close"})
        EXPECT_TRUE(drawn(text)) << text;
}

// The profile popup at level 5 in a real window: the name, the field, the avatar cells (two
// locked with their level) and "Close", kept as a screenshot.
TEST(HexgameWindow, TheProfilePopupIsDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(360, 640);
    ASSERT_TRUE(run.ok);
    ApplicationStartup::InstallApplicationContext(run.runtime, {});
    BehaviorTree::Engine::Assets::GameSceneTable table;
    BootstrapScenes::AddBuilders(table);
    table.RegisterInto(run.runtime.Scenes());
    // Offline: every feature configuration is its built-in copy.
    auto& context = run.runtime.ApplicationContext();
    for (const auto& row : context.Resolve<DownloadGameServerConfigurationsCommand>()->Rows())
        context.Resolve<DownloadedConfigurations>()->Register(row.TypeName, nullptr);
    auto profile = context.Resolve<PlayerProfile>();
    profile->SetCurrentLevel(5);
    profile->SetPlayerName("Ann");
    profile->SetAvatarId(std::string("avatar_02"));
    Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    run.runtime.Scenes().AssetCatalogue().LoadSceneAsync(ProfileSettingsPopupSceneName);
    run.driver.Step(10);
    ASSERT_TRUE(run.runtime.Scenes().GetSceneByName(ProfileSettingsPopupSceneName).IsLoaded());

    const std::filesystem::path folder(HEX_ARTIFACTS_DIR);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path shot = folder / "profile_popup.png";
    run.renderer->RequestScreenshot(shot.string());
    run.driver.Step();
    EXPECT_TRUE(Engine::ImageCodec::DecodeFile(shot.string()));
    const auto drawn = [&](const std::string& text) {
        for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
            if (c.kind == Engine::DrawCommand::Kind::Text && c.text == text) return true;
        return false;
    };
    for (const char* text : {"Profile", "Your name", "LVL 10", "LVL 20", "Close"}) EXPECT_TRUE(drawn(text)) << text;
}

} // namespace
} // namespace Hexgame
