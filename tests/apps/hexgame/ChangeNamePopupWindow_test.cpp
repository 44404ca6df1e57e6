/*
 * Loads the popup's scene by name in a 360x640 window, lets it run for ten steps, then checks the
 * recorded draw commands and one pixel of the screenshot. The profile and the loaded-scenes state
 * are bound, and the scene's builder registered, before the load starts. The label's draw command
 * also tells the test where to sample the button.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Render/SdlWindow.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/ChangeNamePopup/ApplyNameChangeBehaviorTree.h"
#include "game/Sources/Runtime/Activities/ChangeNamePopup/ChangeNamePopupScene.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Assets/AssetsBT.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/support/WindowRun.h"
#include "tests/engine/App/EngineTest.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;
namespace Assets = BehaviorTree::Engine::Assets;

// The change-name popup opened in a real window with the player's name: its title, the name
// and the confirm button are drawn, and the button's green is on screen beside its label.
TEST(HexgameWindow, TheChangeNamePopupIsDrawnLegibly) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(360, 640);
    ASSERT_TRUE(run.ok);
    auto profile = std::make_shared<PlayerProfile>("Hexplorer");
    // One object serves both sides: it is bound in the application context and also handed to
    // LoadSceneAsync below.
    auto loaded = std::make_shared<Assets::LoadedScenesState>();
    run.runtime.ApplicationContext().Bind<PlayerProfile>().FromInstance(profile);
    run.runtime.ApplicationContext().Bind<Assets::LoadedScenesState>().FromInstance(loaded);
    run.runtime.Scenes().AssetCatalogue().Register(ApplyNameChangeBehaviorTree::SceneName, ChangeNamePopupScene::Build);
    auto scene = run.runtime.Scenes().CreateScene("Lobby");
    Engine::GameObject& camera = Engine::GameObject::Create("Camera");
    camera.AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
    // The load is a behaviour tree, run by this component on the camera's object. Run only starts
    // it here; the steps that follow give it frames to finish before the shot is taken.
    auto& instruction = camera.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    instruction.Run(Assets::AssetsBT::LoadSceneAsync(ApplyNameChangeBehaviorTree::SceneName, loaded));
    run.driver.Step(10);

    const auto image = run.Shoot("change_name_popup.png");
    ASSERT_TRUE(image);
    // Gives the draw command carrying the text, or null when it was not drawn. The confirm label's
    // command is kept because its bounds are needed below.
    const auto drawn = [&](const std::string& text) { return run.DrawnText(text); };
    ASSERT_NE(drawn("Your name"), nullptr);
    ASSERT_NE(drawn("Hexplorer"), nullptr);
    const Engine::DrawCommand* confirm = drawn(ChangeNamePopupScene::ConfirmText);
    ASSERT_NE(confirm, nullptr);
    // Bounds count y upwards while image rows count from the top, hence the flip below: in an
    // image 640 high, a centre at y 100 is read from row 539.
    const Engine::Rect box = confirm->Bounds();
    // Left of the label, inside the button: the button's green.
    const Engine::Color32 at = image->At(static_cast<int>(box.x) + 4, image->height - 1 - static_cast<int>(box.center().y));
    const Engine::Color32 green = static_cast<Engine::Color32>(Look::Palette::Button);
    // The differences of the three channels are added up, alpha left out. Three channels off by 3
    // each still pass with 9; a single one off by 10 fails.
    EXPECT_LE(std::abs(at.r - green.r) + std::abs(at.g - green.g) + std::abs(at.b - green.b), 9)
        << "seen " << int(at.r) << "," << int(at.g) << "," << int(at.b);
}

} // namespace
} // namespace Hexgame
