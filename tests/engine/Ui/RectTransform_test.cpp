/*
 * Checks how rectangles follow from anchors, pivot, offsets, parents and the screen, and how
 * screen points are tested against them. GetRect measures in the element's own space, while world
 * corners under the fixture's canvas are screen pixels. Several tests change an element step by
 * step, so later numbers depend on earlier changes.
 */
#include "engine/Ui/RectTransform.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Render/Camera.h"
#include "tests/engine/Ui/UiTest.h"

namespace Engine::Testing {
namespace {

::testing::AssertionResult Near(Vector2 actual, Vector2 expected) {
    // Both differences must be under 0.001, and a NaN fails the comparison too. The failure text
    // carries both points, which a plain bool could not show.
    if (std::fabs(actual.x - expected.x) < 1e-3f && std::fabs(actual.y - expected.y) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, RootCanvasCoversTheScreenInPixels) {
    RectTransform& root = CanvasRect();
    EXPECT_EQ(root.GetRect(), Rect(-400, -300, 800, 600));
    EXPECT_TRUE(Near(Vector2(root.Position()), {400, 300}));
    // At scale 2 the canvas is 800 / 2 = 400 by 600 / 2 = 300 units, and its local scale of 2
    // brings that back to the full screen.
    canvas->SetScaleFactor(2.0f);
    canvas->RefreshRootRect();
    EXPECT_EQ(root.GetRect(), Rect(-200, -150, 400, 300));
    EXPECT_EQ(root.LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(RectTransformTest, AnchorsPivotSizeAndOffsets) {
    // Stretched over the left half of the canvas with a 10 unit inset.
    RectTransform& panel = Element("Panel", {}, {}, nullptr);
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({0.5f, 1});
    panel.SetOffsetMin({10, 10});
    panel.SetOffsetMax({-10, -10});
    // Size delta is the size minus the span of the anchors: 380 - 400 and 580 - 600 both give -20.
    EXPECT_TRUE(Near(panel.SizeDelta(), {-20, -20}));
    EXPECT_TRUE(Near(panel.GetRect().size(), {380, 580}));
    EXPECT_TRUE(Near(panel.OffsetMin(), {10, 10}));
    EXPECT_TRUE(Near(panel.OffsetMax(), {-10, -10}));
    auto corners = panel.GetWorldCorners();
    EXPECT_TRUE(Near(Vector2(corners[0]), {10, 10}));
    EXPECT_TRUE(Near(Vector2(corners[2]), {390, 590}));

    // A child pinned to the panel's top-right corner keeps its anchored position when the
    // panel's size changes.
    RectTransform& badge = Element("Badge", {-5, -5}, {20, 20}, &panel, {1, 1});
    badge.SetPivot({1, 1});
    EXPECT_TRUE(Near(Vector2(badge.GetWorldCorners()[2]), {385, 585}));
    // The panel becomes 400 - 100 = 300 wide about x 200, so its right edge moves from 390 to 350
    // and the badge's corner to 350 - 5 = 345.
    panel.SetSizeDelta({-100, -20});
    EXPECT_TRUE(Near(badge.AnchoredPosition(), {-5, -5}));
    EXPECT_TRUE(Near(Vector2(badge.GetWorldCorners()[2]), {345, 585}));

    // Moving the transform moves the anchored position and back.
    badge.SetLocalPosition(badge.LocalPosition() + Vector3{0, -10, 0});
    EXPECT_TRUE(Near(badge.AnchoredPosition(), {-5, -15}));
    badge.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_TRUE(Near(badge.GetRect().size(), {50, 20}));
}

// A rectangle read once is read again after every change that moves it: an ancestor's size or
// anchors, a new parent, the screen, the parent's transform becoming a rectangle.
TEST_F(RectTransformTest, ARectangleFollowsEveryChangeAboveIt) {
    RectTransform& outer = Element("Outer", {}, {400, 200});
    RectTransform& inner = Element("Inner", {}, {}, &outer);
    inner.SetAnchorMin({0, 0});
    inner.SetAnchorMax({1, 1});
    RectTransform& child = Element("Child", {}, {}, &inner);
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({0.5f, 1});
    RectTransform& other = Element("Other", {}, {100, 100});
    GameObject& plain = GameObject::Create("Plain");
    struct Step {
        const char* what;
        std::function<void()> change;
        Vector2 size;
    };
    // Changes add up, so the order matters. Child is half as wide as inner and just as high; inner
    // is its parent's size plus a size delta, (-100, 0) from the third step on. On the canvas that
    // gives (800 - 100) / 2 = 350 by 600. A plain parent counts as zero in size, so the width
    // becomes -100 / 2 = -50 and is not clamped.
    const std::vector<Step> steps{
        {"as made", [] {}, {200, 200}},
        {"the outer element resized", [&] { outer.SetSizeDelta({600, 300}); }, {300, 300}},
        {"the inner element inset", [&] { inner.SetSizeDelta({-100, 0}); }, {250, 300}},
        {"moved under another element", [&] { inner.SetParent(&other, false); }, {0, 100}},
        {"moved to the canvas", [&] { inner.SetParent(&CanvasRect(), false); }, {350, 600}},
        {"the screen resized", [&] {
             Screen::SetSize(1000, 500);
             canvas->RefreshRootRect();
         }, {450, 500}},
        {"moved under a plain object", [&] { inner.SetParent(&plain.GetTransform(), false); }, {-50, 0}},
        {"the plain object made a rectangle", [&] {
             // Inner is already a child when its parent becomes a rectangle, and must now measure
             // itself against 300 by 40: (300 - 100) / 2 = 100.
             plain.AddComponent<RectTransform>().SetSizeDelta({300, 40});
         }, {100, 40}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_TRUE(Near(child.GetRect().size(), step.size)) << step.what;
    }
}

TEST_F(RectTransformTest, ContainsScreenPointWithAndWithoutCamera) {
    RectTransform& button = Element("Button", {100, 50}, {200, 100}); // spans x 400..600, y 300..400
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The left and bottom edges count as inside, the right and top ones as outside, so rectangles
    // that touch do not share a point.
    const Case table[] = {
        {{500, 350}, true},  {{400, 300}, true},  {{599.9f, 399.9f}, true}, {{600, 350}, false},
        {{500, 400}, false}, {{399, 350}, false}, {{500, 299}, false},
    };
    for (const Case& c : table) EXPECT_EQ(button.ContainsScreenPoint(c.point), c.inside) << c.point.x << "," << c.point.y;

    // Rotated by 90 degrees about its pivot: 100 wide, 200 tall around (500, 350).
    button.SetLocalEulerAngles({0, 0, 90});
    // The turned button covers x 450 to 550 and y 250 to 450, so both answers are the opposite of
    // the upright ones.
    EXPECT_TRUE(button.ContainsScreenPoint({500, 440}));
    EXPECT_FALSE(button.ContainsScreenPoint({580, 350}));
    button.SetLocalEulerAngles({0, 0, 0});

    // Through an orthographic camera that shows world x -4..4, y -3..3 on the 800x600 screen,
    // a world-space rectangle 2 by 1 units around (1, 1).
    GameObject& eye = GameObject::Create("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    // This is half the visible height: 600 pixels over 6 units make 100 pixels per unit, so the
    // rectangle covers x 400 to 600 and y 350 to 450 on the screen.
    camera.SetOrthographicSize(3);
    GameObject& worldObject = GameObject::Create<RectTransform>("World");
    auto& world = dynamic_cast<RectTransform&>(worldObject.GetTransform());
    world.SetSizeDelta({2, 1});
    world.SetPosition({1, 1, 0});
    const Case throughCamera[] = {{{500, 400}, true}, {{401, 351}, true}, {{599, 449}, true},
                                  {{399, 400}, false}, {{500, 451}, false}};
    for (const Case& c : throughCamera)
        EXPECT_EQ(world.ContainsScreenPoint(c.point, &camera), c.inside) << c.point.x << "," << c.point.y;
}

TEST_F(RectTransformTest, LocalEulerAnglesReadBackInZeroTo360) {
    RectTransform& rect = Element("Rotated", {}, {10, 10});
    // -90 and 270 are the same turn; the angle reads back as the one that is not negative.
    rect.SetLocalEulerAngles({0, 0, -90});
    Vector3 angles = rect.LocalEulerAngles();
    EXPECT_NEAR(angles.z, 270.0f, 1e-3f);
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
}

} // namespace
} // namespace Engine::Testing
