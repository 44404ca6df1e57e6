/*
 * Checks a table of easing functions at both ends, at the middle and outside the range 0 to 1,
 * where time has to be clamped.
 */
#include "engine/Tween/Ease.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndPassesItsMiddlePoint) {
    struct Case {
        Ease ease;
        float half; // the value at t = 0.5
    };
    // In and Out forms mirror each other, so their middle values add up to 1, as 0.125 and 0.875
    // do for the cubic pair. The In and Out rows of Back and Elastic leave the range 0 to 1, so a
    // result must not be clamped.
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},  {Ease::OutSine, 0.7071068f},  {Ease::InOutSine, 0.5f},
        {Ease::InQuad, 0.25f},      {Ease::OutQuad, 0.75f},      {Ease::InOutQuad, 0.5f},      {Ease::InCubic, 0.125f},
        {Ease::OutCubic, 0.875f},   {Ease::InOutCubic, 0.5f},    {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},   {Ease::OutQuint, 0.96875f},   {Ease::InOutQuint, 0.5f},
        {Ease::InExpo, 0.03125f},   {Ease::OutExpo, 0.96875f},   {Ease::InOutExpo, 0.5f},      {Ease::InCirc, 0.1339746f},
        {Ease::OutCirc, 0.8660254f}, {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
        {Ease::InBounce, 0.234375f}, {Ease::OutBounce, 0.765625f}, {Ease::InOutBounce, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends are exact, not near: the bare formula 2^(10(t-1)) of an exponential ease would
        // give about 0.001 at t = 0.
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_EQ(EaseValue(c.ease, -3.0f), 0.0f) << "time is clamped";
        EXPECT_EQ(EaseValue(c.ease, 7.0f), 1.0f);
    }
}

} // namespace
} // namespace Engine
