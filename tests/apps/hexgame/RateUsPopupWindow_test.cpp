/*
 * Opens the rate-us popup through the behaviour tree's scene loader in a 360 × 640 window and
 * checks its texts and the colour at the centre of each star. The configuration with three
 * starting stars reaches the popup through the container, so the bindings and the scene's
 * registration come before the load is run. After the screenshot, the draw commands give the
 * position of each star and the picture gives the colour seen there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/RateUs/RateUsPopupScene.h"
#include "game/Sources/Runtime/Activities/RateUs/RateUsPopupTrees.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Assets/AssetsBT.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;
namespace Assets = BehaviorTree::Engine::Assets;

// The rate-us popup opened in a real window with three stars lit: its texts and buttons are
// drawn, the lit stars in the star colour and the others in the tile colour.
TEST(HexgameWindow, TheRateUsPopupIsDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(360, 640);
    ASSERT_TRUE(run.ok);
    RateUsConfiguration configuration;
    // Tied to the `star <= 3` test in the loop at the end; the two numbers have to change
    // together.
    configuration.StartStarsCount = 3;
    auto downloaded = std::make_shared<DownloadedConfigurations>();
    downloaded->Register<RateUsConfiguration>(std::make_shared<const RateUsConfiguration>(configuration));
    // One instance is both bound in the container and handed to the loading call, so that both
    // sides work on the same record of loaded scenes.
    auto loaded = std::make_shared<Assets::LoadedScenesState>();
    run.runtime.ApplicationContext().Bind<RateUsConfigurationProvider>().FromInstance(std::make_shared<RateUsConfigurationProvider>(downloaded));
    run.runtime.ApplicationContext().Bind<Assets::LoadedScenesState>().FromInstance(loaded);
    run.runtime.Scenes().AssetCatalogue().Register(RateUsPopupSceneName, RateUsPopupScene::Build);
    auto scene = run.runtime.Scenes().CreateScene("Lobby");
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    auto& instruction = camera.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    // The load is a tree that needs a component to run it, here one on the camera's object; the
    // steps that follow give it frames to finish in.
    instruction.Run(Assets::AssetsBT::LoadSceneAsync(RateUsPopupSceneName, loaded));
    run.driver.Step(10);

    const auto image = run.Shoot("rate_us_popup.png");
    ASSERT_TRUE(image);
    // A reference into the renderer's last frame; the loop below keeps pointers into it, so no
    // frame should be stepped or shot from here on.
    const Engine::DrawList& frame = run.renderer->LastFrame();
    for (const char* text : {"Rate us", "Do you enjoy the game?", RateUsPopupScene::SendText, RateUsPopupScene::CloseText})
        EXPECT_TRUE(run.DrawnText(text)) << text;
    // The centre of each star as seen on the screen.
    for (int star = 1; star <= RateUsPopupScene::Stars; ++star) {
        const std::string name = "Star" + std::to_string(star);
        const Engine::DrawCommand* slot = nullptr;
        // There is no break, so when several commands carry the star's name the one latest in the
        // draw list is taken.
        for (const Engine::DrawCommand& c : frame.commands)
            if (c.source == name) slot = &c;
        ASSERT_NE(slot, nullptr) << name;
        const Engine::Vector2 centre = slot->Bounds().center();
        // Turns the upward y into a picture row: in a 640-high picture a centre at y 200.7 is cut
        // to 200 and read from row 439.
        const Engine::Color32 at = image->At(static_cast<int>(centre.x), image->height - 1 - static_cast<int>(centre.y));
        // With three stars lit, star 3 is the last expected in the star colour and star 4 the
        // first in the tile colour.
        const Engine::Color32 want = static_cast<Engine::Color32>(star <= 3 ? Look::Palette::StarGem : Look::Palette::Tile);
        EXPECT_LE(Hexgame::Testing::ColourDistance(at, want), 12)
            << name << " seen " << int(at.r) << "," << int(at.g) << "," << int(at.b);
    }
}

} // namespace
} // namespace Hexgame
