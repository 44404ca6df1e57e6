/*
 * Runs the built level editor as a child process and judges it by its exit code and output alone.
 * Each run goes through Headless, so none of them can reach a display.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/engine/Storage/TemporaryFolder.h"

namespace LevelEditorApp {
namespace {

using Hexgame::Testing::RunChild;

// Removes both display variables from the child's environment, so a run that tried to open a
// window would fail on a desktop too, not just on a machine without a screen.
Hexgame::Testing::ChildOptions Headless() {
    Hexgame::Testing::ChildOptions options;
    options.unset = {"DISPLAY", "WAYLAND_DISPLAY"};
    return options;
}

TEST(LevelEditorProcess, RunsHeadlessForTheFramesAsked) {
    Engine::Testing::TemporaryFolder data{"level-editor-process"};
    // The frame count makes the process end by itself; the data folder keeps its files out of the
    // real ones.
    const auto outcome = RunChild(LEVEL_EDITOR_EXECUTABLE, {"--headless", "--frames", "10", "--data-dir", data.path.string()},
                                  Headless());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("level_editor: ran 10 frames headless"), std::string::npos) << outcome.output;
}

TEST(LevelEditorProcess, HelpListsEveryOptionAndABadOptionExitsWithTwo) {
    const auto help = RunChild(LEVEL_EDITOR_EXECUTABLE, {"--help"}, Headless());
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--data-dir", "--resources-dir", "--headless", "--frames", "--screenshot", "--game-server-url",
                               "HEXGAME_GAME_SERVER_URL", "HEXGAME_LEVEL_LAYOUT_USER_TOKEN", "--help"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    Hexgame::Testing::ChildOptions quiet = Headless();
    quiet.discardErrors = true;
    EXPECT_EQ(RunChild(LEVEL_EDITOR_EXECUTABLE, {"--bogus"}, quiet).exitCode, 2);
    // A known option with an unreadable value must give the same exit code as an unknown option.
    EXPECT_EQ(RunChild(LEVEL_EDITOR_EXECUTABLE, {"--frames", "ten"}, quiet).exitCode, 2);
}

} // namespace
} // namespace LevelEditorApp
