#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

// The game's headers before X11's, whose macros (None, Status) clash with their names.
#include "apps/hexgame/Cli/Frame.h"
#include "tests/apps/hexgame/WindowedGame.h"
#include "tests/apps/hexgame/XScreen.h"
#include "tools/fakes/gameserver/FakeGameServer.h"

namespace Hexgame {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A rectangle of the X screen, right and bottom exclusive.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
    friend bool operator==(const Box&, const Box&) = default;
};

// The bounding box of the pixels of exactly `colour` and how many there are.
std::optional<Box> Find(const Testing::Shot& shot, std::uint32_t colour, long& count) {
    Box box{shot.width, shot.height, 0, 0};
    count = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (shot.At(x, y) == colour) {
                ++count;
                box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
            }
    if (count == 0) return std::nullopt;
    return box;
}
// How many pixels of the box are exactly `colour`.
long Count(const Testing::Shot& shot, const Box& box, std::uint32_t colour) {
    long n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) n += shot.At(x, y) == colour;
    return n;
}

constexpr std::uint32_t kFrame = std::uint32_t{kBackground.r} << 16 | std::uint32_t{kBackground.g} << 8 | kBackground.b;

// The frame once two captures in a row agree on it (the window is mapped and drawn).
std::optional<Box> WaitForFrame(Display* display, Testing::Shot& shot) {
    std::optional<Box> last;
    const auto deadline = std::chrono::steady_clock::now() + 60s; // a sanitizer build on a loaded machine draws slowly
    while (std::chrono::steady_clock::now() < deadline) {
        shot = Testing::Capture(display);
        long count = 0;
        std::optional<Box> box = Find(shot, kFrame, count);
        if (box && box == last) return box;
        last = box;
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

// The part of `box` on the screen of `shot`.
Box OnScreen(const Testing::Shot& shot, const Box& box) {
    return {std::clamp(box.x0, 0, shot.width), std::clamp(box.y0, 0, shot.height), std::clamp(box.x1, 0, shot.width),
            std::clamp(box.y1, 0, shot.height)};
}

// The bounding box of the pixels inside `area` that are not black: the frame inside its
// letterbox, whatever the game draws in it.
std::optional<Box> FindLit(const Testing::Shot& shot, const Box& area) {
    std::optional<Box> box;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x)
            if (shot.At(x, y) != 0x000000) {
                if (!box) box = Box{x, y, x + 1, y + 1};
                box = Box{std::min(box->x0, x), std::min(box->y0, y), std::max(box->x1, x + 1), std::max(box->y1, y + 1)};
            }
    return box;
}

// Three quarters of each of the box's outermost rows and columns are drawn (not black).
bool EdgesLit(const Testing::Shot& shot, const Box& box) {
    const Box edges[] = {{box.x0, box.y0, box.x1, box.y0 + 1},
                         {box.x0, box.y1 - 1, box.x1, box.y1},
                         {box.x0, box.y0, box.x0 + 1, box.y1},
                         {box.x1 - 1, box.y0, box.x1, box.y1}};
    for (const Box& edge : edges) {
        long lit = 0;
        for (int y = edge.y0; y < edge.y1; ++y)
            for (int x = edge.x0; x < edge.x1; ++x) lit += shot.At(x, y) != 0x000000;
        if (lit * 4 < static_cast<long>(edge.Width()) * edge.Height() * 3) return false;
    }
    return true;
}

// The top-level window named "hexgame".
std::optional<Window> FindGameWindow(Display* display) {
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned count = 0;
    std::optional<Window> found;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::string(name) == "hexgame") found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

// The game with the folder of its data, removed once the game has stopped.
struct Child : Testing::WindowedGame {
    fs::path folder;
    ~Child() {
        Stop();
        if (!folder.empty()) fs::remove_all(folder);
    }
};

// Every pixel of the box's outermost rows and columns has `colour`.
bool EdgesAre(const Testing::Shot& shot, const Box& box, std::uint32_t colour) {
    const Box edges[] = {{box.x0, box.y0, box.x1, box.y0 + 1},
                         {box.x0, box.y1 - 1, box.x1, box.y1},
                         {box.x0, box.y0, box.x0 + 1, box.y1},
                         {box.x1 - 1, box.y0, box.x1, box.y1}};
    for (const Box& edge : edges)
        if (Count(shot, edge, colour) != static_cast<long>(edge.Width()) * edge.Height()) return false;
    return true;
}

// The game in a window of the X server of DISPLAY; the test looks at the X screen itself.
// ctest runs it under xvfb-run at 1280x720 and at 1080x1920 (HEX_EXPECT_SCREEN).
TEST(HexgameWindow, ShowsTheWholeNineBySixteenFrameAndLetterboxesAfterAResize) {
    const Testing::XDisplay x;
    Display* display = x.display;
    if (!display) {
        if (std::getenv("HEX_REQUIRE_DISPLAY")) FAIL() << "no display although one is required";
        GTEST_SKIP() << "no display (run under xvfb-run)";
    }
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    if (const char* expected = std::getenv("HEX_EXPECT_SCREEN")) {
        ASSERT_EQ(std::to_string(screenWidth) + "x" + std::to_string(screenHeight), expected);
    }

    // The game server holds the init call, so that the loading screen (the frame's colour)
    // stays up for the start-up's 3000 ms bound: a server that fails at once would end it
    // before the window is looked at.
    Fakes::FakeGameServer held;
    held.Http().Script("POST", "/api/v4/install_init", Fakes::Answer::NeverReply());
    held.Start();
    Child game;
    game.folder = fs::path(testing::TempDir()) / ("hexgame_window_" + std::to_string(::getpid()));
    fs::create_directories(game.folder);
    const std::string output = (game.folder / "output.txt").string();
    const std::string data = (game.folder / "data").string();
    // A returning player: the start-up takes the same path however far it gets before the test
    // stops it (a new player's first profile logs the built-in data's missing avatars).
    fs::create_directories(data);
    std::ofstream(fs::path(data) / "player_profile") << R"({"CurrentLevel":5,"SessionsCount":4})";
    ASSERT_TRUE(game.Start(HEXGAME_EXECUTABLE,
                           {"--data-dir", data, "--reachability", "local", "--game-server-url", held.BaseUrl()}, output));

    Testing::Shot shot;
    std::optional<Box> frame = WaitForFrame(display, shot);
    ASSERT_TRUE(frame) << "no frame of the game's colour appeared on the screen";
    SCOPED_TRACE(testing::Message() << "frame " << frame->Width() << "x" << frame->Height() << " at " << frame->x0
                                    << "," << frame->y0 << " on " << screenWidth << "x" << screenHeight);
    // Whole: the box's edges are the frame's colour all round (the loading screen draws its bar
    // and percent inside), nine tenths of its pixels are, and the box is 9:16 inside the screen.
    EXPECT_TRUE(EdgesAre(shot, *frame, kFrame));
    EXPECT_GT(Count(shot, *frame, kFrame), static_cast<long>(frame->Width()) * frame->Height() * 90 / 100);
    EXPECT_EQ(frame->Width() * 16, frame->Height() * 9);
    EXPECT_GT(frame->x0, 0);
    EXPECT_GT(frame->y0, 0);
    EXPECT_LT(frame->x1, screenWidth);
    EXPECT_LT(frame->y1, screenHeight);
    EXPECT_LE(frame->Height(), screenHeight * 9 / 10);
    EXPECT_GT(frame->Height(), screenHeight * 9 / 10 - 16) << "the largest 9:16 size that fits";
    if (screenWidth == 1280 && screenHeight == 720) {
        EXPECT_EQ(*frame, (Box{460, 40, 820, 680}));
    }
    if (screenWidth == 1080 && screenHeight == 1920) {
        EXPECT_EQ(*frame, (Box{54, 96, 1026, 1824}));
    }

    // Resized by the user to a wide, low window: the frame keeps its shape, centred, with
    // black bars left and right. By then the start-up may have got as far as the lobby, which
    // covers the frame's colour, so the frame is found as what is drawn inside the window; the
    // window's old picture, cut to its new size, stays on the screen until the game redraws.
    std::optional<Window> window = FindGameWindow(display);
    ASSERT_TRUE(window);
    int windowX = 0, windowY = 0;
    Window unused = 0;
    XTranslateCoordinates(display, *window, DefaultRootWindow(display), 0, 0, &windowX, &windowY, &unused);
    const int newWidth = frame->Width() + 200, newHeight = frame->Height() / 2;
    XResizeWindow(display, *window, static_cast<unsigned>(newWidth), static_cast<unsigned>(newHeight));
    XFlush(display);
    const int expectedWidth = (newHeight * 9 + 8) / 16;
    const Box expected{windowX + (newWidth - expectedWidth) / 2, windowY, windowX + (newWidth - expectedWidth) / 2 + expectedWidth,
                       windowY + newHeight};
    const Box windowArea{windowX, windowY, windowX + newWidth, windowY + newHeight};
    std::optional<Box> lit;
    bool resized = false;
    for (const auto deadline = std::chrono::steady_clock::now() + 60s; !resized && std::chrono::steady_clock::now() < deadline;) {
        shot = Testing::Capture(display);
        lit = FindLit(shot, OnScreen(shot, windowArea));
        resized = lit == expected && EdgesLit(shot, expected);
        if (!resized) std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(resized) << "the frame did not follow the resize to " << expected.x0 << "," << expected.y0 << " - "
                         << expected.x1 << "," << expected.y1 << "; last drawn box "
                         << (lit ? std::to_string(lit->x0) + "," + std::to_string(lit->y0) + " - " + std::to_string(lit->x1) + "," +
                                       std::to_string(lit->y1)
                                 : std::string("none"));

    EXPECT_EQ(game.Stop(), 0);
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("in a window"), std::string::npos) << text.str();
    // The audio scene loaded and the audio output opened on SDL's dummy driver.
    EXPECT_EQ(text.str().find("[Error]"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("Audio:"), std::string::npos) << text.str();
}

} // namespace
} // namespace Hexgame
