#include <gtest/gtest.h>

#include "tests/apps/hexgame/XGameRun.h"

#include <chrono>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

namespace Hexgame {
namespace {

using namespace Hexgame::Testing;

struct HexgamePlaysInTheWindow : XGameRun {
    HexgamePlaysInTheWindow() : XGameRun("window_play") {}
};

// A new player in the window: the first start opens level 1, played with the X server's mouse
// where the hand's stacks and the open cells are drawn, the level-won popup's Continue pressed
// where it is drawn, level 2 on the screen (four cells; level 1 has seven),
// the profile at level 2 after the quit. Each step's screenshot stays in the build folder
// (artifacts/window_play_<screen>/).
TEST_F(HexgamePlaysInTheWindow, LevelOneIsPlayedWithTheMouseToTheWinAndContinueReachesLevelTwo) {
    // A player at level 1 of a journey of small one-colour levels (so the first start opens the
    // level, not the lobby), the onboarding tutorial passed.
    std::ofstream(Data() / "player_profile") << R"({"CurrentLevel":0,"SessionsCount":4,"OnBoardingTutorialPassCount":1})";
    WriteJourney({Level("w_1", 7), Level("w_2", 4), Level("w_3", 7)});
    ASSERT_TRUE(Launch());

    std::optional<Shot> level =
        WaitFor(display, [](const Shot& s) { return OpenCells(s).size() == 7 && !s.Blobs(kRedChip, 100).empty(); },
                Shots() / "1_level_1_missed.ppm", 60s);
    ASSERT_TRUE(level) << "level 1 never showed its seven cells and a hand\n" << Output();
    level->Save(Shots() / "1_level_1.ppm");
    ASSERT_TRUE(WinTheLevel(Shots() / "2_after_drop.ppm")) << "level 1 was never won with the mouse\n" << Output();
    ASSERT_TRUE(PressContinue(Shots() / "2_level_won.ppm"));

    std::optional<Shot> next =
        WaitFor(display, [](const Shot& s) { return Buttons(s).empty() && OpenCells(s).size() == 4; }, Shots() / "3_level_2_missed.ppm");
    ASSERT_TRUE(next) << "Continue did not bring level 2\n" << Output();
    next->Save(Shots() / "3_level_2.ppm");

    EXPECT_EQ(game.Stop(), 0) << "the game did not end cleanly on SIGTERM within 10 s";
    const nlohmann::json saved = SavedProfile();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved.value("CurrentLevel", -1), 1) << "the profile is at level 2";
}

} // namespace
} // namespace Hexgame
