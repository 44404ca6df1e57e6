/*
 * Plays the two fly effects step by step and checks where the moved transform stands at the start,
 * half-way and at the end. The fixture owns the markers and the moved object, and Fly attaches a
 * configured effect to them. A test places the markers, calls PlayAsync, advances with Step and
 * reads the world position. The curve is also checked without playing, through the static Points
 * function.
 */
#include <gtest/gtest.h>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetWithOffsetEffect.h"
#include "tests/packages/effects/EffectTest.h"

namespace Internal::Effects {
namespace {

using ::Engine::Ref;
using ::Engine::Transform;
using ::Engine::Vector3;

// Markers under a moved parent, so that world and local positions differ.
struct FlyEffectsTest : ::Effects::Testing::EffectTest {
    // The body runs after the member initialisers, so the references declared below are already
    // bound here.
    FlyEffectsTest() {
        markers.SetPosition(Vector3(0, 0, 0));
        from.SetParent(&markers);
        to.SetParent(&markers);
        object.SetParent(&carrier);
        // Gives the moved object a shifted parent too. A world target of (11, 0, 0) written as a
        // local position would land at (4, 3, 0) and fail the checks.
        carrier.SetPosition(Vector3(-7, 3, 0));
    }
    Transform& markers = Object("Markers").GetTransform();
    Transform& from = Object("From").GetTransform();
    Transform& to = Object("To").GetTransform();
    Transform& carrier = Object("Carrier").GetTransform();
    Transform& object = Object("Chip").GetTransform();

    template <typename TEffect>
    TEffect& Fly(float duration = 1.0f) {
        // Each call makes a new object with its own effect, but all of them move the same
        // transform between the same two markers.
        auto& effect = Object("Fly").AddComponent<TEffect>();
        effect.m_object = Ref<Transform>(object);
        effect.m_fromTarget = Ref<Transform>(from);
        effect.m_toTarget = Ref<Transform>(to);
        effect.SetDuration(duration);
        return effect;
    }
};

// Used where float rounding rules out exact equality.
float Gap(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }

TEST_F(FlyEffectsTest, StraightFlyStartsAtTheFromMarkerAndEndsWhereTheToMarkerWasAtThePlay) {
    // The parent's shift adds to the local positions: from stands at (11, 0, 0) and to at (11, 8,
    // 0) in the world.
    markers.SetPosition(Vector3(10, 0, 0));
    from.SetLocalPosition(Vector3(1, 0, 0));
    to.SetLocalPosition(Vector3(1, 8, 0));
    auto& fly = Fly<MoveFromTargetToTargetEffect>();
    ::Engine::Task<> play = fly.PlayAsync();
    EXPECT_EQ(object.Position(), Vector3(11, 0, 0)) << "world positions, set at the play";
    // Moves the marker after the start; an effect that followed it would miss the end point
    // checked below.
    to.SetLocalPosition(Vector3(50, 50, 0));
    // After 33 steps the object is expected half-way, at y 4 between 0 and 8; 32 more must finish
    // the play.
    Step(33);
    EXPECT_LT(Gap(object.Position(), Vector3(11, 4, 0)), 1e-4f);
    Step(32);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(object.Position(), Vector3(11, 8, 0)) << "the end is taken when the play starts";
}

TEST_F(FlyEffectsTest, CurveHasResolutionPointsFromOneStepAlongToTheEnd) {
    const Vector3 start(0, 0, 0), end(0, 10, 0);
    // The control point is the middle of the line plus the offset: (0, 5, 0) + (2, 0, 0). Point i
    // lies at t = (i + 1) / 20, so the start itself is not in the list.
    const auto points = MoveFromTargetToTargetWithOffsetEffect::Points(start, end, Vector3(2, 0, 0), 20);
    ASSERT_EQ(points.size(), 20u);
    // t = 0.05 with the control point (2, 5, 0): 2 * 0.95 * 0.05 * (2, 5, 0) + 0.05^2 * (0, 10, 0)
    EXPECT_LT(Gap(points.front(), Vector3(0.19f, 0.5f, 0)), 1e-5f);
    // 0.5 * (2, 5, 0) + 0.25 * (0, 10, 0) = (1, 5, 0): the curve reaches half of the sideways
    // offset.
    EXPECT_LT(Gap(points[9], Vector3(1, 5, 0)), 1e-5f) << "t = 0.5";
    EXPECT_EQ(points.back(), end);
    // Resolution 0 gives an empty list, not an error.
    EXPECT_TRUE(MoveFromTargetToTargetWithOffsetEffect::Points(start, end, Vector3(2, 0, 0), 0).empty());
}

// One effect played again and again: each play bends by its own multiplier; the configured
// offset stays as it was. Half-way along the symmetric curve the chip stands on its middle.
TEST_F(FlyEffectsTest, EachPlayBendsToTheSideOfItsMultiplierAndKeepsTheOffset) {
    to.SetPosition(Vector3(0, 10, 0));
    auto& fly = Fly<MoveFromTargetToTargetWithOffsetEffect>();
    fly.m_offset = Vector3(2, 0, 0);
    struct Case {
        int multiplier;
        float middleX;
    };
    // The expected x is half of offset times multiplier: 2 * -1 / 2 = -1. Repeating -1 after the
    // other values shows that multipliers do not build up from play to play.
    for (const Case& c : {Case{-1, -1.0f}, Case{1, 1.0f}, Case{0, 0.0f}, Case{-1, -1.0f}}) {
        fly.SetPathXOffset(c.multiplier);
        ::Engine::Task<> play = fly.PlayAsync();
        // From the second round on, the object still stands at the previous end, so this proves
        // that a play puts it back at the start.
        EXPECT_EQ(object.Position(), Vector3(0, 0, 0)) << c.multiplier;
        Step(33);
        EXPECT_NEAR(object.Position().x, c.middleX, 1e-4f) << c.multiplier;
        EXPECT_NEAR(object.Position().y, 5.0f, 1e-4f) << c.multiplier;
        Step(32);
        EXPECT_TRUE(play.IsCompletedSuccessfully()) << c.multiplier;
        EXPECT_LT(Gap(object.Position(), Vector3(0, 10, 0)), 1e-5f) << c.multiplier;
        EXPECT_EQ(fly.m_offset, Vector3(2, 0, 0)) << c.multiplier;
    }
}

TEST_F(FlyEffectsTest, MarkersAtOnePlaceWithoutSidewaysOffsetKeepEveryPointThere) {
    const Vector3 place(3, -4, 5);
    from.SetPosition(place);
    to.SetPosition(place);
    for (const Vector3& point : MoveFromTargetToTargetWithOffsetEffect::Points(place, place, Vector3(0, 0, 0), 20))
        EXPECT_LT(Gap(point, place), 1e-5f);
    auto& fly = Fly<MoveFromTargetToTargetWithOffsetEffect>();
    fly.m_offset = Vector3(2, 0, 0);
    // Multiplier 0 cancels the sideways offset of 2, so the control point falls on the markers and
    // the path has no length.
    fly.SetPathXOffset(0);
    ::Engine::Task<> play = fly.PlayAsync();
    // Runs past the 65 steps that the other plays of this duration take, so the position is also
    // checked after the end.
    for (int frame = 0; frame < 70; ++frame) {
        Step();
        ASSERT_LT(Gap(object.Position(), place), 1e-5f) << frame;
    }
    EXPECT_TRUE(play.IsCompletedSuccessfully());
}

// A resolution below 1 gave an empty path: the play now makes no tween and ends at once.
TEST_F(FlyEffectsTest, ResolutionBelowOneEndsThePlayAtOnceWithTheWarning) {
    to.SetPosition(Vector3(0, 10, 0));
    auto& fly = Fly<MoveFromTargetToTargetWithOffsetEffect>();
    for (int resolution : {0, -5}) {
        fly.m_curveResolution = resolution;
        // A spot away from both markers, so that even a jump to the start would show.
        object.SetPosition(Vector3(9, 9, 9));
        // Without this, the warning from the first round would satisfy the check in the second.
        log->Clear();
        EXPECT_TRUE(fly.PlayAsync().IsCompletedSuccessfully()) << resolution;
        EXPECT_FALSE(fly.IsPlaying()) << resolution;
        EXPECT_TRUE(log->Contains("BaseTweenEffect: Failed to create a tweener!")) << resolution;
        EXPECT_EQ(object.Position(), Vector3(9, 9, 9)) << "nothing is set";
    }
}

} // namespace
} // namespace Internal::Effects
