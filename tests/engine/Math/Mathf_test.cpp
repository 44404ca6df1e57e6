/*
 * Pins Mathf's helpers to known numbers: spring damping, half-precision conversion, clamping and
 * rounding, and wrapping of values and angles. The damping tests pass a velocity that each call
 * updates, and compare it along with the position. The half-precision tests pair a table of
 * borderline values with a round trip over all 16-bit patterns, so rounding and exactness are
 * checked separately.
 */
#include "engine/Math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

using namespace Engine;

TEST(Mathf, SmoothDampMatchesTheCriticallyDampedSpring) {
    // References computed by hand in double precision from the spring's closed form.
    struct Case {
        float current, target, velocity, smoothTime, deltaTime;
        float expected, expectedVelocity;
    };
    // The second row starts from the first row's expected position and velocity, so together they
    // are two successive steps of one movement.
    const Case cases[] = {
        {0.0f, 10.0f, 0.0f, 1.0f, 0.1f, 0.172634062f, 3.27578865f},
        {0.172634062f, 10.0f, 3.27578865f, 1.0f, 0.1f, 0.610557653f, 5.36539563f},
        {5.0f, -5.0f, 2.0f, 0.3f, 0.02f, 4.95544236f, -6.26348660f},
        // Would overshoot: lands on the target with zero velocity.
        {9.99f, 10.0f, 5.0f, 0.1f, 0.5f, 10.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // A copy, because SmoothDamp writes the new velocity back through this argument and the
        // case is const.
        float velocity = c.velocity;
        float value = Mathf::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.deltaTime);
        EXPECT_NEAR(value, c.expected, 2e-5f) << c.current << " -> " << c.target;
        EXPECT_NEAR(velocity, c.expectedVelocity, 2e-5f) << c.current << " -> " << c.target;
    }
}

TEST(Mathf, SmoothDampHonoursTheSpeedLimit) {
    float velocity = 0.0f;
    // Change limited to maxSpeed * smoothTime = 1: behaves as a target 1 away.
    float limited = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 1.0f, 0.1f);
    float free = 0.0f;
    float reference = Mathf::SmoothDamp(0.0f, 1.0f, free, 1.0f, 0.1f);
    // Both runs start at rest, so equal positions and velocities show that the limit acts just
    // like a nearer target.
    EXPECT_FLOAT_EQ(limited, reference);
    EXPECT_FLOAT_EQ(velocity, free);
}

TEST(Mathf, FloatToHalfRoundsToNearestEven) {
    struct Case {
        float value;
        std::uint16_t half;
    };
    // 65504 is the largest finite half, and the next step would be 65536, so 65520 is the midpoint
    // and 65519 still rounds down. At the small end 2.9802322e-08 is half the smallest subnormal:
    // the tie goes to the even 0, while 2.99e-08 lies above it and gives 1.
    const Case cases[] = {
        {1.0f, 0x3C00},        {0.5f, 0x3800},         {-2.0f, 0xC000},
        {65504.0f, 0x7BFF},    {65519.0f, 0x7BFF},     {65520.0f, 0x7C00}, // halfway to infinity rounds up
        {0.1f, 0x2E66},        {1.0f / 3.0f, 0x3555},  {5.9604645e-08f, 0x0001}, // smallest subnormal
        {2.9802322e-08f, 0x0000}, {2.99e-08f, 0x0001}, {6.1035e-05f, 0x0400},
        {1e-10f, 0x0000},      {-0.0f, 0x8000},        {0.000123f, 0x0808},
        {1.00146484375f, 0x3C02}, // tie between 0x3C01 and 0x3C02 goes to the even one
        {INFINITY, 0x7C00},    {-INFINITY, 0xFC00},    {1e10f, 0x7C00},
    };
    for (const auto& c : cases) EXPECT_EQ(Mathf::FloatToHalf(c.value), c.half) << c.value;
    // A NaN needs all exponent bits set and a mantissa other than zero, since a zero mantissa
    // would mean infinity. The exact mantissa is left open.
    EXPECT_EQ(Mathf::FloatToHalf(NAN) & 0x7C00, 0x7C00);
    EXPECT_NE(Mathf::FloatToHalf(NAN) & 0x03FF, 0);
}

TEST(Mathf, HalfToFloatIsExactForEveryPattern) {
    // The counter is wider than 16 bits because a uint16_t would wrap from 0xFFFF to 0 and the
    // loop would not end.
    for (std::uint32_t h = 0; h <= 0xFFFF; ++h) {
        auto half = static_cast<std::uint16_t>(h);
        float f = Mathf::HalfToFloat(half);
        // NaN patterns skip the round trip, as their mantissa bits need not survive it.
        if (std::isnan(f)) {
            EXPECT_EQ(half & 0x7C00, 0x7C00);
            continue;
        }
        ASSERT_EQ(Mathf::FloatToHalf(f), half) << std::hex << h;
    }
    // Fixed values, because a round trip alone would also pass if both conversions made matching
    // mistakes.
    EXPECT_EQ(Mathf::HalfToFloat(0x0001), 5.9604645e-08f);
    EXPECT_EQ(Mathf::HalfToFloat(0x3555), 0.333251953125f);
}

TEST(Mathf, ClampLerpAndRounding) {
    EXPECT_EQ(Mathf::Clamp(4.0f, 5.0f, 3.0f), 5.0f); // lower bound tested first
    EXPECT_EQ(Mathf::Clamp(6.0f, 5.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 10), 7);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    // Equal ends would divide by zero; the result is 0 instead.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 5.0f), 0.0f);
    // Ties go to the even integer, so 2.5 and -2.5 move towards zero while 3.5 moves up to 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    // Results outside int's range stop at its ends and NaN gives 0; a plain cast of such values is
    // undefined in C++.
    EXPECT_EQ(Mathf::CeilToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(NAN), 0);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(Mathf, WrappingAnglesAndSteps) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3.0f), 1.5f);
    // The result stays within 0 to 3 for negative input too, where std::fmod would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    // Past the turn at 2 the value runs back: 4 - 3.5 = 0.5.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2.0f), 1.5f);
    // The shorter way round, with its sign: from 350 to 10 is 20 forwards across 360, not 340
    // back.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // A full step would reach 12, so the movement stops at the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_EQ(Mathf::NextPowerOfTwo(33), 64);
    // 40 is 8 away from 32 but 24 from 64.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(40), 32);
}
