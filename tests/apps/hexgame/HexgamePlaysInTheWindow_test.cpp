#include <gtest/gtest.h>

// The game's headers before X11's, whose macros (None, Status) clash with their names.
#include "tests/apps/hexgame/WindowedGame.h"
#include "tests/apps/hexgame/XScreen.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace Hexgame {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using namespace Hexgame::Testing;

// A new player in the window: the first start opens level 1, played with the X server's mouse
// where the hand's stacks and the open cells are drawn, the level-won popup's Continue pressed
// where it is drawn, level 2 on the screen (four cells; level 1 has seven),
// the profile at level 2 after the quit. Each step's screenshot stays in the build folder
// (artifacts/window_play_<screen>/).
TEST(HexgamePlaysInTheWindow, LevelOneIsPlayedWithTheMouseToTheWinAndContinueReachesLevelTwo) {
    const XDisplay x;
    Display* display = x.display;
    if (!display) {
        if (std::getenv("HEX_REQUIRE_DISPLAY")) FAIL() << "no display although one is required";
        GTEST_SKIP() << "no display (run under xvfb-run)";
    }
    ASSERT_TRUE(x.HasXTest()) << "the X server has no XTest";

    const RunFolders run("window_play");
    const fs::path& shots = run.shots;
    const fs::path& folder = run.folder;
    const fs::path& data = run.data;
    // A player at level 1 of a journey of small one-colour levels (so the first start opens the
    // level, not the lobby), the onboarding tutorial passed.
    std::ofstream(data / "player_profile") << R"({"CurrentLevel":0,"SessionsCount":4,"OnBoardingTutorialPassCount":1})";
    const nlohmann::json levels = nlohmann::json::array({Level("w_1", 7), Level("w_2", 4), Level("w_3", 7)});
    std::ofstream(data / "LevelsConfiguration.json") << nlohmann::json{{"Levels", levels}}.dump();
    nlohmann::json order = nlohmann::json::array();
    for (const char* id : {"w_1", "w_2", "w_3"}) order.push_back({{"Item1", id}, {"Item2", nullptr}});
    std::ofstream(data / "LevelsOrderConfiguration.json") << nlohmann::json{{"Levels", order}}.dump();

    const std::string output = (folder / "output.txt").string();
    Testing::WindowedGame game;
    ASSERT_TRUE(game.Start(HEXGAME_EXECUTABLE, {"--data-dir", data.string()}, output));
    Mouse mouse{display};
    auto log = [&] {
        std::ifstream in(output);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };

    std::optional<Shot> level =
        WaitFor(display, [](const Shot& s) { return OpenCells(s).size() == 7 && !s.Blobs(kRedChip, 100).empty(); },
                shots / "1_level_1_missed.ppm", 60s);
    ASSERT_TRUE(level) << "level 1 never showed its seven cells and a hand\n" << log();
    level->Save(shots / "1_level_1.ppm");
    std::optional<Shot> won;
    for (int attempt = 0; attempt < 30 && !won; ++attempt) {
        Shot now = Capture(display);
        if (!Buttons(now).empty()) {
            won = now;
            break;
        }
        const std::vector<Blob> open = OpenCells(now);
        int boardBottom = 0;
        for (const Blob& c : open) boardBottom = std::max(boardBottom, c.y1);
        std::vector<Blob> hand;
        for (const Blob& b : now.Blobs(kRedChip, 100))
            if (b.y0 > boardBottom) hand.push_back(b);
        if (open.empty() || hand.empty()) {
            std::this_thread::sleep_for(500ms); // a turn playing back, or the hand refilling
            continue;
        }
        DropOn(display, mouse, hand.front(), open.front());
        won = WaitFor(display, [](const Shot& s) { return !Buttons(s).empty(); }, shots / "2_after_drop.ppm", 3s);
    }
    ASSERT_TRUE(won) << "level 1 was never won with the mouse\n" << log();
    std::this_thread::sleep_for(1500ms); // the popup opens
    Shot popup = Capture(display);
    popup.Save(shots / "2_level_won.ppm");
    std::vector<Blob> buttons = Buttons(popup);
    ASSERT_FALSE(buttons.empty()) << "the level-won popup shows no button";
    // Continue is the lowest button (Multiply sits above it).
    const Blob continueButton =
        *std::max_element(buttons.begin(), buttons.end(), [](const Blob& a, const Blob& b) { return a.y0 < b.y0; });
    mouse.Click(continueButton.Centre());

    std::optional<Shot> next =
        WaitFor(display, [](const Shot& s) { return Buttons(s).empty() && OpenCells(s).size() == 4; }, shots / "3_level_2_missed.ppm");
    ASSERT_TRUE(next) << "Continue did not bring level 2\n" << log();
    next->Save(shots / "3_level_2.ppm");

    EXPECT_EQ(game.Stop(), 0) << "the game did not end cleanly on SIGTERM within 10 s";
    std::ifstream profile(data / "player_profile");
    const nlohmann::json saved = nlohmann::json::parse(profile, nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved.value("CurrentLevel", -1), 1) << "the profile is at level 2";
    fs::remove_all(folder);
}

} // namespace
} // namespace Hexgame
