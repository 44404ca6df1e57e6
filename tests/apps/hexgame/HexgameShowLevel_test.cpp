#include <gtest/gtest.h>

// The game's headers before X11's, whose macros (None, Status) clash with their names.
#include "engine/Render/PixelImage.h"
#include "engine/Ui/Selectable.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"
#include "tests/support/ChildProcess.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

#include <X11/Xlib.h>


namespace Hexgame {
namespace {

namespace fs = std::filesystem;

// A board with colour chips, a coin, a gem, a sleeping tile and an empty cell, in a levels file;
// the played one keeps a free cell after one drop, so no game-over popup covers the board.
constexpr const char* kLevels = R"({"Levels": [{"Id": "show_1", "Colors": ["a", "b", "c", "d"], "TargetScore": 100, "MaxBlockSize": 10,
  "Field": {"CellsString": ["pos:0.0;stack:aab", "pos:1.0;stack:c", "pos:-1.0;stack:dd0", "pos:0.1;stack:x",
                            "pos:0.-1", "pos:1.-1;stack:bs", "pos:-1.-1;stack:a;w:2"]}},
  {"Id": "play_1", "Colors": ["a", "b", "c"], "TargetScore": 100, "MaxBlockSize": 10,
   "Field": {"CellsString": ["pos:0.0;stack:aab", "pos:2.0;stack:c", "pos:0.-2", "pos:-3.2"]}}]})";

using Outcome = Testing::ChildOutcome; // standard output and standard error together

// The built hexgame's run, in the window of DISPLAY or headless without a display.
Outcome RunHexgame(const std::vector<std::string>& arguments, bool withDisplay) {
    return Testing::RunChild(HEXGAME_EXECUTABLE, arguments, withDisplay ? Testing::ChildOptions{} : Testing::HeadlessHexgameOptions());
}

struct Folder {
    fs::path path = fs::temp_directory_path() / ("hexgame_show_level_" + std::to_string(::getpid()));
    Folder() {
        fs::create_directories(path);
        std::ofstream(path / "levels.json") << kLevels;
    }
    ~Folder() { fs::remove_all(path); }
    // The level `id` of the folder's file played, or only shown, followed by `more`.
    std::vector<std::string> PlayArguments(const std::string& id, const std::vector<std::string>& more) const {
        return Level("--play-level", id, more);
    }
    std::vector<std::string> Arguments(const std::string& id, const std::vector<std::string>& more) const {
        return Level("--show-level", id, more);
    }
    std::vector<std::string> Level(const std::string& option, const std::string& id, const std::vector<std::string>& more) const {
        std::vector<std::string> arguments = {option, (path / "levels.json").string(), id, "--data-dir", (path / "data").string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }
};

// Whether a display can be opened (DISPLAY set and answering).
bool DisplayOpens() {
    Display* display = std::getenv("DISPLAY") ? XOpenDisplay(nullptr) : nullptr;
    if (display) XCloseDisplay(display);
    return display != nullptr;
}

// Skips the test without a display, or fails it where HEX_REQUIRE_DISPLAY asks for one.
#define SKIP_WITHOUT_DISPLAY()                                                                    \
    do {                                                                                          \
        if (!DisplayOpens()) {                                                                    \
            if (std::getenv("HEX_REQUIRE_DISPLAY")) FAIL() << "no display although one is required"; \
            GTEST_SKIP() << "no display (run under xvfb-run)";                                    \
        }                                                                                         \
    } while (false)

// The cells as hexgame prints them: "cell X,Y at PX,PY top 'S' #rrggbb".
struct Mark {
    int x, y;
    std::string symbol;
    unsigned colour;
};
std::map<std::string, Mark> Marks(const std::string& output) {
    std::map<std::string, Mark> marks;
    const std::regex line(R"(cell (-?\d+,-?\d+) at (-?\d+),(-?\d+) top '([^']*)' #([0-9a-f]{6}))");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it)
        marks[(*it)[1]] = {std::stoi((*it)[2]), std::stoi((*it)[3]), (*it)[4], static_cast<unsigned>(std::stoul((*it)[5], nullptr, 16))};
    return marks;
}

TEST(HexgameShowLevel, HeadlessBuildsTheBoardAndNamesEveryCell) {
    Folder folder;
    const Outcome run = RunHexgame(folder.Arguments("show_1", {"--headless", "--frames", "2"}), false);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto marks = Marks(run.output);
    EXPECT_EQ(marks.size(), 7u) << run.output;
    EXPECT_EQ(marks.at("0,0").symbol, "b");
    EXPECT_EQ(marks.at("-1,0").symbol, "0");
    EXPECT_EQ(marks.at("0,-1").symbol, "");

    const Outcome missing = RunHexgame(folder.Arguments("nope", {"--headless"}), false);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("has no level 'nope'"), std::string::npos) << missing.output;
}

// Whether the screenshot shows `colour` (within 3 a channel) at `x`, `y` or a few pixels off:
// the top chip's count may be written over its middle.
::testing::AssertionResult ShowsNear(const Engine::PixelImage& image, int x, int y, unsigned colour) {
    const int width = image.width, height = image.height;
    const int expected[] = {static_cast<int>(colour >> 16), static_cast<int>((colour >> 8) & 0xff), static_cast<int>(colour & 0xff)};
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= width || py >= height) continue;
            const Engine::Color32 p = image.At(px, py);
            if (std::abs(p.r - expected[0]) <= 3 && std::abs(p.g - expected[1]) <= 3 && std::abs(p.b - expected[2]) <= 3)
                return ::testing::AssertionSuccess();
        }
    const Engine::Color32 p = image.At(x, y);
    return ::testing::AssertionFailure() << "no pixel near " << x << "," << y << " has the colour " << expected[0] << ","
                                         << expected[1] << "," << expected[2] << "; the middle is " << int(p.r) << ","
                                         << int(p.g) << "," << int(p.b);
}

// In a window, the screenshot shows each cell's top chip in its colour where hexgame says the
// chip is drawn.
TEST(HexgameShowLevel, ScreenshotShowsTheTopChipsColours) {
    SKIP_WITHOUT_DISPLAY();
    Folder folder;
    const fs::path shot = folder.path / "board.png";
    const Outcome run = RunHexgame(folder.Arguments("show_1", {"--screenshot", shot.string()}), true);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::optional<Engine::PixelImage> image = Engine::ImageCodec::DecodeFile(shot.string());
    ASSERT_TRUE(image) << "no screenshot: " << run.output;
    const int width = image->width, height = image->height;
    const auto marks = Marks(run.output);
    ASSERT_EQ(marks.size(), 7u) << run.output;
    for (const auto& [cell, mark] : marks) {
        ASSERT_TRUE(mark.x >= 0 && mark.x < width && mark.y >= 0 && mark.y < height) << cell;
        EXPECT_TRUE(ShowsNear(*image, mark.x, mark.y, mark.colour)) << cell << " top '" << mark.symbol << "'";
    }
}

// A scripted drag drops a hand stack on the empty cell 0,-2, which has no neighbour its chips
// could move to: it counts one move and the cell then shows chips.
TEST(HexgamePlayLevel, HeadlessScriptedDragPlacesAStack) {
    Folder folder;
    const Outcome run = RunHexgame(folder.PlayArguments("play_1", {"--headless", "--scripted-drag", "1", "0", "-2", "--frames", "1"}), false);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::regex dropped(R"(dropped slot 1 on 0,-2: picked up, (\d+) chips there, 1 moves)");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(run.output, match, dropped)) << run.output;
    EXPECT_GT(std::stoi(match[1]), 0);
    EXPECT_NE(Marks(run.output).at("0,-2").symbol, "") << run.output;

    const Outcome onChips = RunHexgame(folder.PlayArguments("play_1", {"--headless", "--scripted-drag", "0", "0", "0", "--frames", "1"}), false);
    ASSERT_EQ(onChips.exitCode, 0) << onChips.output;
    EXPECT_NE(onChips.output.find("dropped slot 0 on 0,0: picked up, 3 chips there, 0 moves"), std::string::npos)
        << onChips.output;
}

// In a window, the screenshot after the drop shows the dropped stack's top chip on the cell.
TEST(HexgamePlayLevel, ScreenshotShowsTheDroppedStack) {
    SKIP_WITHOUT_DISPLAY();
    Folder folder;
    const fs::path shot = folder.path / "played.png";
    const Outcome run =
        RunHexgame(folder.PlayArguments("play_1", {"--scripted-drag", "1", "0", "-2", "--screenshot", shot.string()}), true);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::optional<Engine::PixelImage> image = Engine::ImageCodec::DecodeFile(shot.string());
    ASSERT_TRUE(image) << "no screenshot: " << run.output;
    const int width = image->width, height = image->height;
    const auto marks = Marks(run.output);
    ASSERT_EQ(marks.count("0,-2"), 1u) << run.output;
    const Mark& mark = marks.at("0,-2");
    EXPECT_NE(mark.symbol, "") << run.output;
    ASSERT_TRUE(mark.x >= 0 && mark.x < width && mark.y >= 0 && mark.y < height);
    EXPECT_TRUE(ShowsNear(*image, mark.x, mark.y, mark.colour)) << "top '" << mark.symbol << "'";
}

// A returning player's start in a window, offline (its avatars announced before): the
// screenshot is written once the loading screen has gone and shows the lobby: the chapter's
// island over its background, the Play button, the header and the navigation bar.
TEST(HexgameBoot, ScreenshotShowsTheLobby) {
    SKIP_WITHOUT_DISPLAY();
    Folder folder;
    fs::create_directories(folder.path / "data");
    std::ofstream(folder.path / "data" / "player_profile") << R"({"CurrentLevel":5,"SessionsCount":4,"PlayerLives":3,)"
                                                                  R"("AvatarsUnlockStatus":{"avatar_01":true,"avatar_02":true,"avatar_03":true}})";
    const fs::path shot = folder.path / "lobby.png";
    const Outcome run =
        RunHexgame({"--reachability", "none", "--data-dir", (folder.path / "data").string(), "--screenshot", shot.string()}, true);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::optional<Engine::PixelImage> image = Engine::ImageCodec::DecodeFile(shot.string());
    ASSERT_TRUE(image) << "no screenshot: " << run.output;
    const int width = image->width, height = image->height;
    // The Play button's colours (highlighted when the pointer, the middle of the screen at the
    // start, rests on it) and the map's: the chapter's background covers most of the frame and
    // its island a good part of the rest, each in a colour of its own (the theme's).
    const auto rgb = [](Engine::Color c) {
        return std::array<int, 3>{static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
    };
    const Engine::Color button = Client::Runtime::LobbyScene::PlayButton;
    const Engine::Color tint = Engine::ColorBlock{}.highlightedColor;
    const std::array<int, 3> buttons[2] = {rgb(button), rgb({button.r * tint.r, button.g * tint.g, button.b * tint.b, 1})};
    std::size_t pressable = 0;
    std::map<std::array<int, 3>, std::size_t> colours;
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        const std::array<int, 3> pixel{image->pixels[i].r, image->pixels[i].g, image->pixels[i].b};
        for (const auto& colour : buttons)
            if (std::abs(pixel[0] - colour[0]) <= 3 && std::abs(pixel[1] - colour[1]) <= 3 && std::abs(pixel[2] - colour[2]) <= 3)
                ++pressable;
        ++colours[pixel];
    }
    std::vector<std::size_t> areas;
    for (const auto& [colour, count] : colours)
        if (colour != buttons[0] && colour != buttons[1]) areas.push_back(count);
    std::sort(areas.rbegin(), areas.rend());
    const std::size_t area = static_cast<std::size_t>(width) * height;
    ASSERT_GE(areas.size(), 2u);
    EXPECT_GT(areas[0], area / 4) << "the chapter's background covers the frame";
    EXPECT_GT(areas[1], area / 10) << "the chapter's island lies on it";
    EXPECT_GT(pressable, area / 50) << "the Play button is drawn";
    EXPECT_LT(pressable, areas[0]);
    // The header along the top: the heart of the lives and the coin of the coins counter.
    const auto near = [](const Engine::Color32& pixel, std::array<int, 3> colour) {
        return std::abs(pixel.r - colour[0]) <= 3 && std::abs(pixel.g - colour[1]) <= 3 && std::abs(pixel.b - colour[2]) <= 3;
    };
    std::size_t heart = 0, coin = 0;
    for (int y = 0; y < height / 8; ++y)
        for (int x = 0; x < width; ++x) {
            const Engine::Color32 pixel = image->At(x, y);
            if (near(pixel, rgb(Client::Runtime::Look::Palette::Life))) ++heart;
            if (near(pixel, rgb(Client::Runtime::Look::Palette::Coin))) ++coin;
        }
    EXPECT_GT(heart, 100u) << "the header's lives are drawn";
    EXPECT_GT(coin, 100u) << "the header's coins are drawn";
    // The navigation bar along the bottom: its panel, the selected Home tab and its accent strip.
    std::size_t panel = 0, home = 0, strip = 0;
    for (int y = height - height / 10; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Engine::Color32 pixel = image->At(x, y);
            if (near(pixel, rgb(Client::Runtime::Look::Palette::Panel))) ++panel;
            if (near(pixel, rgb(Client::Runtime::Look::Palette::ButtonSecondary))) ++home;
            if (near(pixel, rgb(Client::Runtime::Look::Palette::Accent))) ++strip;
        }
    const std::size_t bar = static_cast<std::size_t>(width) * (height / 10);
    EXPECT_GT(panel, bar / 10) << "the navigation bar's panel is drawn";
    EXPECT_GT(home, bar / 20) << "the Home tab is drawn";
    EXPECT_GT(strip, 100u) << "the Home tab's accent strip is on";
}

// The sound-effect channel's requests as hexgame prints them: "sound Effect <call>".
std::vector<std::string> Sounds(const std::string& output) {
    std::vector<std::string> sounds;
    const std::regex line(R"(sound Effect ([^\n]*))");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it)
        sounds.push_back((*it)[1]);
    return sounds;
}

// The level starts with the audio scene loaded: the start jingle and the play-area drop are
// asked of the sound-effect channel, in that order, then the hand's refresh sound, the goal
// popup's three chips flying to the display and the score's appearance, and nothing is
// logged as an error. Under a virtual X server the window's audio output opens on SDL's dummy driver.
TEST(HexgamePlayLevel, TheLevelStartPlaysItsSounds) {
    Display* display = std::getenv("DISPLAY") ? XOpenDisplay(nullptr) : nullptr;
    if (display) XCloseDisplay(display);
    if (!display && std::getenv("HEX_REQUIRE_DISPLAY")) FAIL() << "no display although one is required";
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Folder folder;
    for (const bool windowed : {false, true}) {
        if (windowed && !display) continue;
        SCOPED_TRACE(windowed ? "in a window" : "headless");
        const Outcome run = RunHexgame(folder.PlayArguments("play_1", windowed ? std::vector<std::string>{"--frames", "3"}
                                                                            : std::vector<std::string>{"--headless", "--frames", "3"}),
                                       windowed);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Sounds(run.output),
                  (std::vector<std::string>{"PlayOneShot GameStartJingle", "PlayOneShot GameStartPlayAreaDrop", "PlayOneShot BankUpdate",
                                            "PlayOneShot GameStartChipsToHUD", "PlayOneShot GameStartChipsToHUD",
                                            "PlayOneShot GameStartChipsToHUD", "PlayOneShot GameStartHUDNumberAppear"}))
            << run.output;
        EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("[Exception]"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Audio:"), std::string::npos) << run.output;
    }
}

} // namespace
} // namespace Hexgame
