#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <chrono>
#include <thread>

#include <SDL.h>
#include <unistd.h>

#include "engine/Render/SdlRenderer.h"
#include "engine/Render/SdlWindow.h"
#include "engine/Render/Camera.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/TextGraphic.h"
#include "tests/engine/Ui/UiTest.h"

namespace Engine::Testing {
namespace {

// Pixels of `image` (top row first) inside the screen rectangle `r` (y up) that differ from `color`.
int Differing(const PixelImage& image, Rect r, Color32 color) {
    int count = 0;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
            Color32 p = image.At(x, image.height - 1 - y);
            if (p.r != color.r || p.g != color.g || p.b != color.b) ++count;
        }
    return count;
}

Color32 At(const PixelImage& image, int x, int yUp) { return image.At(x, image.height - 1 - yUp); }

// A small UI scene drawn into a real window (under xvfb-run in CI) and read back from the
// screenshot file.
TEST(WindowScene, UiSceneReachesTheScreenshot) {
    if (!SdlWindow::DisplayAvailable()) {
        if (std::getenv("HEX_REQUIRE_DISPLAY")) FAIL() << "no display although one is required";
        GTEST_SKIP() << "no display (run under xvfb-run)";
    }
    SdlWindowOptions options;
    options.width = 320;
    options.height = 240;
    options.software = true;
    options.audio = false;
    auto renderer = SdlRenderer::Create(options);
    ASSERT_NE(renderer, nullptr);

    struct Scene : UiTest {
        void TestBody() override {}
    } scene;
    scene.runtime.SetRenderer(renderer);
    scene.runtime.SetInputSource(renderer->InputSource());
    Screen::SetSize(320, 240);
    scene.canvas->RefreshRootRect();
    Image& header = scene.ImageAt("Header", {0, 90}, {320, 60}); // y 180..240
    header.SetColor(Color::blue);
    Image& button = scene.ImageAt("Button", {-80, -40}, {100, 60}); // x 30..130, y 50..110
    button.SetColor(Color::red);
    TextLabel& label = scene.Element("Label", {80, -40}, {120, 60}).GetGameObject().AddComponent<TextLabel>();
    label.SetText("Play");
    label.SetFontSize(28);
    label.SetColor(Color::white);
    label.SetAlignment(TextAnchor::MiddleCenter);

    std::string path = testing::TempDir() + "window_scene_" + std::to_string(::getpid()) + ".png";
    renderer->RequestScreenshot(path);
    scene.driver.Step();
    auto shot = ImageCodec::DecodeFile(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 320);
    ASSERT_EQ(shot->height, 240);

    EXPECT_EQ(Differing(*shot, Rect(0, 182, 320, 56), {0, 0, 255, 255}), 0);
    EXPECT_EQ(Differing(*shot, Rect(32, 52, 96, 56), {255, 0, 0, 255}), 0);
    EXPECT_EQ(At(*shot, 10, 10), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(At(*shot, 150, 80), (Color32{0, 0, 0, 255}));
    const DrawCommand* text = renderer->LastFrame().Find("Label");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Play");
    ASSERT_TRUE(renderer->Window().FontLoaded());
    // The label's rectangle (x 180..300, y 50..110) holds glyph pixels.
    EXPECT_GT(Differing(*shot, Rect(180, 50, 120, 60), {0, 0, 0, 255}), 60);
    EXPECT_EQ(Differing(*shot, Rect(180, 50, 10, 60), {0, 0, 0, 255}), 0); // centred: the margin stays empty
}

// A letterboxed, resizable window: the frame keeps 9:16 in whatever window shape, the bars
// stay black, the screen values and the canvas scaler follow the frame, and the pointer is
// measured in the frame.
TEST(WindowScene, LetterboxedFrameFollowsTheWindowSize) {
    if (!SdlWindow::DisplayAvailable()) {
        if (std::getenv("HEX_REQUIRE_DISPLAY")) FAIL() << "no display although one is required";
        GTEST_SKIP() << "no display (run under xvfb-run)";
    }
    SdlWindowOptions options;
    options.width = 180;
    options.height = 320;
    options.aspect = 9.0f / 16.0f;
    options.resizable = true;
    options.software = true;
    options.audio = false;
    auto renderer = SdlRenderer::Create(options);
    ASSERT_NE(renderer, nullptr);
    struct Scene : UiTest {
        void TestBody() override {}
    } scene;
    scene.runtime.SetRenderer(renderer);
    scene.runtime.SetInputSource(renderer->InputSource());
    CanvasScaler& scaler = scene.canvas->GetGameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({720, 1280});
    GameObject& eye = GameObject::Create("Camera");
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(Color::blue);

    scene.driver.Step();
    EXPECT_EQ(Screen::Width(), 180);
    EXPECT_EQ(Screen::Height(), 320);
    EXPECT_FLOAT_EQ(scene.canvas->ScaleFactor(), 0.25f);

    // Wider than 9:16: bars left and right. The window system answers on a later poll.
    renderer->Window().Resize(500, 640);
    for (int i = 0; i < 200 && Screen::Height() != 640; ++i) {
        scene.driver.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(renderer->Window().DrawableSize(), (WindowSize{500, 640}));
    EXPECT_EQ(Screen::Width(), 360);
    EXPECT_EQ(Screen::Height(), 640);
    scene.driver.Step();
    EXPECT_FLOAT_EQ(scene.canvas->ScaleFactor(), 0.5f);
    const SdlWindow::FrameRect frame = renderer->Window().Frame();
    EXPECT_EQ(frame.x, 70);
    EXPECT_EQ(frame.y, 0);

    DrawList list;
    list.clearColor = Color::blue;
    list.AddQuad(Rect(0, 0, 360, 640), Color::red, "clipped").clip = Rect(0, 0, 20, 640); // the frame's left edge
    renderer->Window().Draw(list);
    PixelImage whole = renderer->Window().ReadWindowPixels();
    PixelImage inFrame = renderer->Window().ReadPixels();
    ASSERT_EQ(whole.width, 500);
    ASSERT_EQ(inFrame.width, 360);
    ASSERT_EQ(inFrame.height, 640);
    EXPECT_EQ(Differing(whole, Rect(0, 0, 70, 640), {0, 0, 0, 255}), 0) << "left bar";
    EXPECT_EQ(Differing(whole, Rect(430, 0, 70, 640), {0, 0, 0, 255}), 0) << "right bar";
    EXPECT_EQ(Differing(whole, Rect(70, 0, 20, 640), {255, 0, 0, 255}), 0) << "clip rectangles are frame pixels";
    EXPECT_EQ(Differing(whole, Rect(90, 0, 340, 640), {0, 0, 255, 255}), 0);
    EXPECT_EQ(Differing(inFrame, Rect(0, 0, 20, 640), {255, 0, 0, 255}), 0);
    EXPECT_EQ(Differing(inFrame, Rect(20, 0, 340, 640), {0, 0, 255, 255}), 0);
    renderer->Window().Present();

    // A click 10 pixels into the frame from its left edge, 10 above its bottom.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = SDL_PRESSED;
    click.button.x = 80;
    click.button.y = 630;
    SDL_PushEvent(&click);
    scene.driver.Step();
    EXPECT_TRUE(Input::Current().GetMouseButtonDown(0));
    EXPECT_EQ(Input::Current().MousePosition(), Vector3(10, 10, 0));
}

// The runtime's cursor reaches the window once the window's input source is attached.
// The screen saver is off exactly while the sleep time-out is "never"; headless only keeps it.
TEST(WindowScene, TheScreenStaysAwakeWhileTheSleepTimeOutIsNever) {
    if (!SdlWindow::DisplayAvailable()) {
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
    struct Scene : EngineTest {
        void TestBody() override {}
    } scene;
    scene.runtime.SetRenderer(renderer);
    for (int timeout : {Screen::NeverSleep, Screen::SystemSetting, Screen::NeverSleep, 30}) {
        Screen::SetSleepTimeout(timeout);
        scene.driver.Step();
        EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_FALSE, timeout == Screen::NeverSleep) << timeout;
        EXPECT_EQ(Screen::SleepTimeout(), timeout);
    }
}

TEST(WindowScene, CursorChangesReachTheWindow) {
    if (!SdlWindow::DisplayAvailable()) {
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
    struct Scene : EngineTest {
        void TestBody() override {}
    } scene;
    scene.runtime.Cursor().SetVisible(false);
    EXPECT_TRUE(renderer->Window().ReportCursor().shown) << "not attached yet";
    scene.runtime.SetInputSource(renderer->InputSource());
    EXPECT_FALSE(renderer->Window().ReportCursor().shown) << "the state is applied when attached";
    Cursor::Current().SetVisible(true);
    EXPECT_TRUE(renderer->Window().ReportCursor().shown);
    Cursor::Current().SetLockState(CursorLockMode::Locked);
    EXPECT_FALSE(renderer->Window().ReportCursor().shown) << "a locked cursor is hidden";
    // Locked also asks SDL for relative mouse mode, and Confined for a pointer grab; a virtual
    // X server grants neither reliably (both follow the input focus, which no window manager
    // gives), so only what SDL always reports is checked.
    Cursor::Current().SetLockState(CursorLockMode::Confined);
    EXPECT_FALSE(renderer->Window().ReportCursor().relative);
    Cursor::Current().SetLockState(CursorLockMode::None);
    EXPECT_TRUE(renderer->Window().ReportCursor().shown);
    EXPECT_FALSE(renderer->Window().ReportCursor().relative);
    EXPECT_FALSE(renderer->Window().ReportCursor().grabbed);
}

} // namespace
} // namespace Engine::Testing
