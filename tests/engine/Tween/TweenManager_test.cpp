/*
 * Drives tweens through whole engine frames and checks when they start, step, loop, end and call
 * back. The fixture's FloatTo() tweens its value field, and Frames() advances the runtime in
 * quarter seconds. A tween's first step is at elapsed 0, so one second takes five frames. Where a
 * test runs several tweens in turn, whatever is left in value becomes the next one's start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "tests/engine/Tween/TweenTest.h"

namespace Engine::Testing {
namespace {

TEST_F(TweenTest, LinearTweenStartsNextPhaseAndEndsWhenItsTimeIsUp) {
    Tween tween = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear);
    value = 2.0f; // the start value is taken at the first step, not at creation
    EXPECT_TRUE(tween.IsActive());
    Frames();
    EXPECT_EQ(value, 2.0f) << "elapsed 0 at the first step";
    Frames();
    EXPECT_EQ(value, 4.0f);
    Frames(2);
    EXPECT_EQ(value, 8.0f);
    EXPECT_TRUE(tween.IsActive());
    Frames();
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, ZeroOrNegativeDurationEndsAtTheFirstStepNotInsideTheCall) {
    // A negative duration counts as zero. Even then nothing happens inside the creating call, so
    // OnComplete() can still be attached before the tween ends.
    for (float duration : {0.0f, -1.0f}) {
        value = 0.0f;
        bool completed = false;
        Tween tween = FloatTo(5.0f, duration).OnComplete([&] { completed = true; });
        EXPECT_FALSE(completed);
        EXPECT_EQ(value, 0.0f);
        Frames();
        EXPECT_TRUE(completed);
        EXPECT_EQ(value, 5.0f);
    }
}

TEST_F(TweenTest, DelayRunsFirstThenTheStartValueIsTaken) {
    Tween tween = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(2); // 0 and 0.25 s: still waiting
    value = 6.0f;
    Frames(); // 0.5 s: begins from 6
    EXPECT_EQ(value, 6.0f);
    Frames(2);
    EXPECT_EQ(value, 8.0f);
}

TEST_F(TweenTest, CurveEaseMapsTimeToProgress) {
    AnimationCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(0.5f, 0.0f);
    curve.AddKey(1.0f, 1.0f);
    FloatTo(8.0f, 1.0f).SetEase(curve);
    // The curve stays at 0 until its middle key, so the value has not moved where a linear ease
    // would give 4.
    Frames(3); // 0.5 s
    EXPECT_NEAR(value, 0.0f, 1e-4f);
    Frames(2);
    EXPECT_EQ(value, 8.0f);
}

// Three loops of one second from 0 to 10, sampled at 0.75, 1.75, 2.75 and 3 s.
TEST_F(TweenTest, ThreeLoopsOfEachType) {
    struct Case {
        LoopType type;
        std::vector<float> samples;
    };
    // Yoyo runs its second loop backwards, 10 - 7.5 = 2.5. Incremental starts each loop where the
    // last one ended, so its samples are 7.5, 10 + 7.5 and 20 + 7.5, and it ends at 30.
    const Case cases[] = {
        {LoopType::Restart, {7.5f, 7.5f, 7.5f, 10.0f}},
        {LoopType::Yoyo, {7.5f, 2.5f, 7.5f, 10.0f}},
        {LoopType::Incremental, {7.5f, 17.5f, 27.5f, 30.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0.0f;
        Tween tween = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, c.type);
        EXPECT_EQ(tween.Loops(), 3);
        std::vector<float> seen;
        // The first frame only reaches 0 s, so four frames give 0.75 s; each later group of four
        // adds a full second.
        Frames(4);
        seen.push_back(value);
        Frames(4);
        seen.push_back(value);
        Frames(4);
        seen.push_back(value);
        Frames(1);
        seen.push_back(value);
        EXPECT_EQ(seen, c.samples);
        EXPECT_TRUE(tween.IsComplete());
    }
}

TEST_F(TweenTest, EndlessLoopHasNoEndUntilKilled) {
    int kills = 0;
    Tween tween = FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnKill([&] { ++kills; });
    // 40 frames are 9.75 s, which is in the tenth loop on its way back, at 2.5. That is neither
    // end, so a jump by Complete() would show.
    Frames(40);
    EXPECT_TRUE(tween.IsActive());
    const float before = value;
    tween.Complete(true);
    EXPECT_TRUE(tween.IsActive()) << "an endless tween has no end to jump to";
    EXPECT_EQ(value, before);
    tween.Kill();
    // IsComplete() tells that a tween has ended, whatever ended it, so it is true after a kill as
    // well.
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, SpeedBasedLengthIsTheDistanceOverTheSpeed) {
    value = 2.0f;
    Tween tween = FloatTo(6.0f, 2.0f).SetSpeedBased().SetEase(Ease::Linear); // 4 units at 2 per second
    // Eight frames reach 1.75 s of the 2 s, which is 2 + 4 * 0.875 = 5.5, and the ninth ends the
    // tween.
    Frames(8);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(value, 5.5f);
    Frames();
    EXPECT_TRUE(tween.IsComplete());

    Tween still = FloatTo(9.0f, 0.0f).SetSpeedBased();
    Frames();
    EXPECT_TRUE(still.IsComplete()) << "a speed of 0 ends at the first step";
    EXPECT_EQ(value, 9.0f);
}

TEST_F(TweenTest, CompleteWithAndWithoutCallbacksAndKill) {
    std::vector<std::string> calls;
    auto make = [&](const char* name) {
        return FloatTo(10.0f, 1.0f)
            .OnComplete([&calls, name] { calls.push_back(std::string(name) + ".complete"); })
            .OnKill([&calls, name] { calls.push_back(std::string(name) + ".kill"); });
    };
    Tween silent = make("silent");
    Frames(2);
    silent.Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(silent.IsComplete());
    EXPECT_TRUE(calls.empty()) << "no callback fires without callbacks";

    Tween loud = make("loud");
    // Completed before its first step. The first call ends the tween, completion callback before
    // kill callback, and the second finds a dead handle.
    loud.Complete(true);
    loud.Complete(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"loud.complete", "loud.kill"})) << "the completion callback fires once";

    calls.clear();
    // Without the reset, start and end would both be 10, and stopping halfway could not be told
    // from finishing.
    value = 0.0f;
    Tween killed = make("killed");
    Frames(2);
    const float halfway = value;
    killed.Kill();
    Frames(4);
    EXPECT_EQ(value, halfway) << "a killed tween stays where it was";
    EXPECT_EQ(calls, (std::vector<std::string>{"killed.kill"}));
    killed.Kill();
    killed.SetDelay(3.0f).SetLoops(5); // controls on a dead handle do nothing
    EXPECT_EQ(killed.Loops(), 0);
}

TEST_F(TweenTest, KillByIdEndsOnlyThatIdsTweens) {
    int kills = 0;
    Tween a = FloatTo(1.0f, 1.0f).SetId(7).OnKill([&] { ++kills; });
    Tween b = FloatTo(1.0f, 1.0f).SetId(7).OnKill([&] { ++kills; });
    Tween c = FloatTo(1.0f, 1.0f).SetId(8);
    EXPECT_EQ(Tweens::Kill(7), 2);
    EXPECT_EQ(kills, 2);
    EXPECT_TRUE(a.IsComplete() && b.IsComplete());
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(Tweens::Kill(7), 0);

    Tween finite = FloatTo(4.0f, 1.0f).SetId(9);
    // No frame has run, so the 4 can only come from the jump to the end made before the kill.
    EXPECT_EQ(Tweens::Kill(9, true), 1);
    EXPECT_EQ(value, 4.0f) << "completed before the kill";
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatObjectsTweens) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    int kills = 0;
    Tween move = Tweens::Move(a.GetTransform(), {4.0f, 0.0f, 0.0f}, 1.0f).OnKill([&] { ++kills; });
    Tween scale = Tweens::Scale(a.GetTransform(), {2.0f, 2.0f, 2.0f}, 1.0f).OnKill([&] { ++kills; });
    Tween other = Tweens::Move(b.GetTransform(), {4.0f, 0.0f, 0.0f}, 1.0f);
    Tween untargeted = FloatTo(1.0f, 1.0f);
    Frames(3);
    const float stood = a.GetTransform().Position().x;
    // Both shortcuts have the transform as their target, so one call with it ends the move and the
    // scale and leaves the tween on b running.
    EXPECT_EQ(Tweens::Kill(Ref<Object>(&a.GetTransform())), 2);
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(move.IsActive() || scale.IsActive());
    EXPECT_TRUE(other.IsActive() && untargeted.IsActive());
    Frames(2);
    EXPECT_GT(stood, 0.0f);
    EXPECT_EQ(a.GetTransform().Position().x, stood) << "stopped where it stood";
    EXPECT_EQ(Tweens::Kill(Ref<Object>(&a.GetTransform())), 0);
    EXPECT_EQ(Tweens::Kill(Ref<Object>()), 0);

    Tweens::Move(a.GetTransform(), {4.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(Tweens::Kill(Ref<Object>(&a.GetTransform()), true), 1);
    EXPECT_EQ(a.GetTransform().Position().x, 4.0f) << "completed before the kill";
}

TEST_F(TweenTest, CallbacksMayCompleteKillAndCreateTweens) {
    float other = 0.0f;
    Tween victim = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 3.0f, 5.0f);
    Tween finished = FloatTo(1.0f, 5.0f);
    Tween created;
    // The callback runs while the manager is stepping its tweens, so it changes the set being
    // walked: it ends two others and adds one. Because created is declared outside, the test can
    // see that the new tween is still active after the phase, although its duration is 0.
    Tween trigger = FloatTo(2.0f, 0.25f).OnComplete([&] {
        finished.Complete();
        victim.Kill();
        created = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 9.0f, 0.0f);
    });
    Frames(2); // the trigger ends in its second step
    EXPECT_TRUE(trigger.IsComplete());
    EXPECT_TRUE(finished.IsComplete());
    EXPECT_TRUE(victim.IsComplete());
    ASSERT_TRUE(created.IsActive()) << "a tween made during the phase steps in the next one";
    Frames();
    EXPECT_EQ(other, 9.0f);
    EXPECT_TRUE(created.IsComplete());
}

TEST_F(TweenTest, DestroyedTargetOrThrowingSetterKillsTheTweenWithItsKillCallback) {
    GameObject& object = GameObject::Create("Moved");
    int kills = 0;
    Tween move = Tweens::Move(Ref<Transform>(object.GetTransform()), Vector3(5.0f, 0.0f, 0.0f), 1.0f).OnKill([&] { ++kills; });
    Frames();
    DestroyImmediate(Ref<GameObject>(object));
    Frames();
    EXPECT_TRUE(move.IsComplete());
    EXPECT_EQ(kills, 1);

    Tween broken = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 1.0f)
                       .OnKill([&] { ++kills; });
    // The setter already runs at elapsed 0, so one frame is enough to make it throw. The exception
    // ends the tween and goes to the log instead of leaving the frame.
    Frames();
    EXPECT_TRUE(broken.IsComplete());
    EXPECT_EQ(kills, 2);
    EXPECT_TRUE(log->Contains("setter broke"));
}

TEST_F(TweenTest, PathHalfWayAlongTwoEqualSegmentsStandsAtTheMiddlePoint) {
    GameObject& object = GameObject::Create("Walker");
    object.GetTransform().SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    // The path starts at the present position, which makes two segments of length 2. At 0.75 s the
    // walker has covered 3 of 4 units, one unit into the second segment.
    Tweens::Path(Ref<Transform>(object.GetTransform()), {Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 0.0f)}, 1.0f)
        .SetEase(Ease::Linear);
    Frames(3); // 0.5 s
    EXPECT_EQ(object.GetTransform().Position(), Vector3(2.0f, 0.0f, 0.0f));
    Frames(); // 0.75 s
    EXPECT_EQ(object.GetTransform().Position(), Vector3(2.0f, 1.0f, 0.0f));
    Frames();
    EXPECT_EQ(object.GetTransform().Position(), Vector3(2.0f, 2.0f, 0.0f));
}

TEST_F(TweenTest, ShortcutsMoveTheirValueAndRoundIntegers) {
    GameObject& object = GameObject::Create("Shape");
    Transform& t = object.GetTransform();
    Tweens::LocalRotate(Ref<Transform>(t), Vector3(0.0f, 0.0f, 450.0f), 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
    Tweens::Scale(Ref<Transform>(t), Vector3(2.0f, 2.0f, 2.0f), 1.0f).SetEase(Ease::Linear);
    int count = 0;
    std::vector<int> seen;
    // The linear values are 0, 1.75, 3.5, 5.25 and 7, which round to the list below; cutting off
    // the fraction would give 1 and 3 instead of 2 and 4. OnUpdate() comes after the setter, so it
    // sees the new count.
    Tweens::To([&] { return count; }, [&](int v) { count = v; }, 7, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(count); });
    Frames(3);
    EXPECT_NEAR(t.LocalEulerAngles().z, 225.0f, 1e-3f) << "beyond 360: half of 450 degrees";
    EXPECT_EQ(t.LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    Frames(2);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 4, 5, 7})) << "rounded at each step, the end value last";
}

TEST_F(TweenTest, TweensAdvanceAfterUpdateInScaledTime) {
    // At this scale a quarter second frame is worth 0.125 s of tween time; the four steps after
    // the first give 0.5 s and a value of 5.
    runtime.Time().SetTimeScale(0.5f);
    FloatTo(10.0f, 1.0f).SetEase(Ease::Linear);
    Frames(5); // 1 s real, 0.5 s scaled
    EXPECT_EQ(value, 5.0f);
}

} // namespace
} // namespace Engine::Testing
