#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Bootstrap/ApplicationStartup.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/GameServer/DownloadGameServerConfigurationsCommand.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {

using namespace Client::Runtime;

// A window with the game's application context (offline: every feature configuration its
// built-in copy), its scene table and a camera.
struct GameWindow : Hexgame::Testing::WindowRun {
    GameWindow() : WindowRun(360, 640) {
        if (!ok) return;
        ApplicationStartup::InstallApplicationContext(runtime, {});
        auto& context = runtime.ApplicationContext();
        for (const auto& row : context.Resolve<DownloadGameServerConfigurationsCommand>()->Rows())
            context.Resolve<DownloadedConfigurations>()->Register(row.TypeName, nullptr);
        BehaviorTree::Engine::Assets::GameSceneTable table;
        BootstrapScenes::AddBuilders(table);
        table.RegisterInto(runtime.Scenes());
        Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    }
    // The asset scene `name` loaded and drawn, kept as `png`; whether each of `texts` is drawn.
    void ShootAndCheck(const std::string& name, const char* png, std::initializer_list<const char*> texts) {
        runtime.Scenes().AssetCatalogue().LoadSceneAsync(name);
        driver.Step(10);
        ASSERT_TRUE(runtime.Scenes().GetSceneByName(name).IsLoaded());
        CheckShot(png, texts);
    }
    // The frame drawn next kept as `png`; whether each of `texts` is drawn.
    void CheckShot(const char* png, std::initializer_list<const char*> texts) {
        const std::filesystem::path folder(HEX_ARTIFACTS_DIR);
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::filesystem::path shot = folder / png;
        renderer->RequestScreenshot(shot.string());
        driver.Step();
        EXPECT_TRUE(Engine::ImageCodec::DecodeFile(shot.string()));
        for (const char* text : texts) {
            bool drawn = false;
            for (const Engine::DrawCommand& c : renderer->LastFrame().commands)
                drawn = drawn || (c.kind == Engine::DrawCommand::Kind::Text && c.text == text);
            EXPECT_TRUE(drawn) << text;
        }
    }
};

} // namespace Hexgame
