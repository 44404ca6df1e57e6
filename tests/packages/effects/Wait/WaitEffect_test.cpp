/*
 * Checks WaitEffect, whose play is a routine on its game object that counts scaled time.
 * SetDuration() takes milliseconds and Duration() returns seconds. Step() moves on by 1/64 s,
 * which makes 250 ms exactly 16 steps at normal speed. Whatever stops the routine, be it time,
 * Complete(), deactivation or destruction, must also complete the task successfully, or a sequence
 * waiting for it would hang.
 */
#include <gtest/gtest.h>

#include "engine/Scenes/Ref.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "packages/effects/Wait/WaitEffect.h"
#include "tests/packages/effects/EffectTest.h"

namespace Effects::Testing {
namespace {

using ::Engine::Ref;

struct WaitEffectTest : EffectTest {
    ::Engine::GameObject& host = Object("Wait");
    WaitEffect& wait = host.AddComponent<WaitEffect>();
};

TEST_F(WaitEffectTest, EndsInTheFirstFrameAtOrAfterItsScaledLength) {
    // The default length is 1 s; tests that set no duration rely on it.
    EXPECT_EQ(wait.Duration(), 1.0f);
    wait.SetDuration(250.0f);
    EXPECT_EQ(wait.Duration(), 0.25f);
    ::Engine::Task<> play = wait.PlayAsync();
    EXPECT_TRUE(wait.IsPlaying());
    Step(15); // 0.234 s
    EXPECT_FALSE(play.IsCompleted());
    Step(1); // 0.25 s
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(wait.IsPlaying());
}

TEST_F(WaitEffectTest, WaitsInScaledTime) {
    runtime.Time().SetTimeScale(0.5f);
    wait.SetDuration(250.0f);
    ::Engine::Task<> play = wait.PlayAsync();
    Step(20); // 0.3125 s real, 0.156 s scaled
    EXPECT_FALSE(play.IsCompleted());
    // 32 steps are 0.5 s real and, at half speed, the 0.25 s scaled that the wait asks for.
    Step(12);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
}

TEST_F(WaitEffectTest, SecondStartHandsOutTheRunningWait) {
    ::Engine::Task<> first = wait.PlayAsync();
    ::Engine::Task<> second = wait.PlayAsync();
    EXPECT_TRUE(log->Contains("Effect is already playing!"));
    // Sound and tween effects answer a second start with a finished task. A wait returns the
    // running one, so both callers end together.
    EXPECT_TRUE(second == first);
    wait.Complete();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
}

// Destroying the effect or deactivating its object ends the wait routine; the play must end
// with it rather than stay pending for good.
TEST_F(WaitEffectTest, DestroyOrDeactivationWhileWaitingFinishesThePlay) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; what they
        // need comes in as arguments.
        void (*end)(::Engine::GameObject&, WaitEffect&);
    };
    const Case cases[] = {
        {"destroyed", [](::Engine::GameObject&, WaitEffect& w) { ::Engine::DestroyImmediate(Ref<WaitEffect>(w)); }},
        {"deactivated", [](::Engine::GameObject& o, WaitEffect&) { o.SetActive(false); }},
        {"parent deactivated",
         [](::Engine::GameObject& o, WaitEffect&) {
             ::Engine::GameObject& parent = ::Engine::GameObject::Create("Parent");
             o.GetTransform().SetParent(&parent.GetTransform());
             // The object's own active flag stays set. It becomes inactive through its parent
             // alone, and the wait must end all the same.
             parent.SetActive(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Engine::GameObject& object = Object();
        // A new object per case, since the earlier cases destroy the effect or switch its object
        // off.
        WaitEffect& subject = object.AddComponent<WaitEffect>();
        ::Engine::Task<> play = subject.PlayAsync();
        c.end(object, subject);
        EXPECT_TRUE(play.IsCompletedSuccessfully());
        // 70 steps are about 1.09 s, past the 1 s length, so a routine still alive would reach its
        // end here, while the case name is in scope.
        Step(70);
    }
}

TEST_F(WaitEffectTest, DisablingOnlyTheComponentKeepsWaiting) {
    wait.SetDuration(100.0f);
    ::Engine::Task<> play = wait.PlayAsync();
    wait.SetEnabled(false);
    EXPECT_TRUE(wait.IsPlaying());
    // 7 / 64 is about 0.109 s, the first frame past the 100 ms; a disabled component does not
    // pause or stop the routine.
    Step(7);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
}

TEST_F(WaitEffectTest, PlayOnAnInactiveObjectFinishesAtOnce) {
    host.SetActive(false);
    ::Engine::Task<> play = wait.PlayAsync();
    // A routine cannot run on an inactive object, so the play completes without a step and does
    // not leave its caller waiting.
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(wait.IsPlaying());
}

TEST_F(WaitEffectTest, SequenceOfWaitsTakesTheirSum) {
    SequenceEffect& sequence = Object("Sequence").AddComponent<SequenceEffect>();
    WaitEffect& second = Object().AddComponent<WaitEffect>();
    wait.SetDuration(125.0f);
    second.SetDuration(125.0f);
    sequence.Add(Ref<Effect<>>(wait)).Add(Ref<Effect<>>(second));
    EXPECT_EQ(sequence.Duration(), 0.25f);
    ::Engine::Task<> play = sequence.PlayAsync();
    // 8 / 64 = 0.125 s ends the first wait, and the second starts in that same frame. No frame is
    // lost between the entries, so 16 steps cover the whole 0.25 s.
    Step(8);
    EXPECT_TRUE(second.IsPlaying());
    Step(8);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
}

} // namespace
} // namespace Effects::Testing
