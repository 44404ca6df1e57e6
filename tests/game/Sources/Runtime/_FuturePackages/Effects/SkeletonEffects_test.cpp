/*
 * Checks effects that change a skeleton's animation or skin and finish within the call. The
 * animation test runs one template over the scene skeleton and the UI skeleton, while the skin
 * tests work on the UI one. The skeleton side keeps lists of the calls made on it, so the tests
 * can compare which calls arrived and in what order. With its component missing, an animation
 * effect stays silent, whereas the skin effect logs a message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Media/SkeletonAnimation.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/ChangeSkeletonAnimationEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/ChangeSkeletonGraphicSkinEffect.h"
#include "tests/packages/effects/EffectTest.h"

namespace Effects::Testing {
namespace {

using ::Engine::Ref;
using Lines = std::vector<std::string>;

struct SkeletonEffectsTest : EffectTest {
    // Left as constructed; the skin tests need it only to create the graphic.
    std::shared_ptr<::Engine::SkeletonData> data = std::make_shared<::Engine::SkeletonData>();
};

// `TSkeleton` must match the type that the effect's `m_skeletonAnimation` refers to. `name` goes
// into the messages to tell which pair failed.
template <typename TEffect, typename TSkeleton>
void ExpectTrackZeroSwitch(EffectTest& test, const char* name) {
    auto& skeleton = test.Object("Mascot").AddComponent<TSkeleton>();
    auto& effect = test.Object("Switch").template AddComponent<TEffect>();
    effect.m_skeletonAnimation = Ref<TSkeleton>(skeleton);
    effect.m_animationName = "idle";
    effect.m_setLoop = true;
    EXPECT_TRUE(effect.PlayAsync().IsCompletedSuccessfully()) << name;
    effect.m_animationName = "win";
    effect.m_setLoop = false;
    effect.Play();
    // One call per play, both on track 0, so the second play replaces the first animation and
    // queues nothing behind it.
    EXPECT_EQ(skeleton.AnimationState().Calls(), (Lines{"SetAnimation 0 idle loop", "SetAnimation 0 win once"})) << name;
    // Stops here on null, because the next check dereferences the track entry.
    ASSERT_TRUE(skeleton.AnimationState().GetCurrent(0)) << name;
    EXPECT_EQ(skeleton.AnimationState().GetCurrent(0)->Animation(), "win") << name;
    EXPECT_FALSE(effect.IsPlaying()) << name;

    effect.m_skeletonAnimation = nullptr;
    test.log->Clear();
    EXPECT_TRUE(effect.PlayAsync().IsCompletedSuccessfully()) << name;
    // Counts entries of whatever kind, so even a warning would fail.
    EXPECT_EQ(test.log->Entries().size(), 0u) << name << ": without the component nothing happens";
}

TEST_F(SkeletonEffectsTest, AnimationEffectsSetTrackZeroWithTheLoopFlag) {
    ExpectTrackZeroSwitch<ChangeSkeletonAnimationEffect, ::Engine::SkeletonAnimation>(*this, "scene skeleton");
    ExpectTrackZeroSwitch<ChangeSkeletonGraphicAnimationEffect, ::Engine::SkeletonGraphic>(*this, "UI skeleton");
}

TEST_F(SkeletonEffectsTest, SkinEffectSetsTheSkinResetsThePoseAndRebuildsTheMesh) {
    auto& graphic = Object("Mascot").AddComponent<::Engine::SkeletonGraphic>(data);
    auto& skin = Object("Skin").AddComponent<ChangeSkeletonGraphicSkinEffect>();
    skin.m_skeletonGraphic = Ref<::Engine::SkeletonGraphic>(graphic);
    skin.m_skinName = "gold";
    EXPECT_TRUE(skin.PlayAsync().IsCompletedSuccessfully());
    // The order is part of the check: the pose is reset after the skin is set.
    EXPECT_EQ(graphic.Skeleton().Calls(), (Lines{"SetSkin gold", "SetToSetupPose"}));
    EXPECT_EQ(graphic.Skeleton().Skin(), "gold");
    EXPECT_EQ(graphic.MeshUpdates(), 1);
}

TEST_F(SkeletonEffectsTest, SkinEffectWithoutGraphicOrNameLogsAndChangesNothing) {
    auto& graphic = Object("Mascot").AddComponent<::Engine::SkeletonGraphic>(data);
    struct Case {
        bool withGraphic;
        const char* skinName;
    };
    for (const Case& c : {Case{false, "gold"}, Case{true, ""}, Case{false, ""}}) {
        // A new effect per row, so that a graphic linked in one row is not carried into the next.
        auto& skin = Object("Skin").AddComponent<ChangeSkeletonGraphicSkinEffect>();
        if (c.withGraphic) skin.m_skeletonGraphic = Ref<::Engine::SkeletonGraphic>(graphic);
        skin.m_skinName = c.skinName;
        // Otherwise the message of the row before would satisfy the check.
        log->Clear();
        EXPECT_TRUE(skin.PlayAsync().IsCompletedSuccessfully());
        EXPECT_TRUE(log->Contains("Fail to play ChangeSkeletonGraphicSkinEffect. Skeleton Graphic or Skin name is empty."))
            << c.withGraphic << " '" << c.skinName << "'";
    }
    // The rows share one graphic, which is checked once at the end, so a change made by any of
    // them shows.
    EXPECT_EQ(graphic.Skeleton().Skin(), "default");
    EXPECT_TRUE(graphic.Skeleton().Calls().empty());
    EXPECT_EQ(graphic.MeshUpdates(), 0);
}

} // namespace
} // namespace Effects::Testing
