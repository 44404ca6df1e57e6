#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Quaternion.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST(Quaternion, EulerAnglesReadBackNormalisedIntoZeroTo360) {
    struct Case {
        Vector3 written;
        Vector3 readBack;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{0, 0, -90}, {0, 0, 270}},    {{0, 0, 90}, {0, 0, 90}},
        {{30, 45, 60}, {30, 45, 60}},   {{-30, 0, 0}, {330, 0, 0}},    {{0, 450, 0}, {0, 90, 0}},
        {{10, -170, 200}, {10, 190, 200}}, {{89, 10, 20}, {89, 10, 20}}, {{0, 0, 360}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.written.x << "," << c.written.y << "," << c.written.z);
        ExpectNear(Quaternion::Euler(c.written).eulerAngles(), c.readBack);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    Quaternion q = Quaternion::Euler(90, 90, 0);
    // x 90 turns forward to down; y 90 leaves down alone.
    ExpectNear(q * Vector3::forward, Vector3::down);
    // z first: right turns to up, then x 90 turns up to forward, then y 90 turns forward to right.
    ExpectNear(Quaternion::Euler(90, 90, 90) * Vector3::right, Vector3::right);
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
    EXPECT_EQ(Quaternion::Euler(0, 0, 0), Quaternion::Identity());
}

TEST(Quaternion, GimbalLockReadsBackAnEquivalentRotation) {
    for (float y : {0.0f, 30.0f, 200.0f}) {
        Quaternion q = Quaternion::Euler(90, y, 40);
        Quaternion back = Quaternion::Euler(q.eulerAngles());
        EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << y;
    }
}

TEST(Quaternion, InverseAngleAxisAndLookRotation) {
    Quaternion q = Quaternion::Euler(20, 70, -35);
    ExpectNear((Quaternion::Inverse(q) * q) * Vector3{1, 2, 3}, Vector3{1, 2, 3});
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right);
    Vector3 dir = Vector3{1, 1, 0}.normalized();
    Quaternion look = Quaternion::LookRotation(dir);
    ExpectNear(look * Vector3::forward, dir);
    EXPECT_GT(Vector3::Dot(look * Vector3::up, Vector3::up), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
}

TEST(Matrix4x4, TrsInverseAndPoints) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    ExpectNear(m.MultiplyPoint3x4(Vector3::forward), Vector3{3, 2, 3});
    ExpectNear(m.inverse().MultiplyPoint3x4(Vector3{3, 2, 3}), Vector3::forward);
    ExpectNear(m.MultiplyVector(Vector3::forward), Vector3{2, 0, 0});
    Matrix4x4 id = m * m.inverse();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(id(i, j), i == j ? 1.0f : 0.0f, 1e-5f);
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).inverse(), Matrix4x4::Zero());
}
