#include <gtest/gtest.h>

// The game's headers before X11's, whose macros (None, Status) clash with their names.
#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"
#include "tests/apps/hexgame/XGameRun.h"

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace Hexgame {
namespace {

using namespace Hexgame::Testing;

constexpr std::uint32_t kPlay = Rgb(Client::Runtime::LobbyScene::PlayButton);
constexpr std::uint32_t kPointer = Rgb(Client::Runtime::Look::Palette::Accent);           // a tutorial's pointer
constexpr std::uint32_t kFeatureButton = Rgb(Client::Runtime::Look::Palette::ButtonSecondary); // the feature column's

// The widest button of the shot (the lobby's Play), if any.
std::optional<Blob> Widest(const std::vector<Blob>& blobs) {
    if (blobs.empty()) return std::nullopt;
    return *std::max_element(blobs.begin(), blobs.end(), [](const Blob& a, const Blob& b) { return a.x1 - a.x0 < b.x1 - b.x0; });
}
// A button of the shot other than the one at `besides` (a popup's, with the lobby dimmed).
std::optional<Blob> OtherButton(const Shot& shot, const Blob& besides) {
    for (const Blob& b : Buttons(shot))
        if (std::abs(b.Centre().x - besides.Centre().x) > 10 || std::abs(b.Centre().y - besides.Centre().y) > 10) return b;
    return std::nullopt;
}
// The lobby's Play button drawn undimmed where it was first seen (a popup's button has the same
// colour), in its own colour or highlighted: a popup's button clicked over it leaves the pointer there.
bool PlayShown(const Shot& shot, const Blob& play) {
    for (std::uint32_t colour : {kPlay, kButtonHighlighted})
        for (const Blob& b : shot.Blobs(colour, 3000))
            if (std::abs(b.Centre().x - play.Centre().x) <= 10 && std::abs(b.Centre().y - play.Centre().y) <= 10) return true;
    return false;
}
// A tutorial's pointer in the upper half of the screen (the navigation bar's Home strip, in the
// same colour, lies along the bottom).
std::optional<Blob> Pointer(const Shot& shot) {
    const long small = static_cast<long>(shot.width) * shot.height / 100; // not a flash over the screen
    for (const Blob& b : shot.Blobs(kPointer, 200))
        if (b.Centre().y < shot.height / 2 && b.pixels < small) return b;
    return std::nullopt;
}

struct HexgameLobbyVisitInTheWindow : XGameRun {
    HexgameLobbyVisitInTheWindow() : XGameRun("window_lobby") {}
};

// The last level of chapter 0 (the twelfth of a journey of small one-colour levels) as a person
// plays it in the window: the lobby with Play, the level won with the X server's mouse,
// Continue; back in the lobby the features the win made due, each answered where it is drawn:
// the change-name popup (a name typed, Confirm), the weekly-quests tutorial's pointer under the
// feature's button, the weekly quests popup's introduction and Close; then the saved profile at
// the next level with the new name and the level's coins. Each step's screenshot stays in artifacts/window_lobby_<screen>/.
TEST_F(HexgameLobbyVisitInTheWindow, AChaptersLastLevelWonLeadsToTheLobbysDueFeatures) {
    const fs::path& shots = Shots();
    constexpr int Coins = 200;
    std::ofstream(Data() / "player_profile") << R"({"CurrentLevel":11,"SessionsCount":4,"OnBoardingTutorialPassCount":1,"PlayerLives":5,"SoftCurrency":)"
                                             << Coins << "}";
    std::vector<nlohmann::json> levels;
    for (int i = 1; i <= 23; ++i) levels.push_back(Level("w_" + std::to_string(i), 7));
    WriteJourney(levels);
    ASSERT_TRUE(Launch({"--reachability", "none"}));

    // The lobby with its Play button; pressed (again while the visit's features still run).
    std::optional<Shot> lobby =
        WaitFor(display, [](const Shot& s) { return !s.Blobs(kPlay, 3000).empty() && OpenCells(s).empty(); }, shots / "1_lobby_missed.ppm", 60s);
    ASSERT_TRUE(lobby) << "the lobby never showed its Play button\n" << Output();
    lobby->Save(shots / "1_lobby.ppm");
    const Blob play = *Widest(lobby->Blobs(kPlay, 3000));
    std::optional<Shot> level;
    for (int attempt = 0; attempt < 20 && !level; ++attempt) {
        mouse.Click(play.Centre());
        level = WaitFor(display, [](const Shot& s) { return OpenCells(s).size() == 7 && !s.Blobs(kRedChip, 100).empty(); },
                        shots / "2_level_missed.ppm", 3s);
    }
    ASSERT_TRUE(level) << "Play never opened the level\n" << Output();
    level->Save(shots / "2_level.ppm");

    ASSERT_TRUE(WinTheLevel(shots / "3_after_drop.ppm")) << "the level was never won with the mouse\n" << Output();
    ASSERT_TRUE(PressContinue(shots / "3_level_won.ppm"));
    // The lobby's own Play where it was first seen: the level-won popup's Continue has its colour.
    std::optional<Shot> back =
        WaitFor(display, [&](const Shot& s) { return PlayShown(s, play) && OpenCells(s).empty(); }, shots / "4_lobby_back_missed.ppm", 60s);
    ASSERT_TRUE(back) << "Continue did not bring the lobby back\n" << Output();
    back->Save(shots / "4_lobby_back.ppm");

    // The chapter's completion, then the change-name popup over the dimmed lobby.
    std::optional<Shot> changeName = WaitFor(
        display, [&](const Shot& s) { return OpenCells(s).empty() && !PlayShown(s, play) && OtherButton(s, play); },
        shots / "5_change_name_missed.ppm", 60s);
    ASSERT_TRUE(changeName) << "the change-name popup never opened over the lobby\n" << Output();
    changeName->Save(shots / "5_change_name.ppm");
    // A name typed into the field (the dark bar above Confirm), then Confirm, as a person does.
    const Blob confirm = *OtherButton(*changeName, play);
    const Point field{confirm.Centre().x, confirm.y0 - (confirm.y1 - confirm.y0)};
    std::optional<Shot> named;
    for (int attempt = 0; attempt < 5 && !named; ++attempt) {
        mouse.Click(field);
        std::this_thread::sleep_for(300ms); // the field takes the focus
        for (KeySym key : {XK_A, XK_n, XK_n}) {
            const KeyCode code = XKeysymToKeycode(display, key);
            const bool upper = key == XK_A;
            const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
            if (upper) XTestFakeKeyEvent(display, shift, True, CurrentTime);
            XTestFakeKeyEvent(display, code, True, CurrentTime);
            XTestFakeKeyEvent(display, code, False, CurrentTime);
            if (upper) XTestFakeKeyEvent(display, shift, False, CurrentTime);
            XFlush(display);
            std::this_thread::sleep_for(80ms);
        }
        mouse.Click(confirm.Centre());
        named = WaitFor(display, [&](const Shot& s) { return PlayShown(s, play); }, shots / "5_named_missed.ppm", 5s);
    }
    ASSERT_TRUE(named) << "the change-name popup never closed\n" << Output();

    // The weekly-quests tutorial's pointer under its button; the button pressed.
    std::optional<Shot> pointed = WaitFor(display, [](const Shot& s) { return Pointer(s).has_value(); }, shots / "6_pointer_missed.ppm", 30s);
    ASSERT_TRUE(pointed) << "no tutorial pointer after the change-name popup\n" << Output();
    pointed->Save(shots / "6_pointer.ppm");
    const Blob pointer = *Pointer(*pointed);
    std::optional<Blob> feature;
    for (const Blob& b : pointed->Blobs(kFeatureButton, 500))
        if (b.x0 <= pointer.Centre().x && pointer.Centre().x <= b.x1 && b.y1 <= pointer.y0 &&
            (!feature || b.y1 > feature->y1))
            feature = b;
    ASSERT_TRUE(feature) << "no feature button above the pointer";
    EXPECT_LT(feature->Centre().x, pointed->width / 2) << "the weekly quests' button is the left column's first";
    mouse.Click(feature->Centre());
    // The weekly quests popup, first seen at this level: its introduction's button, the claim of
    // each chest it presents, then its Close, each clicked where drawn, until the lobby is back with the quests' pointer gone
    // (the win streak's tutorial, due too, points next at its button in the right column).
    std::optional<Shot> closed;
    for (int attempt = 0; attempt < 6 && !closed; ++attempt) {
        std::optional<Shot> popup = WaitFor(display, [&](const Shot& s) { return !PlayShown(s, play) && OtherButton(s, play); },
                                            shots / "7_weekly_quests_missed.ppm", 10s);
        ASSERT_TRUE(popup) << "the weekly quests popup never showed a button\n" << Output();
        popup->Save(shots / ("7_weekly_quests_" + std::to_string(attempt) + ".ppm"));
        mouse.Click(OtherButton(*popup, play)->Centre());
        closed = WaitFor(display, [&](const Shot& s) {
            const std::optional<Blob> next = Pointer(s);
            return PlayShown(s, play) && (!next || next->Centre().x > s.width / 2);
        },
                         shots / "8_lobby_again_missed.ppm", 10s);
    }
    ASSERT_TRUE(closed) << "the weekly quests popup's Close did not bring the lobby back\n" << Output();
    closed->Save(shots / "8_lobby_again.ppm");

    EXPECT_EQ(game.Stop(), 0) << "the game did not end cleanly on SIGTERM within 10 s";
    const nlohmann::json saved = SavedProfile();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved.value("CurrentLevel", -1), 12) << "the profile is at chapter 1's first level";
    EXPECT_GT(saved.value("SoftCurrency", 0), Coins) << "the level's coins";
    EXPECT_TRUE(saved.value("NameChanged", false));
    EXPECT_EQ(saved.value("PlayerName", "").rfind("Ann", 0), 0u) << "the name typed (once per try): " << saved.value("PlayerName", "");
    // The one expected error: the level-end interstitial, refused since no ad loads.
    std::string text = Output();
    const std::string refusedAd = "[Error] ShowInterstitial for placement level_completion failed";
    for (auto at = text.find(refusedAd); at != std::string::npos; at = text.find(refusedAd)) text.erase(at, refusedAd.size());
    EXPECT_EQ(text.find("[Error]"), std::string::npos) << text;
}

} // namespace
} // namespace Hexgame
