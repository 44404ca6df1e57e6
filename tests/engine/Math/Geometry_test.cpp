/*
 * Pins rectangles, planes, boxes, colours, gradients and curves to results that can be worked out
 * by hand from small inputs. The tests share no state, but within a test later checks may build on
 * changed objects, as where a curve gets another wrap mode. Tolerant comparisons are used where
 * float arithmetic may round, exact ones mainly for edges, clamped results and key values.
 */
#include "engine/Math/AnimationCurve.h"
#include "engine/Math/Bounds.h"
#include "engine/Math/Color.h"
#include "engine/Math/Gradient.h"
#include "engine/Math/Plane.h"
#include "engine/Math/Rect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

TEST(Rect, ContainsIncludesMinimumEdgesAndExcludesMaximumEdges) {
    // Position and size, so it spans x from 10 to 40 and y from 20 to 60.
    Rect r(10, 20, 30, 40);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {{{10, 20}, true}, {{39.99f, 59.99f}, true}, {{40, 30}, false}, {{20, 60}, false},
                          {{9.99f, 30}, false}, {{25, 40}, true}};
    for (const auto& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << "," << c.point.y;
    Rect flipped(40, 60, -30, -40); // negative sizes describe the same area
    EXPECT_TRUE(flipped.Contains({25, 40}));
    EXPECT_TRUE(r.Overlaps(Rect(35, 55, 10, 10)));
    // Starts at x = 40, where r ends: sharing an edge is no overlap.
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 10, 10)));
}

TEST(Plane, RaycastFrontBehindAndParallel) {
    Plane ground(Vector3::up, 0.0f);
    float enter = -1;
    EXPECT_TRUE(ground.Raycast(Ray({0, 1, 0}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 1.0f);
    // The plane lies behind the ray, so the result is false, yet enter still receives the signed
    // distance -1. In the parallel case below it becomes 0, so callers have to look at the
    // returned bool.
    EXPECT_FALSE(ground.Raycast(Ray({0, 1, 0}, {0, 1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, -1.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 1, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0.0f);
    // The direction is normalized on construction: length 5 becomes 1, while one as short as
    // 0.000001 becomes zero.
    Ray r({0, 0, 0}, {0, 0, 5});
    EXPECT_EQ(r.direction, Vector3::forward);
    EXPECT_EQ(Ray({0, 0, 0}, {0, 0, 0.000001f}).direction, Vector3::zero);
}

TEST(Bounds, RayEntersTheBox) {
    // Centre and full size, so the box runs from z = 4 to 6 and a ray from the origin enters at 4.
    Bounds box({0, 0, 5}, {2, 2, 2});
    float d = 0;
    EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 0}, Vector3::forward), d));
    EXPECT_FLOAT_EQ(d, 4.0f);
    EXPECT_FALSE(box.IntersectRay(Ray({3, 0, 0}, Vector3::forward), d));
    // A ray that starts inside the box hits at distance 0, whichever way it points.
    EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 5}, Vector3::back), d));
    EXPECT_EQ(d, 0.0f);
    box.Encapsulate(Vector3{0, 3, 5});
    EXPECT_EQ(box.max().y, 3.0f);
}

TEST(Color, HtmlStringsAndBytes) {
    struct Case {
        const char* text;
        bool ok;
        Color32 color;
    };
    // Short forms double each digit: #F80 reads as FF8800, which is 255, 136, 0. Alpha is 255 when
    // not given, and the case of digits and names doesn't matter.
    const Case cases[] = {
        {"#FF8000", true, {255, 128, 0, 255}}, {"#ff800080", true, {255, 128, 0, 128}},
        {"#F80", true, {255, 136, 0, 255}},    {"#F808", true, {255, 136, 0, 136}},
        {"red", true, {255, 0, 0, 255}},       {"White", true, {255, 255, 255, 255}},
        {"#12345", false, {}},                 {"#GG0000", false, {}},
        {"", false, {}},                       {"notacolour", false, {}},
    };
    for (const auto& c : cases) {
        Color parsed;
        ASSERT_EQ(ColorUtility::TryParseHtmlString(c.text, parsed), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(static_cast<Color32>(parsed), c.color) << c.text;
        }
    }
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color{1, 0.5f, 0, 1}), "FF8000FF");
    // Components are clamped to 0..1 before conversion, and 0.5 gives 127.5, which rounds to 128.
    EXPECT_EQ(static_cast<Color32>(Color{2, -1, 0.5f, 1}), (Color32{255, 0, 128, 255}));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
}

TEST(Gradient, BlendsAndHoldsOutsideTheKeys) {
    Gradient g;
    // Colour and alpha have separate keys. At 0.5 the colour is halfway between its keys at 0.25
    // and 0.75, and alpha halfway between 0 and 1; at 0 the first colour simply holds.
    g.SetKeys({{Color::red, 0.25f}, {Color::blue, 0.75f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    EXPECT_EQ(g.Evaluate(0.0f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(g.Evaluate(1.0f), (Color{0, 0, 1, 0}));
    g.mode = GradientMode::Fixed;
    // Fixed mode takes the colour of the next key, here the blue one at 0.75, not that of the key
    // already passed.
    EXPECT_EQ(g.Evaluate(0.5f).b, 1.0f);
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white);
}

TEST(AnimationCurve, HermiteSegmentsStepsAndWrapping) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f}) EXPECT_NEAR(linear.Evaluate(t), t, 1e-6f);
    EXPECT_EQ(linear.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(linear.Evaluate(3.0f), 1.0f);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 10);
    EXPECT_NEAR(ease.Evaluate(1.0f), 5.0f, 1e-5f);
    // The curve is 2 long, so 0.5 is a quarter of the way: 10 * 0.15625 = 1.5625.
    EXPECT_NEAR(ease.Evaluate(0.5f), 10.0f * (3 * 0.0625f - 2 * 0.015625f), 1e-5f); // smoothstep at 1/4
    // Out tangent 2 at the first key, in tangent 0 at the second: h10 term adds dt * 2 * s(1-s)^2.
    AnimationCurve shaped({{0, 0, 0, 2}, {1, 1, 0, 0}});
    EXPECT_NEAR(shaped.Evaluate(0.5f), 0.5f + 2.0f * 0.125f, 1e-6f);
    // An infinite tangent turns the segment into a step: the value 1 holds until the key at time 1
    // is reached.
    AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
    // Changes the curve used above, so the check that it holds 1 at time 3 has to come earlier. At
    // 1.25, Loop starts over and gives 0.25, while PingPong runs back to 0.75.
    linear.postWrapMode = WrapMode::Loop;
    EXPECT_NEAR(linear.Evaluate(1.25f), 0.25f, 1e-6f);
    linear.postWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(linear.Evaluate(1.25f), 0.75f, 1e-6f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve added;
    // AddKey returns the index in time order: the key at time 0 goes before the one at 1 and also
    // gets 0. A second key at time 1 is refused with -1.
    EXPECT_EQ(added.AddKey(1, 1), 0);
    EXPECT_EQ(added.AddKey(0, 0), 0);
    EXPECT_EQ(added.AddKey(1, 3), -1);
}
