/*
 * Checks an overlay that freezes the screen: showing it enables it, the end of the next frame
 * copies the picture into a texture on its image, and it then disables itself and reports ready.
 * Hiding it destroys that texture and switches the image object off. The fixture loads the GUI
 * camera scene and resolves the overlay and camera from the application container, so the scene's
 * own bindings are under test too. The tests drive the overlay directly or through behaviour tree
 * nodes; the last one repeats the capture in a real window.
 */
#include "game/Sources/Runtime/System/UI/LoadingOverlay.h"

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Render/Camera.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Render/SdlWindow.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

#include <cstdlib>
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/System/UI/SystemGuiCameraScene.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

// The GUI camera asset scene loaded on a headless renderer with a 64x32 screen.
struct LoadingOverlayTest : Engine::Testing::EngineTest {
    LoadingOverlayTest() {
        // The screen size is global state, not part of the runtime. It is set before the scene
        // loads, and the destructor sets 720x1280 so that later tests don't inherit 64x32.
        Engine::Screen::SetSize(64, 32);
        runtime.SetRenderer(std::make_shared<Engine::HeadlessRenderer>());
        BehaviorTree::Engine::Assets::GameSceneTable table;
        SystemGuiCameraScene::AddBuilders(table);
        table.RegisterInto(runtime.Scenes());
        runtime.Scenes().AssetCatalogue().LoadSceneAsync(SystemGuiCameraScene::Name);
        // The scene loads asynchronously, so frames have to pass before its bindings can be
        // resolved in the next lines.
        driver.Step(2);
        overlay = runtime.ApplicationContext().Resolve<LoadingOverlay>().get();
        camera = runtime.ApplicationContext().Resolve<Engine::Camera>().get();
    }
    ~LoadingOverlayTest() override { Engine::Screen::SetSize(720, 1280); }

    Engine::RawImage& Image() { return overlay->m_rawImage.Value(); }

    LoadingOverlay* overlay = nullptr;
    Engine::Camera* camera = nullptr;
};

TEST_F(LoadingOverlayTest, TheSceneBindsAnIdleOverlayAndTheGuiCamera) {
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(overlay->Enabled());
    EXPECT_FALSE(Image().GetGameObject().ActiveSelf());
    driver.Step();
    EXPECT_FALSE(overlay->Ready()) << "a disabled overlay captures nothing";
}

TEST_F(LoadingOverlayTest, ShowCapturesOneFrameAtTheEndOfThatFrame) {
    camera->SetBackgroundColor(Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // One node is polled before and after the capture. It goes from Failure to Success, so it
    // reads the overlay's state at each Execute and not when it is made.
    const BehaviorTree::NodePtr ready = overlay->ReadyAsNode();
    overlay->ShowAsNode()->Execute();
    EXPECT_TRUE(overlay->Enabled());
    EXPECT_EQ(ready->Execute(), BehaviorTree::NodeStatus::Failure);

    driver.Step();
    EXPECT_TRUE(overlay->Ready());
    EXPECT_EQ(ready->Execute(), BehaviorTree::NodeStatus::Success);
    EXPECT_FALSE(overlay->Enabled());
    EXPECT_TRUE(Image().GetGameObject().ActiveSelf());
    const auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(Image().GetTexture());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_EQ(texture->Height(), 32);
    // With nothing but the background drawn, the green of 0, 1, 0, 1 must come back from the
    // captured pixel as 0, 255, 0, 255.
    EXPECT_EQ(static_cast<Engine::Color32>(texture->GetPixel(3, 3)), (Engine::Color32{0, 255, 0, 255}));

    // A tint other than white makes it visible that hiding also puts the colour back.
    Image().SetColor(Engine::Color(1, 1, 1, 0.5f));
    overlay->HideAsNode()->Execute();
    // The local pointer keeps the texture object reachable, so the test can see that hiding
    // destroyed it and didn't just drop the reference.
    EXPECT_TRUE(texture->IsDestroyed());
    EXPECT_FALSE(Image().GetTexture());
    EXPECT_FALSE(Image().GetGameObject().ActiveSelf());
    EXPECT_EQ(Image().GetColor(), Engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(overlay->Ready()) << "Hide keeps Ready";
}

TEST_F(LoadingOverlayTest, HideWithoutShowLeavesItIdle) {
    overlay->Hide();
    EXPECT_FALSE(overlay->Ready());
    EXPECT_FALSE(Image().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Image().GetTexture());
}

TEST_F(LoadingOverlayTest, ASecondCaptureReleasesTheFirst) {
    overlay->Show();
    driver.Step();
    const auto first = Image().GetTexture();
    overlay->Show();
    // Showing again takes back Ready at once, before the new frame has been captured, so a waiting
    // node can't go on with the old picture.
    EXPECT_FALSE(overlay->Ready());
    driver.Step();
    EXPECT_TRUE(overlay->Ready());
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_NE(Image().GetTexture(), first);
}

// Under xvfb-run: the frozen frame is the window's last frame.
TEST_F(LoadingOverlayTest, InAWindowTheImageHoldsTheCapturedFrame) {
    // Without a display the test is skipped, unless HEX_REQUIRE_DISPLAY is set to whatever value;
    // then the lack of a display is a failure, so a run meant to have one can't pass by skipping.
    if (!Engine::SdlWindow::DisplayAvailable()) {
        if (std::getenv("HEX_REQUIRE_DISPLAY")) FAIL() << "no display although one is required";
        GTEST_SKIP() << "no display (run under xvfb-run)";
    }
    Engine::SdlWindowOptions options;
    options.width = 64;
    options.height = 32;
    options.software = true;
    options.audio = false;
    auto window = Engine::SdlRenderer::Create(options);
    ASSERT_NE(window, nullptr);
    // The window takes over from the headless renderer of the fixture, and one frame runs on it
    // before the content is built.
    runtime.SetRenderer(window);
    runtime.SetInputSource(window->InputSource());
    driver.Step();

    Engine::GameObject& canvasObject = Engine::GameObject::Create<Engine::RectTransform>("Content");
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.RefreshRootRect();
    Engine::GameObject& block = Engine::GameObject::Create<Engine::RectTransform>("Block", &canvasObject.GetTransform());
    auto& rect = dynamic_cast<Engine::RectTransform&>(block.GetTransform());
    // With both anchors and the pivot at zero, the size delta is the whole size of the block and
    // its corner sits at the origin. Pixel (8, 8) is therefore inside the block and (40, 20)
    // outside.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({16, 16}); // x 0..16, y 0..16 of the screen
    block.AddComponent<Engine::Image>().SetColor(Engine::Color(0, 0, 1, 1));

    overlay->Show();
    driver.Step();
    ASSERT_TRUE(overlay->Ready());
    const auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(Image().GetTexture());
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->Width(), 64);
    EXPECT_EQ(static_cast<Engine::Color32>(texture->GetPixel(8, 8)), (Engine::Color32{0, 0, 255, 255}));
    EXPECT_NE(static_cast<Engine::Color32>(texture->GetPixel(40, 20)), (Engine::Color32{0, 0, 255, 255})) << "outside the block";
}

} // namespace
} // namespace Client::Runtime
