/*
 * Checks that ScreenCapture returns a screen-sized texture of the last frame. Without a window the
 * result is a blank image in the camera's background colour, or black when there is no camera;
 * with an SDL window it holds the drawn pixels. Both tests build a UiTest scene as a plain local,
 * and gtest does not call SetUp on such an object.
 */
#include "engine/Render/ScreenCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Render/Camera.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Render/SdlWindow.h"
#include "engine/Ui/Image.h"
#include "tests/engine/Ui/UiTest.h"

namespace Engine::Testing {
namespace {

TEST(ScreenCapture, HeadlessGivesTheScreenInTheMainCameraColour) {
    struct Scene : UiTest {
        // TestBody is pure virtual in testing::Test, so the fixture needs this empty body before
        // it can be created by hand.
        void TestBody() override {}
    } scene;
    Screen::SetSize(40, 20);
    // No renderer, and the headless renderer: the same blank frame.
    auto none = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(none->Width(), 40);
    EXPECT_EQ(static_cast<Color32>(none->GetPixel(0, 0)), (Color32{0, 0, 0, 255})) << "no camera: opaque black";

    scene.runtime.SetRenderer(std::make_shared<HeadlessRenderer>());
    auto& camera = GameObject::Create("Main").AddComponent<Camera>();
    camera.SetBackgroundColor(Color(1, 0, 0, 1));
    scene.driver.Step();
    auto red = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(red->Width(), 40);
    EXPECT_EQ(red->Height(), 20);
    EXPECT_EQ(static_cast<Color32>(red->GetPixel(39, 19)), (Color32{255, 0, 0, 255}));
    EXPECT_NE(red, none) << "every capture is a new texture";
    // Destroying marks the texture as destroyed, but the handle still keeps the object readable.
    Object::DestroyImmediate(red.get());
    EXPECT_TRUE(red->IsDestroyed());
}

// Under xvfb-run: the capture holds the pixels of the frame drawn last.
TEST(WindowScene, FrameCaptureReadsBackTheLastFrame) {
    if (!SdlWindow::DisplayAvailable()) {
        // Setting the variable, to whatever value, turns a missing display from a skip into a
        // failure.
        if (std::getenv("HEX_REQUIRE_DISPLAY")) FAIL() << "no display although one is required";
        GTEST_SKIP() << "no display (run under xvfb-run)";
    }
    SdlWindowOptions options;
    options.width = 160;
    options.height = 120;
    options.software = true;
    options.audio = false;
    auto renderer = SdlRenderer::Create(options);
    ASSERT_NE(renderer, nullptr);
    struct Scene : UiTest {
        void TestBody() override {}
    } scene;
    scene.runtime.SetRenderer(renderer);
    scene.runtime.SetInputSource(renderer->InputSource());
    Screen::SetSize(160, 120);
    // The fixture's canvas was built before the size above was set, so its root rectangle is
    // recomputed before an element is placed in it.
    scene.canvas->RefreshRootRect();
    scene.ImageAt("Block", {-40, 0}, {40, 40}).SetColor(Color::red); // x 20..60, y 40..80
    scene.driver.Step();

    auto capture = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_EQ(capture->Width(), 160);
    ASSERT_EQ(capture->Height(), 120);
    EXPECT_EQ(static_cast<Color32>(capture->GetPixel(40, 60)), (Color32{255, 0, 0, 255})) << "inside the block";
    EXPECT_EQ(static_cast<Color32>(capture->GetPixel(120, 60)), (Color32{0, 0, 0, 255})) << "outside it";
}

} // namespace
} // namespace Engine::Testing
