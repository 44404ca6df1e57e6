/*
 * Checks how images derive their sizes and drawn areas from sprites and fill settings, and how a
 * scroll view moves its content during and after a drag. The drawing tests change a property, step
 * a frame and read the bounds a headless renderer kept, so each read needs a step before it. The
 * scroll tests call the drag handlers directly and step frames where motion over time matters.
 */
#include <gtest/gtest.h>

#include "engine/Render/HeadlessRenderer.h"
#include "engine/Ui/ScrollRect.h"
#include "tests/engine/Ui/UiTest.h"

namespace Engine::Testing {
namespace {

using ImageAndScrollTest = UiTest;

TEST_F(ImageAndScrollTest, NativeSizeAndLayoutSizesFollowTheSpritesPixels) {
    auto texture = std::make_shared<Texture2D>(128, 64);
    Image& image = ImageAt("Icon", {}, {10, 10});
    image.SetNativeSize(); // no sprite: unchanged
    EXPECT_EQ(image.GetRectTransform().SizeDelta(), (Vector2{10, 10}));
    // At 100 pixels per unit, one sprite pixel gives one canvas unit, so the 64 by 32 pixel area
    // becomes the size.
    image.SetSprite(Sprite::Create(texture, Rect(0, 0, 64, 32), {0.5f, 0.5f}, 100.0f, {8, 4, 8, 4}));
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform().SizeDelta(), (Vector2{64, 32}));
    EXPECT_EQ(image.PreferredWidth(), 64.0f);
    image.SetType(Image::Type::Sliced);
    EXPECT_EQ(image.PreferredWidth(), 16.0f); // the borders
    EXPECT_EQ(image.PreferredHeight(), 8.0f);
    // Twice the pixels per unit halves the size: 64 * 100 / 200 = 32 and 32 * 100 / 200 = 16.
    image.SetSprite(Sprite::Create(texture, Rect(0, 0, 64, 32), {0.5f, 0.5f}, 200.0f));
    image.SetType(Image::Type::Simple);
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform().SizeDelta(), (Vector2{32, 16}));
    // Fill amounts outside 0..1 are clamped, not rejected.
    image.SetFillAmount(1.7f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-0.2f);
    EXPECT_EQ(image.FillAmount(), 0.0f);
    EXPECT_EQ(image.MainTexture(), texture);
}

TEST_F(ImageAndScrollTest, FilledImagesDrawOnlyTheFilledPart) {
    auto renderer = std::make_shared<HeadlessRenderer>();
    runtime.SetRenderer(renderer);
    Image& bar = ImageAt("Bar", {0, 0}, {200, 20}); // x 300..500, y 290..310
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    // A quarter of 200 is 50, taken from the left edge (x 300 to 350) and, once the origin is 1,
    // from the right (x 450 to 500).
    bar.SetFillAmount(0.25f);
    driver.Step();
    EXPECT_EQ(renderer->LastFrame().Find("Bar")->Bounds(), Rect(300, 290, 50, 20));
    bar.SetFillOrigin(1);
    driver.Step();
    EXPECT_EQ(renderer->LastFrame().Find("Bar")->Bounds(), Rect(450, 290, 50, 20));

    // A radial fill of a quarter, clockwise from the top: the top-right quarter.
    Image& dial = ImageAt("Dial", {0, 0}, {100, 100}); // x 350..450, y 250..350
    dial.SetType(Image::Type::Filled);
    dial.SetFillMethod(Image::FillMethod::Radial360);
    dial.SetFillOrigin(2);
    dial.SetFillAmount(0.25f);
    driver.Step();
    Rect quarter = renderer->LastFrame().Find("Dial")->Bounds();
    EXPECT_NEAR(quarter.xMin(), 400, 1e-3f);
    EXPECT_NEAR(quarter.yMin(), 300, 1e-3f);
    EXPECT_NEAR(quarter.xMax(), 450, 1e-3f);
    EXPECT_NEAR(quarter.yMax(), 350, 1e-3f);
    // An empty fill leaves no draw command at all, rather than one with empty bounds.
    bar.SetFillAmount(0.0f);
    driver.Step();
    EXPECT_EQ(renderer->LastFrame().Find("Bar"), nullptr);
}

struct ScrollTest : UiTest {
    ScrollTest() {
        view = &ImageAt("View", {0, 0}, {200, 200}).GetRectTransform(); // y 200..400
        scroll = &view->GetGameObject().AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        // Anchor and pivot both sit at the top centre, so an anchored y of 0 lines up the tops of
        // content and view, and y grows as the content moves up.
        content = &Element("Content", {0, 0}, {200, 600}, view, {0.5f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        scroll->SetContent(Ref<RectTransform>(content));
    }
    // Leaves the drag open so that the caller can check the position while it is held; call
    // Release before the next Drag. No event system is involved, so no drag threshold applies.
    void Drag(float dy) {
        PointerEventData data;
        data.position = {400, 300};
        scroll->OnBeginDrag(data);
        data.position = {400, 300 + dy};
        scroll->OnDrag(data);
    }
    void Release() {
        PointerEventData data;
        scroll->OnEndDrag(data);
    }
    RectTransform* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, ClampedNeverPassesTheEdgesAndElasticSpringsBack) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag(-50); // pulling the top down past the view's top
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
    Release();
    Drag(1000);
    EXPECT_NEAR(content->AnchoredPosition().y, 400.0f, 1e-3f); // 600 of content in a 200 view
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    Release();

    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    // With inertia off, only the spring moves the content after the release.
    scroll->SetInertia(false);
    content->SetAnchoredPosition({0, 0});
    Drag(-100);
    float stretched = content->AnchoredPosition().y;
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -100.0f); // resisted
    Release();
    driver.StepFor(std::chrono::seconds(2));
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(ScrollTest, InertiaKeepsTheContentGlidingOnlyWhenOn) {
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    for (bool inertia : {true, false}) {
        scroll->SetInertia(inertia);
        content->SetAnchoredPosition({0, 0});
        driver.Step();
        PointerEventData data;
        data.position = {400, 300};
        scroll->OnBeginDrag(data);
        // A frame follows each move so that the drag has a speed when let go; the Drag helper
        // steps no frames and can't stand in here.
        for (int i = 1; i <= 5; ++i) {
            data.position = {400, 300 + 10.0f * i};
            scroll->OnDrag(data);
            driver.Step();
        }
        scroll->OnEndDrag(data);
        float released = content->AnchoredPosition().y;
        driver.Step(10);
        if (inertia)
            EXPECT_GT(content->AnchoredPosition().y, released + 5.0f);
        else
            EXPECT_EQ(content->AnchoredPosition().y, released);
    }
    std::vector<Vector2> reported;
    scroll->onValueChanged.AddListener([&](Vector2 v) { reported.push_back(v); });
    // The content can travel 600 - 200 = 400, so halfway is y 200. Inertia is still off from the
    // loop's last round.
    scroll->SetVerticalNormalizedPosition(0.5f);
    driver.Step();
    EXPECT_NEAR(content->AnchoredPosition().y, 200.0f, 1e-2f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 0.5f, 1e-3f);
}

} // namespace
} // namespace Engine::Testing
