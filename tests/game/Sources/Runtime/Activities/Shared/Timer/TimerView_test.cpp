/*
 * Drives a TimerView through its commands and checks the label text and the scheduler's count of
 * running routines. Set writes a given span at once, while Start takes an absolute end time and
 * keeps a routine running until that end. The fixture builds the view that the tests share, and
 * the driver steps frames so that a countdown can advance. Tests on routines take the count before
 * Start and compare against it, so routines already running do not matter.
 */
#include "game/Sources/Runtime/Activities/Shared/Timer/TimerView.h"

#include <chrono>

#include <gtest/gtest.h>

#include "engine/Routines/RoutineScheduler.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"
#include "game/Sources/Runtime/Activities/Shared/SharedViewsLook.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

using namespace std::chrono_literals;

// The look's timer on a canvas; frames of 100 ms.
struct TimerViewTest : Engine::Testing::EngineTest {
    TimerViewTest() {
        Engine::GameObject& canvas = Look::Canvas("Canvas", nullptr, 0);
        view = &SharedViewsLook::Timer(canvas, {0.5f, 0.5f}, {0, 0});
        EXPECT_EQ(log->ExceptionCount(), 0u) << "the look's timer wakes with its four commands";
    }
    std::string Shown() const { return view->Set()->m_timeText->GetText(); }
    std::size_t Routines() { return runtime.Routines().RunningCount(); }
    Engine::DateTime In(Engine::TimeSpan span) const { return Engine::DateTime::UtcNow() + span; }

    Engine::Scene scene = runtime.Scenes().CreateScene("Lobby");
    TimerView* view = nullptr;
};

TEST_F(TimerViewTest, SetWritesTheCountdownForm) {
    struct Case {
        Engine::TimeSpan span;
        const char* shown;
    };
    // 26 hours is a full day plus 2, so the form changes to days and hours; 59 * 60 + 5 = 3545
    // seconds stays below a day and is written as hours, minutes and seconds.
    for (const Case c : {Case{Engine::TimeSpan::FromHours(26), "1d 2h"}, Case{Engine::TimeSpan::FromSeconds(59 * 60 + 5), "00:59:05"},
                         Case{Engine::TimeSpan::Zero(), "00:00:00"}}) {
        view->Set()->Execute(c.span);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(TimerViewTest, AnEndInThePastShowsZeroAndLeavesNoRoutine) {
    const std::size_t before = Routines();
    view->StartCommand()->Execute(In(Engine::TimeSpan::FromSeconds(-5)));
    EXPECT_EQ(Shown(), "00:00:00");
    EXPECT_EQ(Routines(), before);
}

TEST_F(TimerViewTest, CountsDownOnceASecondToZeroAndEnds) {
    const std::size_t before = Routines();
    // The extra half second keeps the checks off a whole-second boundary: 3.5 s is cut to 3, and
    // after 1.05 s the 2.45 s left are cut to 2.
    view->StartCommand()->Execute(In(Engine::TimeSpan::FromSeconds(3.5)));
    EXPECT_EQ(Shown(), "00:00:03");
    EXPECT_EQ(Routines(), before + 1);
    driver.StepFor(1050ms, 50ms);
    EXPECT_EQ(Shown(), "00:00:02") << "one second later, in whole seconds";
    // 4.05 s have now passed in total, beyond the 3.5 s end, so the routine must have finished by
    // itself.
    driver.StepFor(3s, 50ms);
    EXPECT_EQ(Shown(), "00:00:00");
    EXPECT_EQ(Routines(), before);
}

TEST_F(TimerViewTest, ASecondStartReplacesTheFirstCountdown) {
    const std::size_t before = Routines();
    view->StartCommand()->Execute(In(Engine::TimeSpan::FromHours(2)));
    // After 1.1 s this countdown has 9.4 s left and shows 9; the two-hour one would show 01:59:58,
    // and a leftover routine would make the count before + 2.
    view->StartCommand()->Execute(In(Engine::TimeSpan::FromSeconds(10.5)));
    EXPECT_EQ(Routines(), before + 1);
    driver.StepFor(1100ms, 50ms);
    EXPECT_EQ(Shown(), "00:00:09");
}

TEST_F(TimerViewTest, ADeactivatedTimerStopsCounting) {
    const std::size_t before = Routines();
    view->StartCommand()->Execute(In(Engine::TimeSpan::FromMinutes(5)));
    view->GetGameObject().SetActive(false);
    driver.StepFor(2s, 100ms);
    EXPECT_EQ(Routines(), before);
    // The text keeps its last value; two more seconds of counting would have made it 00:04:58.
    EXPECT_EQ(Shown(), "00:05:00");
}

TEST_F(TimerViewTest, HideAndShowSkipDestroyedContent) {
    Engine::GameObject& extra = Engine::GameObject::Create("Extra");
    Engine::GameObject& doomed = Engine::GameObject::Create("Doomed");
    view->m_hide->m_content.emplace_back(&doomed);
    // Placed after the doomed entry on purpose: a loop that stopped at the destroyed object would
    // leave this one active.
    view->m_hide->m_content.emplace_back(&extra);
    view->m_show->m_content = view->m_hide->m_content;
    Engine::Object::Destroy(&doomed);
    // Gives the destruction a frame to take effect before the commands walk their lists.
    driver.Step();
    view->Hide()->Execute();
    EXPECT_FALSE(view->m_hide->m_content[0]->ActiveSelf()) << "the timer's own content";
    EXPECT_FALSE(view->m_hide->m_content[1]) << "destroyed";
    EXPECT_FALSE(extra.ActiveSelf()) << "the entry after the destroyed one is hidden too";
    view->Show()->Execute();
    EXPECT_TRUE(extra.ActiveSelf());
    EXPECT_EQ(log->ExceptionCount(), 0u);
}

// A view set up without one of its commands is a fault of the scene, raised when it wakes.
TEST_F(TimerViewTest, AMissingCommandIsRaisedWhenTheViewWakes) {
    for (const char* missing : {"Show", "Hide", "Set", "Start"}) {
        Engine::GameObject& object = Engine::GameObject::Create("Broken");
        // Inactive before the component is added, so the view wakes at SetActive(true) below, once
        // its commands are assigned.
        object.SetActive(false);
        auto& broken = object.AddComponent<TimerView>();
        broken.m_show = view->m_show;
        broken.m_hide = view->m_hide;
        broken.m_set = view->m_set;
        broken.m_start = view->m_start;
        const std::string name = missing;
        if (name == "Show") broken.m_show = {};
        if (name == "Hide") broken.m_hide = {};
        if (name == "Set") broken.m_set = {};
        if (name == "Start") broken.m_start = {};
        // Drops what earlier passes logged, so the count of 1 belongs to this missing command.
        log->Clear();
        object.SetActive(true);
        EXPECT_EQ(log->ExceptionCount(), 1u) << missing;
        EXPECT_TRUE(log->Contains("TimerView 'Broken' has no " + name + " command.")) << missing;
    }
}

} // namespace
} // namespace Client::Runtime
