/*
 * Checks that a play lasts for one pass of the skeleton animation it starts, even when that
 * animation loops. The fixture gives a skeleton two animations whose lengths are whole numbers of
 * frames, and the tests step to either side of those ends. Replacing the animation or having no
 * skeleton completes a play as well. A separate test covers the effect that assigns a material to
 * a renderer.
 */
#include "game/Sources/Runtime/_FuturePackages/Effects/PlaySkeletonAnimationEffect.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Render/SpriteRenderer.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MaterialChangeEffect.h"
#include "tests/packages/effects/EffectTest.h"

namespace Effects::Testing {
namespace {

struct PlaySkeletonAnimationTest : EffectTest {
    // Must be declared before `skeleton`, which is created with it.
    std::shared_ptr<::Engine::SkeletonData> data = [] {
        auto d = std::make_shared<::Engine::SkeletonData>();
        d->animationDurations["win"] = 0.5f;   // 32 frames of 1/64 s
        d->animationDurations["dance"] = 0.25f; // 16 frames
        return d;
    }();
    ::Engine::SkeletonAnimation& skeleton = Object("Chicken").AddComponent<::Engine::SkeletonAnimation>(data);
    PlaySkeletonAnimationEffect& effect = Object("Play").AddComponent<PlaySkeletonAnimationEffect>();

    PlaySkeletonAnimationTest() { effect.m_skeletonAnimation = ::Engine::Ref<::Engine::SkeletonAnimation>(skeleton); }
};

TEST_F(PlaySkeletonAnimationTest, CompletesAtTheFirstEndOfALoopingAnimation) {
    effect.m_animationName = "win";
    effect.m_setLoop = true;
    ::Engine::Task<> task = effect.PlayAsync();
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(skeleton.AnimationState().Calls().back(), "SetAnimation 0 win loop");
    // 30 frames stay below the 32 of "win" and the next 4 pass them, so no check depends on the
    // exact frame.
    Step(30);
    EXPECT_FALSE(task.IsCompleted());
    Step(4);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(effect.IsPlaying());
    // 74 frames in all hold two full passes of 32, hence at least 2 completions.
    Step(40); // further loops leave it alone
    EXPECT_GE(skeleton.AnimationState().GetCurrent(0)->Completions(), 2);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(PlaySkeletonAnimationTest, ASecondPlayCompletesThePendingOne) {
    effect.m_animationName = "win";
    ::Engine::Task<> first = effect.PlayAsync();
    effect.m_animationName = "dance";
    ::Engine::Task<> second = effect.PlayAsync();
    EXPECT_TRUE(first.IsCompletedSuccessfully()) << "its animation was replaced";
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_TRUE(effect.IsPlaying());
    // Enough for the 16 frames of "dance" but not for the 32 of "win", so the second play must be
    // waiting for its own animation.
    Step(20);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(PlaySkeletonAnimationTest, WithoutASkeletonItCompletesAtOnce) {
    effect.m_skeletonAnimation = nullptr;
    EXPECT_TRUE(effect.PlayAsync().IsCompletedSuccessfully());
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(EffectTest, MaterialChangeEffectAssignsItsMaterial) {
    auto& renderer = Object("Cell").AddComponent<::Engine::SpriteRenderer>();
    auto& effect = Object("Swap").AddComponent<MaterialChangeEffect>();
    effect.m_renderer = ::Engine::Ref<::Engine::Renderer>(&renderer);
    effect.m_material = std::make_shared<::Engine::Material>(nullptr, "Highlight");
    EXPECT_TRUE(effect.PlayAsync().IsCompletedSuccessfully());
    EXPECT_EQ(renderer.SharedMaterial(), effect.m_material);
}

} // namespace
} // namespace Effects::Testing
