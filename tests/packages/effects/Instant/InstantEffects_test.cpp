/*
 * Checks the effects that do their work inside PlayAsync and report no duration: setting animator
 * parameters, switching objects on and off, and writing transform values. The tests point effects
 * at a target, run them through PlayInstant and then read the target back. The last one clones an
 * object to see that references between its parts follow into the copy.
 */
#include <gtest/gtest.h>

#include "engine/Media/Animator.h"
#include "engine/Scenes/Ref.h"
#include "packages/effects/Animator/AnimatorParameterEffect.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "packages/effects/SceneObject/ActivationEffect.h"
#include "packages/effects/Transform/PlayableTransformEffect.h"
#include "tests/packages/effects/EffectTest.h"

namespace Effects::Testing {
namespace {

using ::Engine::Ref;
using ::Engine::Vector3;

// Effects are added to host while they act on other objects, so switching or moving a target does
// not touch the effects themselves.
struct InstantEffectsTest : EffectTest {
    ::Engine::GameObject& host = Object("Host");
    ::Engine::Animator& animator = Object("Animated").AddComponent<::Engine::Animator>();
    ::Engine::Transform& target = Object("Target").GetTransform();

    template <typename E>
    E& Add() {
        return host.AddComponent<E>();
    }
    // Plays through PlayAsync, which must finish inside the call.
    void PlayInstant(Effect<>& effect) {
        EXPECT_TRUE(effect.PlayAsync().IsCompletedSuccessfully());
        EXPECT_FALSE(effect.IsPlaying());
        EXPECT_EQ(effect.Duration(), 0.0f);
    }
};

TEST_F(InstantEffectsTest, AnimatorEffectsSetTheirParameterWithTheirDefaults) {
    auto& flag = Add<BoolAnimatorEffect>();
    auto& speed = Add<FloatAnimatorEffect>();
    auto& count = Add<IntegerAnimatorEffect>();
    auto& show = Add<TriggerAnimatorEffect>();
    // The four types share one base that holds the animator reference, so it is set for them in
    // one loop; each is given its own parameter name below.
    for (AnimatorParameterEffect* effect : std::initializer_list<AnimatorParameterEffect*>{&flag, &speed, &count, &show})
        effect->m_animator = Ref<::Engine::Animator>(animator);
    flag.m_parameterName = "Open";
    speed.m_parameterName = "Speed";
    speed.m_value = 2.5f;
    count.m_parameterName = "Count";
    show.m_parameterName = "Show";

    for (Effect<>* effect : std::initializer_list<Effect<>*>{&flag, &speed, &count, &show}) PlayInstant(*effect);
    EXPECT_TRUE(animator.GetBool("Open")) << "the bool effect sets true unless told otherwise";
    EXPECT_EQ(animator.GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator.GetInteger("Count"), 0);
    EXPECT_EQ(flag.ParameterName(), "Open");

    auto& orphan = Add<TriggerAnimatorEffect>();
    PlayInstant(orphan); // no animator: nothing happens, silently
    EXPECT_EQ(log->Count(::Engine::LogLevel::Error), 0u);
}

TEST_F(InstantEffectsTest, ActivationEffectsSwitchTheirTarget) {
    ::Engine::GameObject& panel = Object("Panel");
    auto& hide = Add<DeactivationEffect>();
    auto& show = Add<ActivationEffect>();
    hide.m_target = Ref<::Engine::GameObject>(panel);
    show.m_target = Ref<::Engine::GameObject>(panel);
    // Hiding goes first so that the show effect finds an inactive panel and has something to
    // change.
    PlayInstant(hide);
    EXPECT_FALSE(panel.ActiveSelf());
    PlayInstant(show);
    EXPECT_TRUE(panel.ActiveSelf());
}

TEST_F(InstantEffectsTest, ActivationWithoutTargetLogsAtAwakeAndDoesNothing) {
    ::Engine::GameObject& later = Object("Later");
    // The object is inactive while the component is added, so Awake runs at SetActive(true) with
    // m_target still empty.
    later.SetActive(false);
    auto& show = later.AddComponent<ActivationEffect>();
    later.SetActive(true);
    EXPECT_TRUE(log->Contains("m_target is NULL!"));
    PlayInstant(show);
}

TEST_F(InstantEffectsTest, TransformEffectsSetTheirValue) {
    auto& local = Add<SetLocalPositionEffect>();
    auto& scale = Add<SetLocalScaleEffect>();
    auto& turn = Add<SetLocalRotationEffect>();
    auto& world = Add<SetPositionEffect>();
    for (PlayableTransformEffect* effect : std::initializer_list<PlayableTransformEffect*>{&local, &scale, &turn, &world})
        effect->m_target = Ref<::Engine::Transform>(target);
    // Starts away from one, so that the untouched default of the scale effect makes a visible
    // change.
    target.SetLocalScale(Vector3(3.0f, 3.0f, 3.0f));
    local.m_value = Vector3(1.0f, 2.0f, 3.0f);
    turn.m_euler = Vector3(0.0f, 90.0f, 0.0f);

    PlayInstant(local);
    EXPECT_EQ(target.LocalPosition(), Vector3(1.0f, 2.0f, 3.0f));
    PlayInstant(scale);
    EXPECT_EQ(target.LocalScale(), Vector3(1.0f, 1.0f, 1.0f)) << "the scale effect's default is one";
    PlayInstant(turn);
    // Compared with a tolerance because the angle goes through a rotation and back.
    EXPECT_NEAR(target.LocalEulerAngles().y, 90.0f, 1e-3f);

    ::Engine::GameObject& parent = Object("Parent");
    parent.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    target.SetParent(&parent.GetTransform());
    // Under a parent at x = 10 a world position of 4 means a local x of -6. An effect that wrote 4
    // as the local position would end up at 14.
    world.m_value = Vector3(4.0f, 0.0f, 0.0f);
    PlayInstant(world);
    EXPECT_EQ(target.Position(), Vector3(4.0f, 0.0f, 0.0f));
    EXPECT_EQ(world.Target(), Ref<::Engine::Transform>(target));
}

TEST_F(InstantEffectsTest, ClonesKeepSettingsAndPointIntoTheirCopy) {
    ::Engine::GameObject& prefab = Object("Prefab");
    ::Engine::GameObject& child = Object("Child");
    child.GetTransform().SetParent(&prefab.GetTransform());
    auto& hide = prefab.AddComponent<DeactivationEffect>();
    // This reference and the sequence's reference to its sibling component both stay inside the
    // prefab's hierarchy, so a copy has its own counterpart for each.
    hide.m_target = Ref<::Engine::GameObject>(child);
    auto& sequence = prefab.AddComponent<SequenceEffect>();
    sequence.Add(Ref<Effect<>>(hide));

    ::Engine::GameObject& copy = ::Engine::GameObject::Instantiate(prefab);
    auto copySequence = copy.GetComponent<SequenceEffect>();
    ASSERT_TRUE(copySequence);
    ASSERT_EQ(copySequence->m_effects.size(), 1u);
    EXPECT_EQ(copySequence->m_effects[0], Ref<Effect<>>(copy.GetComponent<DeactivationEffect>()));
    copySequence->PlayAsync().Forget();
    // Had the copied effect kept its reference to the prefab's child, that child would be switched
    // off and the copy's left on.
    EXPECT_TRUE(child.ActiveSelf()) << "the copy switches its own child";
    EXPECT_FALSE(copy.GetTransform().GetChild(0).GetGameObject().ActiveSelf());
}

} // namespace
} // namespace Effects::Testing
