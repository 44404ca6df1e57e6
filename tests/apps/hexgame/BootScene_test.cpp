/*
 * Opens the boot scene on a headless renderer and reads the recorded frame back: its clear colour
 * and the camera named on each draw command. The fixture prepares screen, renderer and scene
 * before the test body runs; the body then adds a second scene with its own camera and sprite and
 * steps again.
 */
#include "apps/hexgame/Cli/BootScene.h"

#include <gtest/gtest.h>

#include "apps/hexgame/Cli/Frame.h"
#include "engine/Render/Camera.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"

namespace Hexgame {
namespace {

struct BootSceneTest : Engine::Testing::EngineTest {
    std::shared_ptr<Engine::HeadlessRenderer> renderer = std::make_shared<Engine::HeadlessRenderer>();
    BootSceneTest() {
        // The screen size is static state that outlives the fixture, so the destructor sets
        // 720x1280 again for whatever runs next in this process.
        Engine::Screen::SetSize(486, 864);
        runtime.SetRenderer(renderer);
        OpenBootScene(runtime);
    }
    ~BootSceneTest() override { Engine::Screen::SetSize(720, 1280); }
};

// The boot camera stays for the whole run under the start-up's scenes; a board of a later
// scene, with a camera of its own, must be drawn by that camera alone.
TEST_F(BootSceneTest, TheBootCameraClearsToTheBackgroundAndDrawsNoLaterScenesObjects) {
    driver.Step();
    EXPECT_EQ(static_cast<Engine::Color32>(renderer->LastFrame().clearColor), kBackground);

    runtime.Scenes().CreateScene("Board");
    Engine::GameObject& eye = Engine::GameObject::Create("BoardCamera");
    eye.GetTransform().SetPosition({0, 0, -20});
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(10);
    // Depth clears no colour, so the boot camera's background must still be the frame's clear
    // colour after this camera has drawn.
    camera.SetClearFlags(Engine::CameraClearFlags::Depth);
    Engine::GameObject& cell = Engine::GameObject::Create("Cell");
    cell.AddComponent<Engine::SpriteRenderer>().SetSprite(Engine::Sprite::CreateRegularPolygon(6, 0.95f, 0.0f, "Hex"));
    driver.Step();

    // One name per command drawn for the cell: a second camera drawing it would add an entry, and
    // an undrawn cell would leave the list empty. Both fail the comparison.
    std::vector<std::string> cameras;
    for (const Engine::DrawCommand& c : renderer->LastFrame().commands)
        if (c.source == "Cell") cameras.push_back(c.camera);
    EXPECT_EQ(cameras, std::vector<std::string>{"BoardCamera"});
    EXPECT_EQ(static_cast<Engine::Color32>(renderer->LastFrame().clearColor), kBackground);
}

} // namespace
} // namespace Hexgame
