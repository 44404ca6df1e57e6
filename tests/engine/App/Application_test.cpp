/*
 * Tests the application side of the runtime: focus, pause and quit, the order of shutdown, opening
 * of URLs, and frame time. Most tests feed a scripted input source, step frames through the driver
 * and compare the trace that the behaviours wrote, emptying it after setup so that only the calls
 * of interest remain. URLs go to an opener that records them, while one test starts a real child
 * process to see how an argument arrives. The time tests step the clock by fixed amounts, so the
 * expected values can be worked out by hand.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/Delay.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/engine/Scenes/TraceBehaviour.h"

namespace Engine::Testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Takes the place of a real browser and keeps the URLs in order. It defines Open alone, which the
// test of a missing opener relies on for its last check.
class RecordingUrlOpener final : public IUrlOpener {
public:
    std::vector<std::string> opened;
    void Open(const std::string& url) override { opened.push_back(url); }
};

// Waits `wait`, then writes how the wait ended; its frame holds `held` until it is destroyed.
Task<> WaitThenWrite(std::chrono::milliseconds wait, std::shared_ptr<int> /*held*/, Trace& trace) {
    try {
        co_await Delay(wait);
        trace.Add("delay ended");
    } catch (const TaskCanceledError&) {
        trace.Add("delay cancelled");
    }
}

struct ApplicationTest : TracedEngineTest {
    std::shared_ptr<ScriptedInputSource> input = std::make_shared<ScriptedInputSource>();
    Scene scene = runtime.Scenes().CreateScene("Test");

    ApplicationTest() { runtime.SetInputSource(input); }

    // Gives the object and its behaviour the same name, which starts its trace entries. Per-frame
    // entries are switched off, or they would fill the traces between the calls that the tests
    // compare.
    TraceBehaviour& Traced(const std::string& name) {
        auto& behaviour = GameObject::Create(name).AddComponent<TraceBehaviour>().Setup(trace, name);
        behaviour.traceFrames = false;
        return behaviour;
    }
};

TEST_F(ApplicationTest, FocusAndPauseReachAwakeBehavioursOnActiveObjects) {
    Traced("on");
    // Disabling the behaviour does not keep these messages from it, while making its object
    // inactive, as done with the third one, does.
    Traced("disabled").SetEnabled(false);
    TraceBehaviour& hidden = Traced("hidden");
    // This frame wakes all three while their objects are active; only afterwards is one hidden and
    // the startup trace dropped.
    driver.Step();
    hidden.GetGameObject().SetActive(false);
    trace.Take();
    std::vector<std::string> events;
    auto focus = runtime.App().FocusChanged.Connect([&](bool f) { events.push_back(f ? "focus" : "blur"); });
    auto pause = runtime.App().PauseChanged.Connect([&](bool p) { events.push_back(p ? "pause" : "resume"); });

    input->SetFocus(false);
    input->SetPause(true);
    input->SetPause(true);
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"on.Focus(false)", "disabled.Focus(false)", "on.Pause(true)", "disabled.Pause(true)"}));
    EXPECT_EQ(events, (std::vector<std::string>{"blur", "pause"})) << "a repeated report is ignored";
    EXPECT_FALSE(runtime.App().IsFocused());
    EXPECT_TRUE(runtime.App().IsPaused());

    // Reports straight to the application instead of through the input source, and reaches the
    // same behaviours.
    runtime.App().NotifyPause(false);
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"on.Pause(false)", "disabled.Pause(false)"}));
}

TEST_F(ApplicationTest, TheFirstFocusReportIsDeliveredEvenWhenFocusedAlready) {
    Traced("w");
    driver.Step();
    trace.Take();
    input->SetFocus(true);
    driver.Step();
    EXPECT_EQ(trace.Take(), (Lines{"w.Focus(true)"}));
    // The same report again changes nothing, so unlike the first one it is not delivered.
    input->SetFocus(true);
    driver.Step();
    EXPECT_TRUE(trace.Take().empty());
}

TEST_F(ApplicationTest, QuitSendsQuitMessagesAtTheEndOfTheFrameAndEndsTheLoop) {
    Traced("q");
    bool quitting = false;
    auto connection = runtime.App().Quitting.Connect([&] { quitting = true; });
    input->RequestQuit();
    // The quit is requested before the first frame, which still runs in full: the behaviour
    // starts, then gets the quit message, and 1 of the 100 allowed frames is counted.
    EXPECT_EQ(runtime.Run(100), 1);
    EXPECT_EQ(trace.Take(), (Lines{"q.Start", "q.Quit"}));
    EXPECT_TRUE(quitting);
    EXPECT_TRUE(runtime.App().IsQuitRequested());
    runtime.Shutdown();
    EXPECT_EQ(trace.Take(), (Lines{"q.OnDisable", "q.OnDestroy"})) << "quit messages are sent once";
}

TEST_F(ApplicationTest, ShutdownSendsQuitThenTearsDown) {
    Traced("s");
    driver.Step();
    trace.Take();
    // No quit was requested, so the shutdown sends the message itself before it disables and
    // destroys. A step after it reaches nothing.
    runtime.Shutdown();
    EXPECT_EQ(trace.Take(), (Lines{"s.Quit", "s.OnDisable", "s.OnDestroy"}));
    driver.Step();
    EXPECT_TRUE(trace.Take().empty());
}

// A coroutine waiting on a delay when the runtime goes unwinds before the scenes are torn down
// (its frame, left waiting on a timer that never runs, would leak); a delay asked for later
// ends at once.
TEST_F(ApplicationTest, ShutdownEndsThePendingDelaysBeforeTheScenesGo) {
    Traced("s");
    driver.Step();
    trace.Take();
    auto held = std::make_shared<int>(0);
    Task<> waiting = WaitThenWrite(10s, held, trace);
    // The short delay is the control: two steps of 10 ms are enough to end it, while the 10 s one
    // is still waiting when the runtime goes.
    Task<> due = WaitThenWrite(10ms, nullptr, trace);
    driver.Step(2, 10ms);
    EXPECT_EQ(trace.Take(), (Lines{"delay ended"}));
    EXPECT_TRUE(due.IsCompletedSuccessfully());
    // The count follows the life of the coroutine frame: one owner is the variable here and the
    // other is the frame's copy of the parameter. It drops to 1 when the frame is destroyed.
    EXPECT_EQ(held.use_count(), 2);
    runtime.Shutdown();
    EXPECT_EQ(trace.Take(), (Lines{"s.Quit", "delay cancelled", "s.OnDisable", "s.OnDestroy"}));
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_EQ(held.use_count(), 1) << "the frame is gone";
    EXPECT_EQ(dispatcher->PendingTimerCount(), 0u);
    EXPECT_TRUE(Delay(10s).IsCanceled());
}

TEST_F(ApplicationTest, OpenUrlAcceptsWebUrlsAndMailtoLinksToOneAddress) {
    auto opener = std::make_shared<RecordingUrlOpener>();
    runtime.App().SetUrlOpener(opener);
    // Schemes and field names match in any letter case. Characters that mean something to a shell
    // are allowed, since the URL is handed on as one argument. A mail link may carry a subject and
    // a body, percent-encoded, and an encoded line break is accepted in the body.
    const std::vector<std::string> accepted = {
        "https://example.com/privacy",
        "HTTP://example.com",
        "http://host/?a=1;b=$(id)",
        "mailto:support@example.com",
        "MAILTO:first.last+tag@mail.example-host.org",
        "mailto:support@example.com?subject=Hi%20there",
        "mailto:support@example.com?body=Line%201%0D%0ALine%202%09end",
        "mailto:support@example.com?subject=Help%21&body=Device%3A%20x86(64)*",
        "mailto:support@example.com?Body=b&SUBJECT=s",
        "mailto:o%27brien@example.com?subject=",
    };
    // For web URLs the refusals cover other schemes, a missing host, a leading dash and raw
    // control characters. For mail links they cover anything but one well-formed address, fields
    // other than subject and body, repeated fields and broken escapes. An encoded line break, fine
    // in a body, is refused in a subject.
    const std::vector<std::string> refused = {
        "javascript:alert(1)",
        "file:///etc/passwd",
        "https:",
        "http:/x",
        "-https://x",
        "https://example.com/\nrm",
        "market://details?id=x",
        "",
        "mailto:",
        "mailto:nobody",
        "mailto:@example.com",
        "mailto:a@",
        "mailto:a@b@c.com",
        "mailto:a@example..com",
        "mailto:a@.example.com",
        "mailto:a@example.com,b@example.com",            // a second address
        "mailto:a@example.com;b@example.com",
        "mailto:a@example.com%2Cb@example.com",          // encoded, still a second address
        "mailto:a@example.com?cc=b@example.com",         // a header that adds addresses
        "mailto:a@example.com?bcc=b@example.com",
        "mailto:a@example.com?to=b@example.com",
        "mailto:a@example.com?subject=a&subject=b",      // a field twice
        "mailto:a@example.com?",
        "mailto:a@example.com?subject",
        "mailto:a@example.com?subject=Hi there",         // not encoded
        "mailto:a@example.com?subject=Hi+there&x",
        "mailto:a@example.com?subject=50%",              // a broken escape
        "mailto:a@example.com?subject=%zz",
        "mailto:a@example.com?subject=Hi%0D%0ABcc:%20b@example.com", // a header smuggled in
        "mailto:a@example.com?body=nul%00here",
        "mailto:a@example.com?body=line\nbreak",           // a raw control character
        "mailto:a b@example.com",
        "mailto:-a@example.com -x",
    };
    for (const std::string& url : accepted) EXPECT_TRUE(runtime.App().OpenURL(url)) << url;
    for (const std::string& url : refused) EXPECT_FALSE(runtime.App().OpenURL(url)) << url;
    EXPECT_EQ(opener->opened, accepted) << "only accepted URLs reach the opener, unchanged";
}

TEST_F(ApplicationTest, HeadlessOpenUrlOnlyLogs) {
    // No opener has been set here: the headless runtime writes the URL to the log and reports
    // success.
    EXPECT_TRUE(runtime.App().OpenURL("https://example.com/terms"));
    EXPECT_TRUE(log->Contains("https://example.com/terms"));
}

// Where no browser opener can start (no xdg-open on the PATH), OpenURL says so: the caller
// can show the address instead. An opener without TryOpen of its own counts as opened.
TEST_F(ApplicationTest, OpenUrlIsFalseWhenNoOpenerCanStart) {
    const char* path = std::getenv("PATH");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string kept = path ? path : "";
    setenv("PATH", "/nonexistent-hexgame-path", 1);
    runtime.App().SetUrlOpener(std::make_shared<SystemUrlOpener>());
    EXPECT_FALSE(runtime.App().OpenURL("https://example.com/privacy"));
    // Put back straight after the call, since the environment belongs to the whole process and
    // later tests start programs too.
    setenv("PATH", kept.c_str(), 1);
    EXPECT_TRUE(log->Contains("Cannot start 'xdg-open'"));

    runtime.App().SetUrlOpener(std::make_shared<RecordingUrlOpener>());
    EXPECT_TRUE(runtime.App().OpenURL("https://example.com/privacy"));
}

TEST(SpawnProcessTest, TheUrlIsOneArgumentAndNoShellSeesIt) {
    std::random_device random;
    // The random suffix keeps test runs that share the temporary folder apart.
    fs::path folder = fs::temp_directory_path() / ("hexgame-spawn-" + std::to_string(random()));
    fs::create_directories(folder);
    fs::path script = folder / "fake-open";
    // The script writes its argument count and its first argument next to itself. A URL split at
    // its spaces would show up as a count above 1.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args.txt\"\n";
    fs::permissions(script, fs::perms::owner_all);

    // Holds a semicolon, spaces, quotes and two forms of command substitution. Had a shell read
    // it, the touch would have created a file, which is checked for below.
    const std::string url = "http://example.com/?a=1;touch \"" + (folder / "pwned").string() + "\" $(id) `id`";
    int pid = SpawnProcess(script.string(), {url});
    ASSERT_GT(pid, 0);
    int status = 0;
    // The child runs on its own, so its file is complete only after it has exited. Waiting also
    // collects the process.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    std::ifstream in(folder / "args.txt");
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    fs::remove_all(folder);

    ScopedLogCapture log;
    // The folder was just removed, so there is no such program: the result is -1 instead of a
    // process id.
    EXPECT_EQ(SpawnProcess((folder / "missing").string(), {}), -1);
    EXPECT_TRUE(log->Contains("Cannot start"));
}

// ---- frame time ----

TEST_F(ApplicationTest, FrameTimeFollowsTheClockWithScaleAndLimit) {
    FrameTime& time = runtime.Time();
    EXPECT_EQ(time.FrameCount(), 0);
    driver.Step(1, 100ms);
    EXPECT_EQ(time.FrameCount(), 1);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(time.Time(), 0.1f);

    // At half speed a frame of 100 ms adds 0.05 to the scaled time, 0.1 + 0.05 = 0.15, while the
    // unscaled time goes on to 0.2.
    time.SetTimeScale(0.5f);
    driver.Step(1, 100ms);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(time.Time(), 0.15f);
    EXPECT_FLOAT_EQ(time.UnscaledTime(), 0.2f);

    time.SetTimeScale(1.0f);
    // The limit applies to the scaled step alone. The unscaled step keeps its 2 s, and the real
    // time adds up to 0.1 + 0.1 + 2 = 2.2.
    driver.Step(1, 2s);
    EXPECT_FLOAT_EQ(time.DeltaTime(), time.MaximumDeltaTime()) << "a long frame is limited";
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 2.0f);
    EXPECT_FLOAT_EQ(time.RealtimeSinceStartup(), 2.2f);
    // A negative scale is refused, but 0 is a valid one that stops time, as the fixed-step test
    // uses it. A fixed step has to be above 0, as steps of no length would never catch up.
    EXPECT_THROW(time.SetTimeScale(-1.0f), ArgumentOutOfRangeError);
    EXPECT_THROW(time.SetFixedDeltaTime(0.0f), ArgumentOutOfRangeError);
}

class FixedCounter final : public Behaviour {
public:
    int steps = 0;
    float seenDelta = 0;

protected:
    void FixedUpdate() override {
        ++steps;
        // Read during the step itself, because DeltaTime has the fixed length there and not that
        // of the frame.
        seenDelta = FrameTime::Current().DeltaTime();
    }
};

TEST_F(ApplicationTest, FixedStepsCatchUpWithScaledTime) {
    runtime.Time().SetFixedDeltaTime(0.25f);
    auto& counter = GameObject::Create("Counter").AddComponent<FixedCounter>();
    driver.Step(1, 250ms);
    EXPECT_EQ(counter.steps, 0) << "not started in its first frame's fixed steps";
    driver.Step(1, 250ms);
    EXPECT_EQ(counter.steps, 1);
    EXPECT_FLOAT_EQ(counter.seenDelta, 0.25f) << "DeltaTime reads the fixed step inside FixedUpdate";
    // Neither half frame is long enough for a step, but the time left over is carried on: 125 +
    // 125 ms make one step of 250 ms. These lengths are exact in binary, so rounding can't shift
    // the step.
    driver.Step(1, 125ms);
    driver.Step(1, 125ms);
    EXPECT_EQ(counter.steps, 2);
    runtime.Time().SetTimeScale(0.0f);
    // One second passes on the clock, but at scale 0 it adds no scaled time, and the fixed steps
    // follow the scaled time.
    driver.Step(4, 250ms);
    EXPECT_EQ(counter.steps, 2) << "no steps while time stands still";
}

} // namespace
} // namespace Engine::Testing
