#pragma once

// hexgame as its own process on the X screen, driven with the X server's mouse: the steps the
// window runs share. Include it after the game's headers (it includes XScreen.h).
#include "tests/apps/hexgame/WindowedGame.h"
#include "tests/apps/hexgame/XScreen.h"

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
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Hexgame::Testing {

// A window run of the game: skipped without a display (failed when HEX_REQUIRE_DISPLAY is set),
// failed without XTest; then its folders (RunFolders of `prefix`) made empty. The game is
// stopped at the end and its data folder removed after a passing run; the screenshots stay.
class XGameRun : public ::testing::Test {
protected:
    explicit XGameRun(std::string prefix) : m_prefix(std::move(prefix)) {}
    ~XGameRun() override {
        game.Stop();
        if (m_run && !HasFailure()) fs::remove_all(m_run->folder);
    }

    void SetUp() override {
        if (!x.display) {
            if (std::getenv("HEX_REQUIRE_DISPLAY")) FAIL() << "no display although one is required";
            GTEST_SKIP() << "no display (run under xvfb-run)";
        }
        ASSERT_TRUE(x.HasXTest()) << "the X server has no XTest";
        m_run.emplace(m_prefix);
    }

    const fs::path& Shots() const { return m_run->shots; }
    const fs::path& Data() const { return m_run->data; }

    // The journey of `levels`, played in their order.
    void WriteJourney(const std::vector<nlohmann::json>& levels) const {
        nlohmann::json order = nlohmann::json::array();
        for (const nlohmann::json& level : levels) order.push_back({{"Item1", level["Id"]}, {"Item2", nullptr}});
        std::ofstream(Data() / "LevelsConfiguration.json") << nlohmann::json{{"Levels", levels}}.dump();
        std::ofstream(Data() / "LevelsOrderConfiguration.json") << nlohmann::json{{"Levels", order}}.dump();
    }

    // The game started on the data folder with `arguments` before it; false when it cannot be.
    bool Launch(std::vector<std::string> arguments = {}) {
        arguments.push_back("--data-dir");
        arguments.push_back(Data().string());
        return game.Start(HEXGAME_EXECUTABLE, std::move(arguments), OutputPath().string());
    }
    // What the game has written so far.
    std::string Output() const {
        std::ifstream in(OutputPath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The level on the screen won with the mouse, a stack at a time from the hand (below the
    // board) onto an open cell: the first shot showing a button (the level-won popup's), or
    // none after 30 tries. A miss keeps its shot at `missed`.
    std::optional<Shot> WinTheLevel(const fs::path& missed) {
        for (int attempt = 0; attempt < 30; ++attempt) {
            Shot now = Capture(display);
            if (!Buttons(now).empty()) return now;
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
            if (std::optional<Shot> won = WaitFor(display, [](const Shot& s) { return !Buttons(s).empty(); }, missed, 3s)) return won;
        }
        return std::nullopt;
    }

    // Once the level-won popup has opened (its shot kept at `shot`), its Continue pressed: the
    // lowest button (Multiply sits above it). False when the popup shows no button.
    ::testing::AssertionResult PressContinue(const fs::path& shot) {
        std::this_thread::sleep_for(1500ms);
        const Shot popup = Capture(display);
        popup.Save(shot);
        const std::vector<Blob> buttons = Buttons(popup);
        if (buttons.empty()) return ::testing::AssertionFailure() << "the level-won popup shows no button";
        const Blob lowest = *std::max_element(buttons.begin(), buttons.end(), [](const Blob& a, const Blob& b) { return a.y0 < b.y0; });
        mouse.Click(lowest.Centre());
        return ::testing::AssertionSuccess();
    }

    // The saved player profile (not an object when unreadable).
    nlohmann::json SavedProfile() const {
        std::ifstream profile(Data() / "player_profile");
        return nlohmann::json::parse(profile, nullptr, false);
    }

    const XDisplay x;
    Display* const display = x.display;
    WindowedGame game;
    Mouse mouse{display};

private:
    fs::path OutputPath() const { return m_run->folder / "output.txt"; }

    std::string m_prefix;
    std::optional<RunFolders> m_run;
};

} // namespace Hexgame::Testing
