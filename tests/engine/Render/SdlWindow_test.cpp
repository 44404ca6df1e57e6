/*
 * Draws a hand-made DrawList into a real SDL window, reads it back from a screenshot file and
 * checks pixels, then tests the arithmetic of FitWindowToDisplay, which needs no open window. Draw
 * lists use y up while decoded images store the top row first, so both pixel helpers flip y.
 */
#include "engine/Render/SdlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

using namespace Engine;

namespace {

// Counts pixels inside `r` (screen rect, y up) that differ from `background`.
int CountDiffering(const PixelImage& image, Rect r, Color32 background) {
    int count = 0;
    // The upper bounds are left out, so a 130x50 rectangle covers exactly 6500 pixels. Alpha plays
    // no part in the comparison.
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
            Color32 p = image.At(x, image.height - 1 - y);
            if (p.r != background.r || p.g != background.g || p.b != background.b) ++count;
        }
    return count;
}

// In an image 150 pixels high, yUp 30 is row 119 and yUp 0 is the last row, 149.
Color32 PixelAt(const PixelImage& image, int x, int yUp) { return image.At(x, image.height - 1 - yUp); }

struct SdlWindowTest : testing::Test {
    void SetUp() override {
        if (!SdlWindow::DisplayAvailable()) {
            // Either outcome in SetUp keeps the test body from running, so the body can use window
            // unchecked.
            if (std::getenv("HEX_REQUIRE_DISPLAY")) FAIL() << "no display although one is required";
            GTEST_SKIP() << "no display (run under xvfb-run)";
        }
        SdlWindowOptions options;
        options.width = 200;
        options.height = 150;
        options.software = true;
        window = SdlWindow::Open(options);
        ASSERT_NE(window, nullptr);
    }
    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowTest, DrawsPolygonsTexturesClipsAndTextIntoTheScreenshot) {
    DrawList list;
    list.clearColor = Color::black;
    list.AddQuad(Rect(10, 10, 50, 40), Color::red, "red");
    // A polygon clipped to its left half.
    list.AddQuad(Rect(100, 10, 40, 40), Color::green, "green").clip = Rect(100, 0, 20, 150);
    auto image = std::make_shared<PixelImage>(2, 1);
    image->At(0, 0) = {0, 0, 255, 255};
    image->At(1, 0) = {255, 255, 0, 255};
    DrawCommand& textured = list.AddQuad(Rect(10, 100, 40, 20), Color::white, "image");
    textured.image = image;
    // u is 0 at the first two corners and 1 at the last two, which puts the blue texel on the left
    // and the yellow one on the right.
    textured.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    list.AddText(Rect(60, 90, 130, 50), "Hello", 24, Color::white, TextAnchor::MiddleCenter, "label");

    std::string path = testing::TempDir() + "sdl_window_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(window->Screenshot(list, path));
    auto shot = ImageCodec::DecodeFile(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 200);
    ASSERT_EQ(shot->height, 150);

    EXPECT_EQ(PixelAt(*shot, 30, 30), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*shot, 5, 5), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*shot, 110, 30), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(*shot, 130, 30), (Color32{0, 0, 0, 255})); // clipped away
    // Two texels across x 10..50 have their centres at 20 and 40. Sampling outside those, with
    // loose bounds, holds whether or not the scaling blends them.
    Color32 left = PixelAt(*shot, 15, 110), right = PixelAt(*shot, 45, 110);
    EXPECT_GT(left.b, 200);
    EXPECT_LT(left.r, 60);
    EXPECT_GT(right.r, 200);
    EXPECT_LT(right.b, 60);
    if (window->FontLoaded()) {
        EXPECT_GT(CountDiffering(*shot, Rect(60, 90, 130, 50), {0, 0, 0, 255}), 40);
        EXPECT_GT(window->MeasureText("Hello", 24).x, 30.0f);
    }
}

TEST(FitWindowToDisplay, LargestWholeShapeWithinNinetyPercentOfTheHeightAndTheWidth) {
    struct Case {
        WindowSize usable;
        WindowSize expected;
    };
    // The window is a whole number of 9x16 units, rounded down. For 1920x1048, 90 % of the height
    // is 943.2, which gives 58 units or 522x928; for 400x1920 the full width, not 90 % of it,
    // allows 44 units.
    const Case cases[] = {
        {{1280, 720}, {360, 640}},    // 648 high at most: 40 units of 9x16
        {{1920, 1080}, {540, 960}},
        {{1080, 1920}, {972, 1728}},  // exactly 90 %
        {{1920, 1048}, {522, 928}},   // a usable area below a panel
        {{400, 1920}, {396, 704}},    // the width limits
        {{5, 5}, {9, 16}},            // at least one unit
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitWindowToDisplay(c.usable, 9, 16), c.expected) << c.usable.width << "x" << c.usable.height;
    EXPECT_EQ(FitWindowToDisplay({800, 600}, 1, 1), (WindowSize{540, 540}));
    EXPECT_EQ(FitWindowToDisplay({800, 600}, 0, 16), (WindowSize{800, 600})) << "no shape: the usable area";
}

} // namespace
