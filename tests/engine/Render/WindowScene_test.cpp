#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "engine/Render/SdlRenderer.h"
#include "engine/Render/SdlWindow.h"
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

// The runtime's cursor reaches the window once the window's input source is attached.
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
    EXPECT_TRUE(renderer->Window().ReportCursor().relative) << "locked: relative mouse mode";
    // Confined grabs the pointer; SDL reports a grab only for a focused window, which a
    // virtual X server without a window manager never gives, so only the lock is checked.
    Cursor::Current().SetLockState(CursorLockMode::Confined);
    EXPECT_FALSE(renderer->Window().ReportCursor().relative);
    Cursor::Current().SetLockState(CursorLockMode::None);
    EXPECT_TRUE(renderer->Window().ReportCursor().shown);
    EXPECT_FALSE(renderer->Window().ReportCursor().relative);
    EXPECT_FALSE(renderer->Window().ReportCursor().grabbed);
}

} // namespace
} // namespace Engine::Testing
