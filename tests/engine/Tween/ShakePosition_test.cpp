#include <cmath>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "tests/engine/Tween/TweenTest.h"

namespace Engine::Testing {
namespace {

float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Three vibrations over one second: four legs of a quarter each, so every frame lands on a
// point. Each point lies at the strength times the time left (fading), turned at least 90°
// from the previous one (randomness 90 from the opposite), and the shake ends where it began.
TEST_F(TweenTest, AShakeVisitsFadingPointsAndEndsWhereItBegan) {
    GameObject& object = GameObject::Create("Shaken");
    const Vector3 start{5, 7, 3};
    object.GetTransform().SetLocalPosition(start);
    Tween shake = Tweens::ShakePosition(Ref<Transform>(&object.GetTransform()), 1.0f, {10, 10, 10}, 3, 90.0f).SetEase(Ease::Linear);
    Frames();
    EXPECT_EQ(object.GetTransform().LocalPosition().x, start.x) << "elapsed 0 at the first step";
    Vector3 offsets[3];
    for (int i = 0; i < 3; ++i) {
        Frames();
        offsets[i] = object.GetTransform().LocalPosition() - start;
        EXPECT_NEAR(Length(offsets[i]), 10.0f * static_cast<float>(3 - i) / 3.0f, 1e-3f) << "point " << i;
        EXPECT_EQ(offsets[i].z, 0.0f) << "the shake stays in its plane";
    }
    for (int i = 1; i < 3; ++i)
        EXPECT_LE(offsets[i].x * offsets[i - 1].x + offsets[i].y * offsets[i - 1].y, 1e-3f) << "point " << i << " turns back";
    Frames();
    EXPECT_EQ(object.GetTransform().LocalPosition().x, start.x);
    EXPECT_EQ(object.GetTransform().LocalPosition().y, start.y);
    EXPECT_TRUE(shake.IsComplete());
}

TEST_F(TweenTest, AShakeWithoutFadeKeepsItsStrengthAndOneWithoutTargetEnds) {
    GameObject& object = GameObject::Create("Shaken");
    Tweens::ShakePosition(Ref<Transform>(&object.GetTransform()), 1.0f, {4, 4, 0}, 3, 90.0f, false, false).SetEase(Ease::Linear);
    Frames();
    for (int i = 0; i < 3; ++i) {
        Frames();
        EXPECT_NEAR(Length(object.GetTransform().LocalPosition()), 4.0f, 1e-3f) << "point " << i;
    }
    Tween orphan = Tweens::ShakePosition(Ref<Transform>(), 1.0f, {4, 4, 0});
    Frames(2);
    EXPECT_FALSE(orphan.IsActive());
}

} // namespace
} // namespace Engine::Testing
