/*
 * Checks the common frame around a program: Main turns a bad command line, a help request or the
 * result of a run into output and an exit code, and RunToEnd takes a runtime from its first frame
 * to its shutdown. The Main tests go through CallMain, which catches both output streams around
 * one call. The RunToEnd test follows a setting from the running program into the data folder and
 * reads it back from there.
 */
#include "engine/App/AppShell.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Storage/SqliteSettingsStore.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "tests/engine/Storage/TemporaryFolder.h"

namespace Engine::Testing {
namespace {

// The code starts at -1, which is none of the three exit codes, so a value that was never set
// can't pass for a result.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Googletest allows one capture per stream at a time, so both are opened and collected again
// within each call.
Outcome CallMain(const std::string& error, bool help, const std::function<int()>& run) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Outcome outcome;
    outcome.code = AppShell::Main("prog", error, help, "Usage: prog\n", run);
    outcome.out = ::testing::internal::GetCapturedStdout();
    outcome.err = ::testing::internal::GetCapturedStderr();
    return outcome;
}

// A bad command line wins over --help; neither runs the program.
TEST(AppShell, MainAnswersABadCommandLineOrHelpWithoutRunning) {
    const struct {
        const char* error;
        bool help;
        int code;
        const char* out;
        const char* err;
    } cases[] = {
        {"unknown option '--bogus'", false, AppShell::kExitUsage, "", "prog: unknown option '--bogus'\n\nUsage: prog\n"},
        {"--frames needs a value", true, AppShell::kExitUsage, "", "prog: --frames needs a value\n\nUsage: prog\n"},
        {"", true, AppShell::kExitOk, "Usage: prog\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // A separate flag is needed because the run would return 0, which is also the code of a
        // help request.
        bool ran = false;
        const Outcome outcome = CallMain(c.error, c.help, [&] {
            ran = true;
            return 0;
        });
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_FALSE(ran);
    }
    // The cases above compare by name, so they would still pass if the numbers changed; these
    // lines fix the numbers.
    EXPECT_EQ(int{AppShell::kExitOk}, 0);
    EXPECT_EQ(int{AppShell::kExitFailure}, 1);
    EXPECT_EQ(int{AppShell::kExitUsage}, 2);
}

// The run's own code passes through unchanged, even when it is 2, the number also used for a bad
// command line. An exception does not leave Main: it is logged once and becomes the failure code.
TEST(AppShell, MainGivesTheRunsCodeAndLogsWhatItThrowsAsAFailure) {
    ScopedLogCapture log;
    EXPECT_EQ(CallMain("", false, [] { return 2; }).code, 2);
    // The return type is written out because the body only throws. It would otherwise be deduced
    // as void, which does not fit a function that returns int.
    const Outcome thrown = CallMain("", false, []() -> int { throw std::runtime_error("no scene"); });
    EXPECT_EQ(thrown.code, AppShell::kExitFailure);
    EXPECT_EQ(thrown.out, "");
    EXPECT_EQ(log.Sink().ExceptionCount(), 1u);
    EXPECT_TRUE(log.Sink().Contains("Starting prog"));
    EXPECT_TRUE(log.Sink().Contains("no scene"));
}

// The run's frames, then what the program does after its loop, then the settings saved into
// the data folder's store and the runtime shut down, and the line that reports the run.
TEST(AppShell, RunToEndRunsTheFramesSavesTheSettingsAndShutsDown) {
    ScopedLogCapture log;
    ScopedMainThreadDispatcher dispatcher;
    TemporaryFolder folder{"app-shell"};
    DataFolders folders;
    folders.persistentData = folder.path;
    folders.resources = folder.path / "resources";
    RuntimeOptions options = AppShell::Options(folders, true);
    EXPECT_TRUE(options.headless);
    EXPECT_FALSE(AppShell::Options(folders, false).headless);
    EXPECT_EQ(options.persistentDataPath, folder.path);
    EXPECT_EQ(options.resourcesPath, folder.path / "resources");
    ASSERT_NE(options.settings, nullptr);
    long frames = 0;
    bool quitting = false;
    // These start as the opposite of what is expected, -1 against 3 and true against false, so the
    // checks fail if the after-loop step never runs.
    long framesAfterLoop = -1;
    bool quittingAfterLoop = true;
    int code = -1;
    ::testing::internal::CaptureStdout();
    {
        // The runtime takes over the options, and the inner block ends its life before the
        // settings file is opened a second time.
        Runtime runtime(std::move(options));
        runtime.AddPhaseHook(FramePhase::Update, [&] { ++frames; });
        auto connection = runtime.App().Quitting.Connect([&] { quitting = true; });
        runtime.Settings().SetInt("runs", 7);
        code = AppShell::RunToEnd(runtime, 3, "prog", false, [&] {
            // Copies what holds at this moment: all 3 frames have been counted and the quit signal
            // has not been sent yet.
            framesAfterLoop = frames;
            quittingAfterLoop = quitting;
        });
        EXPECT_TRUE(quitting) << "not shut down";
    }
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, AppShell::kExitOk);
    EXPECT_EQ(framesAfterLoop, 3);
    EXPECT_FALSE(quittingAfterLoop) << "the after-loop step comes before the shutdown";
    EXPECT_EQ(out, "prog: ran 3 frames headless\n");
    // A newly opened store reads the file, so finding 7 shows that the value was written out and
    // not just held in memory.
    const auto stored = SqliteSettingsStore::Open(folder.path / "settings.sqlite3");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetInt("runs"), 7);
}

} // namespace
} // namespace Engine::Testing
