#pragma once

// The X screen as a player sees it and the X server's own mouse, for the window tests that
// run hexgame as a process. Include it after the game's headers: X11's other macros and its
// global type names (Window, Cursor) may clash with their names.
#include "engine/Ui/Selectable.h"
#include "game/Sources/Runtime/System/Look/Look.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

// X11's macros that spell the game's own names; the X calls below do not use them, and code
// compiled after this header must see the game's names.
#undef AnyKey
#undef Bool
#undef Button1
#undef Button2
#undef Button3
#undef Button4
#undef ButtonPress
#undef None
#undef Status
#undef Success

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace Hexgame::Testing {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The X display of DISPLAY, closed with this value; null without one.
struct XDisplay {
    XDisplay() : display(std::getenv("DISPLAY") ? XOpenDisplay(nullptr) : nullptr) {}
    ~XDisplay() {
        if (display) XCloseDisplay(display);
    }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;
    bool HasXTest() const {
        int event = 0, error = 0, major = 0, minor = 0;
        return XTestQueryExtension(display, &event, &error, &major, &minor);
    }
    Display* display;
};

// A window run's folders, made empty: its screenshots in artifacts/<prefix>_<screen>/ (one a
// screen size: ctest runs these at two) and the game's data folder below a temporary one.
struct RunFolders {
    explicit RunFolders(const std::string& prefix) {
        const char* screen = std::getenv("HEX_EXPECT_SCREEN");
        shots = fs::path(HEX_ARTIFACTS_DIR) / (prefix + "_" + (screen ? screen : "default"));
        fs::remove_all(shots);
        fs::create_directories(shots);
        folder = fs::path(testing::TempDir()) / ("hexgame_" + prefix + "_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        data = folder / "data";
        fs::create_directories(data);
    }
    fs::path shots, folder, data;
};

// A colour as the window draws it: 8 bits a channel.
constexpr std::uint32_t Rgb(Engine::Color c) {
    const auto channel = [](float v) { return static_cast<std::uint32_t>(v * 255.0f + 0.5f); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}
constexpr Engine::Color Tinted(Engine::Color c, Engine::Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a}; }

// What a player looks for on the screen, in the colours the game draws them.
inline constexpr std::uint32_t kButton = Rgb(Client::Runtime::Look::Palette::Button); // the popup's Continue
inline const std::uint32_t kButtonHighlighted =
    Rgb(Tinted(Client::Runtime::Look::Palette::Button, Engine::ColorBlock{}.highlightedColor)); // under the pointer
inline constexpr std::uint32_t kTile = 0x45734C;    // an open cell of the shipped first chapter's theme (its cell.json)
inline constexpr std::uint32_t kRedChip = 0xE23C3C; // a chip of colour "a"

struct Point {
    int x = 0, y = 0;
};

// A blob of one colour: its box and how many pixels it has.
struct Blob {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    long pixels = 0;
    Point Centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb; // 0xRRGGBB, rows from the top

    std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
    static bool Near(std::uint32_t a, std::uint32_t b) {
        for (int shift : {16, 8, 0})
            if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > 4) return false;
        return true;
    }
    // The 4-connected blobs of pixels near `colour` with at least `least` pixels.
    std::vector<Blob> Blobs(std::uint32_t colour, long least) const {
        std::vector<std::uint8_t> seen(rgb.size(), 0);
        std::vector<Blob> blobs;
        std::vector<int> stack;
        for (int start = 0; start < static_cast<int>(rgb.size()); ++start) {
            if (seen[start] || !Near(rgb[start], colour)) continue;
            Blob blob{width, height, 0, 0, 0};
            stack.assign(1, start);
            seen[start] = 1;
            while (!stack.empty()) {
                const int i = stack.back();
                stack.pop_back();
                const int x = i % width, y = i / width;
                ++blob.pixels;
                blob.x0 = std::min(blob.x0, x), blob.y0 = std::min(blob.y0, y);
                blob.x1 = std::max(blob.x1, x + 1), blob.y1 = std::max(blob.y1, y + 1);
                const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const auto& n : next) {
                    if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height) continue;
                    const int j = n[1] * width + n[0];
                    if (!seen[j] && Near(rgb[j], colour)) {
                        seen[j] = 1;
                        stack.push_back(j);
                    }
                }
            }
            if (blob.pixels >= least) blobs.push_back(blob);
        }
        return blobs;
    }
    // A binary PPM, which image viewers open.
    void Save(const fs::path& path) const {
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << width << " " << height << "\n255\n";
        for (std::uint32_t p : rgb) {
            const char bytes[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)};
            out.write(bytes, 3);
        }
    }
};

inline Shot Capture(Display* display) {
    Shot shot;
    Window root = DefaultRootWindow(display);
    shot.width = DisplayWidth(display, DefaultScreen(display));
    shot.height = DisplayHeight(display, DefaultScreen(display));
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(shot.width), static_cast<unsigned>(shot.height),
                              AllPlanes, ZPixmap);
    if (!image) return {};
    auto channel = [](unsigned long pixel, unsigned long mask) {
        if (mask == 0) return 0u;
        int shift = 0;
        while (((mask >> shift) & 1u) == 0) ++shift;
        return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / (mask >> shift));
    };
    shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            shot.rgb[static_cast<std::size_t>(y) * shot.width + x] =
                channel(p, image->red_mask) << 16 | channel(p, image->green_mask) << 8 | channel(p, image->blue_mask);
        }
    XDestroyImage(image);
    return shot;
}

// The X server's own pointer moved and pressed through XTest, so the game reads the events
// SDL gets from the server, as from a person's mouse.
struct Mouse {
    Display* display;
    void MoveTo(Point p) {
        XTestFakeMotionEvent(display, DefaultScreen(display), p.x, p.y, CurrentTime);
        XFlush(display);
        std::this_thread::sleep_for(60ms);
    }
    void Button(bool down) {
        XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
        XFlush(display);
        std::this_thread::sleep_for(150ms);
    }
    void Click(Point p) {
        MoveTo(p);
        Button(true);
        Button(false);
    }
};

// The first shot in which `found` holds (within `wait`); when none does, the last shot is
// kept at `missed` for a person to look at.
inline std::optional<Shot> WaitFor(Display* display, const std::function<bool(const Shot&)>& found, const fs::path& missed,
                            std::chrono::seconds wait = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    Shot shot;
    while (std::chrono::steady_clock::now() < deadline) {
        shot = Capture(display);
        if (found(shot)) return shot;
        std::this_thread::sleep_for(200ms);
    }
    shot.Save(missed);
    return std::nullopt;
}

inline std::vector<Blob> Buttons(const Shot& shot) {
    std::vector<Blob> buttons = shot.Blobs(kButton, 1500);
    for (const Blob& b : shot.Blobs(kButtonHighlighted, 1500)) buttons.push_back(b);
    return buttons;
}
inline std::vector<Blob> OpenCells(const Shot& shot) { return shot.Blobs(kTile, 300); }

inline nlohmann::json Level(const std::string& id, int cells) {
    const char* all[] = {"pos:0.0", "pos:1.0", "pos:-1.0", "pos:0.1", "pos:0.-1", "pos:1.-1", "pos:-1.1"};
    nlohmann::json positions = nlohmann::json::array();
    for (int i = 0; i < cells; ++i) positions.push_back(all[i]);
    return {{"Id", id}, {"Colors", {"a"}}, {"Field", {{"CellsString", positions}}}, {"MaxBlockSize", 3}, {"TargetScore", 3},
            {"InvisibleHand", "easy"}};
}


// One drop as a player makes it: press on the hand's stack, see where the lifted stack sits
// under the finger, bring its bottom over the open cell, release.
inline void DropOn(Display* display, Mouse& mouse, const Blob& stack, const Blob& cell) {
    const Point press = stack.Centre();
    mouse.MoveTo(press);
    mouse.Button(true);
    std::this_thread::sleep_for(200ms);
    Point grip{0, 0};
    long best = -1;
    for (const Blob& b : Capture(display).Blobs(kRedChip, 100)) {
        const long distance = std::labs(b.Centre().x - press.x) + std::labs(b.Centre().y - press.y);
        if (best < 0 || distance < best) {
            best = distance;
            grip = {(b.x0 + b.x1) / 2 - press.x, b.y1 - (b.x1 - b.x0) / 2 - press.y};
        }
    }
    const Point target{cell.Centre().x - grip.x, cell.Centre().y - grip.y};
    for (int step = 1; step <= 8; ++step)
        mouse.MoveTo({press.x + (target.x - press.x) * step / 8, press.y + (target.y - press.y) * step / 8});
    mouse.Button(false);
}

} // namespace Hexgame::Testing
