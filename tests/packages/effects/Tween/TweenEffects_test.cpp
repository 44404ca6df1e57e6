/*
 * Checks the effects that run on tweens, and also SetLayerEffect and a sequence driven from a
 * behavior tree. A play applies the From value at once, hands a tween to the TweenManager and
 * completes its task when that tween ends, is completed or is killed. The first Step() after a
 * play starts the tween without moving it on, so the step counts are one higher than the time
 * suggests: 17 steps give 16 / 64 = 0.25 s. Effects sit on one object and change another, which
 * lets the tests destroy either side alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Render/LayerMask.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tween/TweenManager.h"
#include "engine/Ui/CanvasGroup.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "packages/effects/Nodes/EffectExtensions.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"
#include "packages/effects/Tween/ColorTweenEffect.h"
#include "packages/effects/Tween/SetLayerEffect.h"
#include "packages/effects/Tween/TransformationTweenEffect.h"
#include "packages/effects/Wait/WaitEffect.h"
#include "tests/packages/effects/EffectTest.h"

namespace Effects::Testing {
namespace {

using ::Engine::Ref;
using ::Engine::Vector3;
using namespace ::Effects::Tween;

struct TweenEffectsTest : EffectTest {
    ::Engine::GameObject& host = Object("Mover");
    ::Engine::Transform& target = Object("Target").GetTransform();

    // Adds a new effect to the shared host at every call. The effect has a linear course unless a
    // test changes its ease, which the halfway values below rely on.
    MoveToPositionEffect& Mover(Vector3 from, Vector3 to, float duration = 1.0f) {
        auto& effect = host.AddComponent<MoveToPositionEffect>();
        effect.m_target = Ref<::Engine::Transform>(target);
        effect.SetFrom(from).SetTo(to);
        effect.SetDuration(duration);
        return effect;
    }
};

TEST_F(TweenEffectsTest, PlayMovesFromFromToToAndFinishesAtTheEnd) {
    MoveToPositionEffect& move = Mover(Vector3(0, 0, 0), Vector3(4, 0, 0), 0.5f);
    ::Engine::Task<> play = move.PlayAsync();
    EXPECT_TRUE(move.IsPlaying());
    // From is applied by PlayAsync() itself, before a frame has run.
    EXPECT_EQ(target.LocalPosition(), Vector3(0, 0, 0));
    Step(17); // 0.25 s after the first step
    EXPECT_EQ(target.LocalPosition(), Vector3(2, 0, 0));
    // 33 steps in all: one that starts the tween and 32 / 64 = 0.5 s, the full duration.
    Step(16);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_EQ(target.LocalPosition(), Vector3(4, 0, 0));
}

TEST_F(TweenEffectsTest, SecondPlayIsRefusedWhileTheTweenRuns) {
    MoveToPositionEffect& move = Mover(Vector3(0, 0, 0), Vector3(4, 0, 0));
    ::Engine::Task<> first = move.PlayAsync();
    // The refused call gets a finished task, not the running one, so awaiting it says nothing
    // about the tween.
    EXPECT_TRUE(move.PlayAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(log->Contains("Tween effect is playing now! You must complete it before starting new."));
    EXPECT_FALSE(first.IsCompleted());
}

TEST_F(TweenEffectsTest, CompleteOnAFiniteTweenJumpsToTheEndOnAnEndlessOneKillsIt) {
    MoveToPositionEffect& move = Mover(Vector3(0, 0, 0), Vector3(4, 0, 0));
    ::Engine::Task<> play = move.PlayAsync();
    Step(10);
    // Ten steps are about 0.14 s of a 1 s move, so reaching x = 4 comes from the jump and not from
    // time.
    move.Complete();
    EXPECT_EQ(target.LocalPosition(), Vector3(4, 0, 0));
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(::Engine::TweenManager::Current().ActiveCount(), 0u);

    // -1 loops mean no end. Such a tween has no final value to jump to, so Complete() kills it and
    // the task still ends successfully.
    move.SetIsLooped(true).SetLoops(-1);
    ::Engine::Task<> endless = move.PlayAsync();
    // About 3.1 s, three times the 1 s duration: a finite tween would be over by now.
    Step(200);
    EXPECT_TRUE(move.IsPlaying());
    move.Complete();
    EXPECT_TRUE(endless.IsCompletedSuccessfully());
    EXPECT_FALSE(move.IsPlaying());
    // A killed tween must leave the manager as well, or it would go on writing to the target.
    EXPECT_EQ(::Engine::TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenEffectsTest, DelayShowsTheStartValueAtThePlayAndMovesLater) {
    MoveToPositionEffect& move = Mover(Vector3(1, 0, 0), Vector3(3, 0, 0));
    // A position far from From and To shows that the play moves the target to From at once,
    // although the delay has yet to pass.
    target.SetLocalPosition(Vector3(9, 9, 9));
    move.SetDelay(0.5f);
    move.PlayAsync().Forget();
    EXPECT_EQ(target.LocalPosition(), Vector3(1, 0, 0));
    Step(33); // the first step, then 0.5 s
    EXPECT_EQ(target.LocalPosition(), Vector3(1, 0, 0));
    // Another 0.5 s is half of the 1 s move: 1 + (3 - 1) * 0.5 = 2.
    Step(32);
    EXPECT_EQ(target.LocalPosition(), Vector3(2, 0, 0));
}

TEST_F(TweenEffectsTest, DurationZeroEndsAtTheFirstUpdate) {
    MoveToPositionEffect& move = Mover(Vector3(0, 0, 0), Vector3(5, 0, 0), 0.0f);
    ::Engine::Task<> play = move.PlayAsync();
    // Even a tween of no length needs an update to finish, so a caller must not expect a completed
    // task from PlayAsync().
    EXPECT_FALSE(play.IsCompleted());
    Step();
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(target.LocalPosition(), Vector3(5, 0, 0));
}

TEST_F(TweenEffectsTest, OnlyTheEaseTypeSelectsWhichEaseApplies) {
    MoveToPositionEffect& move = Mover(Vector3(0, 0, 0), Vector3(4, 0, 0));
    move.m_easeType = BaseTweenEffect::EaseTypes::Curve; // the default curve is a straight line
    move.SetEase(::Engine::Ease::InQuad);
    EXPECT_EQ(move.EaseEnum(), ::Engine::Ease::InQuad);
    move.PlayAsync().Forget();
    Step(33);
    // At half time a straight line gives 4 * 0.5 = 2, whereas InQuad would give 4 * 0.25 = 1.
    EXPECT_NEAR(target.LocalPosition().x, 2.0f, 1e-4f) << "the named ease is stored, not used";
}

TEST_F(TweenEffectsTest, SetCurrentAsFromCopiesLocalValuesOrLogsWithoutTarget) {
    ::Engine::GameObject& parent = Object("Parent");
    parent.GetTransform().SetPosition(Vector3(10, 0, 0));
    target.SetParent(&parent.GetTransform());
    target.SetLocalPosition(Vector3(1, 2, 3));
    MoveToPositionEffect& move = Mover(Vector3(), Vector3());
    // In world space the target stands at (11, 2, 3). The copied value is the local (1, 2, 3) even
    // though the effect is set to non-local.
    move.SetIsLocal(false);
    move.SetCurrentAsFrom();
    EXPECT_EQ(move.From, Vector3(1, 2, 3));

    auto& rotate = host.AddComponent<RotationEffect>();
    rotate.m_target = Ref<::Engine::Transform>(target);
    // An angle of -90 comes back as 270, so a rotation filled this way may turn the long way round
    // compared with the angle typed in.
    target.SetLocalEulerAngles(Vector3(0, -90, 0));
    rotate.SetCurrentAsTo();
    EXPECT_NEAR(rotate.To.y, 270.0f, 1e-3f) << "each angle in 0..360";

    // This effect gets no m_target, so SetCurrentAsFrom() has nothing to read and logs a message.
    auto& orphan = host.AddComponent<ScaleEffect>();
    EXPECT_TRUE(log->Contains("Invalid target on Tween Effect"));
    orphan.SetCurrentAsFrom();
    EXPECT_TRUE(log->Contains("Invalid target value."));
}

TEST_F(TweenEffectsTest, SpiralPointsFollowTheirFormula) {
    const Vector3 from(0, 0, 0), to(0, 0, 10);
    // 50 is the number of points and 0.25 their distance from the straight line between From and
    // To.
    const auto points = SpiralMoveToPositionEffect::Points(from, to, 1, 50, 0.25f);
    ASSERT_EQ(points.size(), 50u);
    // dir = +z, u = dir x (-1, 0, 0) = (0, -1, 0), v = dir x u = (1, 0, 0)
    EXPECT_NEAR(Vector3::Distance(points.front(), Vector3(0.25f, 0, 0)), 0.0f, 1e-5f) << "0.25 from From along v";
    // The path ends 0.25 beside To and not on it, on the same side as it began beside From.
    EXPECT_NEAR(Vector3::Distance(points.back(), Vector3(0.25f, 0, 10)), 0.0f, 1e-4f);
    // With no direction both cross products are zero, so the offset vanishes and the points equal
    // From exactly, with no NaN from a division by zero length.
    for (const Vector3& point : SpiralMoveToPositionEffect::Points(from, from, 1, 50, 0.25f))
        EXPECT_EQ(point, from) << "From equal to To: every direction is zero";
}

// Spirals of fewer than two points used to divide by zero or give an empty path; fly and
// target moves without their transforms were undefined.
TEST_F(TweenEffectsTest, PlaysThatCannotMakeATweenEndAtOnceWithTheWarning) {
    auto& spiral = host.AddComponent<SpiralMoveToPositionEffect>();
    spiral.m_target = Ref<::Engine::Transform>(target);
    // It gets the object to move but no target to move towards, which leaves it without a tween to
    // make.
    auto& towards = host.AddComponent<MoveToTargetEffect>();
    towards.m_object = Ref<::Engine::Transform>(target);
    // A path needs at least two points. These counts cover one too few, none and a negative
    // number.
    for (int points : {1, 0, -3}) {
        spiral.m_pointCount = points;
        // Cleared in each pass, so the warning found below belongs to this point count.
        log->Clear();
        EXPECT_TRUE(spiral.PlayAsync().IsCompletedSuccessfully()) << points;
        EXPECT_FALSE(spiral.IsPlaying());
        EXPECT_TRUE(log->Contains("BaseTweenEffect: Failed to create a tweener!"));
        // A NaN or infinite position written to the transform would show up here.
        EXPECT_TRUE(std::isfinite(target.Position().x));
    }
    log->Clear();
    EXPECT_TRUE(towards.PlayAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(log->Contains("BaseTweenEffect: Failed to create a tweener!"));
}

// Destroying an effect kills every tween of its object without callbacks: plays used to stay
// pending for good, also a sibling effect's; so did a play whose target was destroyed.
TEST_F(TweenEffectsTest, DestroyedEffectOrTargetFinishesEveryPendingPlay) {
    MoveToPositionEffect& move = Mover(Vector3(0, 0, 0), Vector3(4, 0, 0));
    // A sibling on the same host: destroying move also kills the tween of this effect, because the
    // kill goes by object.
    auto& scale = host.AddComponent<ScaleEffect>();
    scale.m_target = Ref<::Engine::Transform>(target);
    scale.To = Vector3(2, 2, 2);
    ::Engine::Task<> moving = move.PlayAsync();
    ::Engine::Task<> scaling = scale.PlayAsync();
    Step(3);
    ::Engine::DestroyImmediate(Ref<MoveToPositionEffect>(move));
    // Both tasks end within DestroyImmediate(), with no step between. They end successfully, so
    // code awaiting them goes on as after a normal end.
    EXPECT_TRUE(moving.IsCompletedSuccessfully());
    EXPECT_TRUE(scaling.IsCompletedSuccessfully());
    EXPECT_FALSE(scale.IsPlaying());

    ::Engine::GameObject& doomed = Object("Doomed");
    auto& fade = host.AddComponent<CanvasGroupFadeEffect>();
    // The effect stays on the living host and just its target is on the doomed object.
    fade.m_canvasGroup = Ref<::Engine::CanvasGroup>(doomed.AddComponent<::Engine::CanvasGroup>());
    ::Engine::Task<> fading = fade.PlayAsync();
    Step(2);
    ::Engine::DestroyImmediate(Ref<::Engine::GameObject>(doomed));
    // Unlike a destroyed effect, a destroyed target is given one more update before the play is
    // expected to end.
    Step();
    EXPECT_TRUE(fading.IsCompletedSuccessfully());
    EXPECT_FALSE(fade.IsPlaying());
}

// An object that never became active is destroyed without OnDestroy: its effect's play
// still ends (it used to wait for good, and the waiting task leaked at exit).
TEST_F(TweenEffectsTest, APlayOnAnObjectNeverActiveEndsWhenTheObjectIsDestroyed) {
    ::Engine::GameObject& idle = Object("NeverActive");
    // Deactivated before the effect is added, so the effect's object is not active at any time in
    // its life.
    idle.SetActive(false);
    auto& spin = idle.AddComponent<MoveToPositionEffect>();
    spin.m_target = Ref<::Engine::Transform>(target);
    spin.SetFrom(Vector3(0, 0, 0)).SetTo(Vector3(4, 0, 0));
    spin.SetDuration(1.0f);
    // Endless, so the play cannot end by itself and the destruction below must be what completes
    // it.
    spin.SetIsLooped(true).SetLoops(-1);
    ::Engine::Task<> play = spin.PlayAsync();
    Step(2);
    ASSERT_FALSE(play.IsCompleted());
    ::Engine::DestroyImmediate(Ref<::Engine::GameObject>(idle));
    EXPECT_TRUE(play.IsCompletedSuccessfully());
}

TEST_F(TweenEffectsTest, ColourAndFadeEffectsSetTheStartAndReachTheEnd) {
    auto& group = Object("Group").AddComponent<::Engine::CanvasGroup>();
    auto& fade = host.AddComponent<CanvasGroupFadeEffect>();
    fade.m_canvasGroup = Ref<::Engine::CanvasGroup>(group);
    fade.SetDuration(0.25f);
    auto& image = Object("Image").AddComponent<::Engine::Image>();
    auto& tint = host.AddComponent<ImageColorEffect>();
    tint.m_image = Ref<::Engine::Image>(image);
    tint.SetDuration(0.25f);
    fade.PlayAsync().Forget();
    tint.PlayAsync().Forget();
    // The test sets neither start nor end values: alpha 0 to 1 and white to half grey are the
    // defaults of the two effects.
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(image.GetColor(), ::Engine::Color(1, 1, 1, 1));
    // One starting step and 16 / 64 = 0.25 s, the full duration of both.
    Step(17);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(image.GetColor(), ::Engine::Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(TweenEffectsTest, SetLayerMovesTheTargetAndOptionallyItsDescendants) {
    ::Engine::LayerMask::SetLayerName(9, "Flying");
    ::Engine::GameObject& root = Object("Root");
    ::Engine::GameObject& child = Object("Child");
    ::Engine::GameObject& grandchild = Object("Grandchild");
    child.GetTransform().SetParent(&root.GetTransform());
    grandchild.GetTransform().SetParent(&child.GetTransform());
    auto& layer = host.AddComponent<SetLayerEffect>();
    layer.m_target = Ref<::Engine::GameObject>(root);
    layer.m_layer = "Flying";
    // Setting a layer takes no time, so the task is complete on return and no step is needed.
    EXPECT_TRUE(layer.PlayAsync().IsCompletedSuccessfully());
    EXPECT_EQ(root.Layer(), 9);
    EXPECT_EQ(child.Layer(), 0);
    layer.m_withChildren = true;
    layer.PlayAsync().Forget();
    // The grandchild is checked because it shows that the change goes down the whole hierarchy and
    // not just to direct children.
    EXPECT_EQ(grandchild.Layer(), 9);
    layer.m_layer = "No such layer";
    layer.PlayAsync().Forget();
    // The name is looked up before a layer is written, so a typing error leaves the objects as
    // they were.
    EXPECT_EQ(root.Layer(), 9) << "an unknown name changes nothing";
}

// A tree waits for a sequence of a fade, a delayed move and a wait: 0.5 + (0.25 + 0.5) + 0.25 s.
TEST_F(TweenEffectsTest, TreeWaitsForASequenceOfTweensAndAWait) {
    auto& group = Object("Group").AddComponent<::Engine::CanvasGroup>();
    auto& fade = Object("Fade").AddComponent<CanvasGroupFadeEffect>();
    fade.m_canvasGroup = Ref<::Engine::CanvasGroup>(group);
    fade.SetDuration(0.5f);
    MoveToPositionEffect& move = Mover(Vector3(0, 0, 0), Vector3(3, 0, 0), 0.5f);
    move.SetDelay(0.25f);
    auto& wait = Object("Wait").AddComponent<WaitEffect>();
    // A wait takes its length in milliseconds, the tweens above take seconds: 250 here is 0.25 s.
    wait.SetDuration(250.0f);
    auto& sequence = Object("Sequence").AddComponent<SequenceEffect>();
    sequence.Add(Ref<Effect<>>(fade)).Add(Ref<Effect<>>(move)).Add(Ref<Effect<>>(wait));

    ::BehaviorTree::NodePtr node =
        ::BehaviorTree::Engine::Effects::EffectExtensions::PlayAsyncAsNode(Ref<IAsyncPlayableEffect<>>(sequence));
    node->OnStart();
    // Rounded up from a sixtieth of a second, so that 90 frames make 1.50000003 s and just reach
    // the 1.5 s. Rounded down, they would fall short.
    constexpr std::chrono::nanoseconds frame{16'666'667};
    int frames = 0;
    // The node is ticked before the frame is stepped, as a tree would do. The cap of 200 ends the
    // loop if the node stays Running, and the upper bound below then fails.
    while (node->Execute() == ::BehaviorTree::NodeStatus::Running && frames < 200) {
        driver.Step(1, frame);
        ++frames;
    }
    // Fewer than 90 frames would mean that an entry was cut short or that two entries overlapped.
    EXPECT_GE(frames, 90);
    EXPECT_LE(frames, 93) << "Success at 1.5 s or within three frames after";
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(target.LocalPosition(), Vector3(3, 0, 0));
}

} // namespace
} // namespace Effects::Testing
