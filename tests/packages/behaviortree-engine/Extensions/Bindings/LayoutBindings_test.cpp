/*
 * Checks that the bindings over rect transforms, scroll rects, canvases and canvas groups act on
 * the live component. The fixture builds UI elements, and most tests describe a view as a row
 * holding its factory, a component maker, a direct getter and setter and two sample values, which
 * ExpectViewRules then runs. Comparing the view with direct access is what ties a binding to the
 * right member. The other tests cover what a row can't express: converted angles, hit testing at
 * each run, a component that arrives after its view was built, and values out of the usual range.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Camera.h"
#include "engine/Render/SortingLayer.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/ScrollRect.h"
#include "packages/behaviortree-engine/Extensions/Bindings/CanvasExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/CanvasGroupExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/RectTransformExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/ScrollRectExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/Ui/UiTest.h"
#include "tests/packages/behaviortree-engine/Extensions/Bindings/BindingHarness.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::Canvas;
using ::Engine::CanvasGroup;
using ::Engine::RectTransform;
using ::Engine::Ref;
using ::Engine::ScrollRect;
using ::Engine::Vector2;
using ::Engine::Vector3;
using Testing::ExpectViewRules;

// Builds components on real UI elements through the base fixture's Element helper, so the views
// under test point at objects that belong to the test's own UI set-up.
struct LayoutBindingsTest : ::Engine::Testing::UiTest {
    // Each call builds another 100 by 100 panel, so two calls give two different rect transforms.
    // The viewport check relies on that to tell its two values apart.
    Ref<RectTransform> Rect() { return Ref<RectTransform>(Element("Panel", {}, {100, 100})); }
    // Puts a T on a new element and returns a reference to it. The word template before
    // AddComponent is required, because the type of the object expression depends on T and the
    // compiler would otherwise read the < as a comparison.
    template <typename T> Ref<T> Add() {
        return Ref<T>(Element("Element", {}, {100, 100}).GetGameObject().template AddComponent<T>());
    }
};

// Runs the shared view rules over the Vector2 members in one table, then over the one Vector3
// member. A row with the wrong getter, such as OffsetMin beside the OffsetMax factory, would
// compare two different members.
TEST_F(LayoutBindingsTest, RectTransformViewsFollowTheBindingRules) {
    using V2 = Testing::ViewRules<Vector2, RectTransform>;
    // Captures the fixture because Rect() is a member function. The rules receive a maker rather
    // than a finished object, so they can create a rect transform when they need one.
    auto make = [this] { return Rect(); };
    // The order inside a row is fixed by the aggregate: view factory, maker, direct getter, direct
    // setter, then two sample values. The two values differ in every row, so a write of one can be
    // told from a write of the other.
    const std::vector<std::pair<const char*, V2>> vectors{
        {"Pivot",
         {&RectTransformExtensions::PivotAsProperty,
          make,
          [](RectTransform& t) { return t.Pivot(); },
          [](RectTransform& t, Vector2 v) { t.SetPivot(v); },
          {0, 1},
          {0.25f, 0.75f}}},
        {"AnchoredPosition",
         {&RectTransformExtensions::AnchoredPositionAsProperty,
          make,
          [](RectTransform& t) { return t.AnchoredPosition(); },
          [](RectTransform& t, Vector2 v) { t.SetAnchoredPosition(v); },
          {12, -4},
          {-30, 8}}},
        {"AnchorMin",
         {&RectTransformExtensions::AnchorMinAsProperty,
          make,
          [](RectTransform& t) { return t.AnchorMin(); },
          [](RectTransform& t, Vector2 v) { t.SetAnchorMin(v); },
          {0, 0},
          {0.25f, 0.25f}}},
        {"AnchorMax",
         {&RectTransformExtensions::AnchorMaxAsProperty,
          make,
          [](RectTransform& t) { return t.AnchorMax(); },
          [](RectTransform& t, Vector2 v) { t.SetAnchorMax(v); },
          {1, 1},
          {0.75f, 0.75f}}},
        {"SizeDelta",
         {&RectTransformExtensions::SizeDeltaAsProperty,
          make,
          [](RectTransform& t) { return t.SizeDelta(); },
          [](RectTransform& t, Vector2 v) { t.SetSizeDelta(v); },
          {200, 50},
          {-10, 30}}},
        {"OffsetMin",
         {&RectTransformExtensions::OffsetMinAsProperty,
          make,
          [](RectTransform& t) { return t.OffsetMin(); },
          [](RectTransform& t, Vector2 v) { t.SetOffsetMin(v); },
          {-60, -40},
          {-20, -10}}},
        {"OffsetMax",
         {&RectTransformExtensions::OffsetMaxAsProperty,
          make,
          [](RectTransform& t) { return t.OffsetMax(); },
          [](RectTransform& t, Vector2 v) { t.SetOffsetMax(v); },
          {60, 40},
          {20, 10}}},
    };
    for (const auto& [member, rules] : vectors) {
        // The trace lives for one pass of the loop, so a failure reported from inside the shared
        // rules names the member whose row was running.
        SCOPED_TRACE(member);
        ExpectViewRules(rules);
    }
    // Vector3 needs its own instantiation and can't sit in the Vector2 table. This trace lasts
    // until the end of the test, which is why the check comes last and needs no block of its own.
    SCOPED_TRACE("AnchoredPosition3D");
    ExpectViewRules<Vector3, RectTransform>({&RectTransformExtensions::AnchoredPosition3DAsProperty,
                                             make,
                                             [](RectTransform& t) { return t.AnchoredPosition3D(); },
                                             [](RectTransform& t, Vector3 v) { t.SetAnchoredPosition3D(v); },
                                             {1, 2, 3},
                                             {-4, 5, -6}});
}

// Angles are stored as a rotation, so what is read back may be another spelling of what was
// written. That rules out the plain write-and-compare table used for the other members.
TEST_F(LayoutBindingsTest, LocalEulerAnglesGoThroughTheLocalRotation) {
    Ref<RectTransform> rect = Rect();
    auto angles = RectTransformExtensions::LocalEulerAnglesAsProperty(rect);
    // A turn of -90 about z is the same rotation as -90 + 360 = 270, and the read below expects
    // the second form. The tolerance absorbs rounding from converting angles to a quaternion and
    // back.
    angles->SetValue({0, 0, -90});
    const Vector3 read = angles->Value();
    EXPECT_NEAR(read.x, 0.0f, 1e-3f);
    EXPECT_NEAR(read.y, 0.0f, 1e-3f);
    EXPECT_NEAR(read.z, 270.0f, 1e-3f) << "angles of the same rotation, in [0, 360)";
    // Changes the rotation behind the view's back. Reading 30 afterwards shows that the view
    // derives its angles from the transform at each read and keeps no copy of the angles written
    // earlier.
    rect->SetLocalRotation(::Engine::Quaternion::Euler(30, 0, 0));
    EXPECT_NEAR(angles->Value().x, 30.0f, 1e-3f);
    // Building the view and reading it both happen inside the macro, so the check holds whichever
    // of the two raises the error for an empty reference.
    EXPECT_THROW(RectTransformExtensions::LocalEulerAnglesAsProperty(Ref<RectTransform>())->Value(),
                 ::Engine::MissingObjectError);
}

// Compares a node built on a fixed reference with one built on a property that holds the
// reference. Both must test the rectangle's present position, and the second must also look up the
// present reference.
TEST_F(LayoutBindingsTest, ContainsScreenPointLooksAtTheRectangleAtEveryRun) {
    Ref<RectTransform> rect = Rect(); // 350..450 x 250..350 on the 800x600 screen
    auto held = std::make_shared<StateProperty<Ref<RectTransform>>>(rect);
    std::shared_ptr<ConditionNode> fixed = RectTransformExtensions::ContainsScreenPointAsNode(rect, {400, 300});
    std::shared_ptr<ConditionNode> viaProperty = RectTransformExtensions::ContainsScreenPointAsNode(held, {400, 300});
    EXPECT_EQ(fixed->Execute(), NodeStatus::Success);
    // The second run of the same node must test again and succeed again, so a finished node can be
    // executed once more without any reset.
    EXPECT_EQ(fixed->Execute(), NodeStatus::Success);
    EXPECT_EQ(viaProperty->Execute(), NodeStatus::Success);
    // Moving by 300 shifts the horizontal range from 350..450 to 650..750. The point's x of 400
    // now lies outside, so both nodes fail without being rebuilt.
    rect->SetAnchoredPosition({300, 0});
    EXPECT_EQ(fixed->Execute(), NodeStatus::Failure);
    EXPECT_EQ(viaProperty->Execute(), NodeStatus::Failure);
    // Emptying the property affects only the node that reads through it. A missing rectangle is an
    // error and not a Failure status, so a tree can't mistake it for a point that lies outside.
    held->SetValue(Ref<RectTransform>());
    EXPECT_THROW(viaProperty->Execute(), ::Engine::MissingObjectError);
}

TEST_F(LayoutBindingsTest, ScrollViewViewsFollowTheBindingRules) {
    auto make = [this] { return Add<ScrollRect>(); };
    using F = Testing::ViewRules<float, ScrollRect>;
    const std::vector<std::pair<const char*, F>> floats{
        {"Elasticity",
         {&ScrollRectExtensions::ElasticityAsProperty, make, [](ScrollRect& s) { return s.Elasticity(); },
          [](ScrollRect& s, float v) { s.SetElasticity(v); }, 0.3f, 0.05f}},
        {"DecelerationRate",
         {&ScrollRectExtensions::DecelerationRateAsProperty, make, [](ScrollRect& s) { return s.DecelerationRate(); },
          [](ScrollRect& s, float v) { s.SetDecelerationRate(v); }, 0.5f, 0.9f}},
        {"ScrollSensitivity",
         {&ScrollRectExtensions::ScrollSensitivityAsProperty, make, [](ScrollRect& s) { return s.ScrollSensitivity(); },
          [](ScrollRect& s, float v) { s.SetScrollSensitivity(v); }, 4.0f, 20.0f}},
    };
    for (const auto& [member, rules] : floats) {
        SCOPED_TRACE(member);
        ExpectViewRules(rules);
    }
    using B = Testing::ViewRules<bool, ScrollRect>;
    // Two factories, InertiaAsProperty and Inertia, lead to the same flag. Both stay in the table
    // so that neither can drift from the component's getter and setter.
    const std::vector<std::pair<const char*, B>> flags{
        {"InertiaAsProperty",
         {&ScrollRectExtensions::InertiaAsProperty, make, [](ScrollRect& s) { return s.Inertia(); },
          [](ScrollRect& s, bool v) { s.SetInertia(v); }, false, true}},
        {"Inertia",
         {&ScrollRectExtensions::Inertia, make, [](ScrollRect& s) { return s.Inertia(); },
          [](ScrollRect& s, bool v) { s.SetInertia(v); }, false, true}},
    };
    for (const auto& [member, rules] : flags) {
        SCOPED_TRACE(member);
        ExpectViewRules(rules);
    }
    {
        // The block ends this trace before the Viewport one starts. Without it, a Viewport failure
        // would be reported under both names.
        SCOPED_TRACE("MovementType");
        ExpectViewRules<ScrollRect::MovementType, ScrollRect>(
            {&ScrollRectExtensions::MovementType, make, [](ScrollRect& s) { return s.GetMovementType(); },
             [](ScrollRect& s, ScrollRect::MovementType v) { s.SetMovementType(v); }, ScrollRect::MovementType::Clamped,
             ScrollRect::MovementType::Elastic});
    }
    SCOPED_TRACE("Viewport");
    // Two separate elements are needed here, because the values under test are references and two
    // references to one element couldn't show which was written.
    Ref<RectTransform> one = Rect(), two = Rect();
    ExpectViewRules<Ref<RectTransform>, ScrollRect>(
        {&ScrollRectExtensions::ViewportAsProperty, make, [](ScrollRect& s) { return s.Viewport(); },
         [](ScrollRect& s, Ref<RectTransform> v) { s.SetViewport(v); }, one, two});
}

TEST_F(LayoutBindingsTest, CanvasViewsFollowTheBindingRules) {
    auto make = [this] { return Add<Canvas>(); };
    using B = Testing::ViewRules<bool, Canvas>;
    using I = Testing::ViewRules<int, Canvas>;
    using F = Testing::ViewRules<float, Canvas>;
    // The layers are registered first because later rows depend on them: the returned ids are the
    // sample values for SortingLayerID, and the same two names serve the SortingLayerName check.
    const int front = ::Engine::SortingLayer::Add("Front");
    const int back = ::Engine::SortingLayer::Add("Back");
    // The table is a temporary, but a range-for binds it to a hidden reference, so it lives until
    // the loop ends and the structured bindings stay valid throughout.
    for (const auto& [member, rules] : std::vector<std::pair<const char*, B>>{
             {"PixelPerfect",
              {&CanvasExtensions::PixelPerfectAsProperty, make, [](Canvas&c) { return c.PixelPerfect(); },
               [](Canvas&c, bool v) { c.SetPixelPerfect(v); }, true, false}},
             {"OverridePixelPerfect",
              {&CanvasExtensions::OverridePixelPerfectAsProperty, make,
               [](Canvas&c) { return c.OverridePixelPerfect(); },
               [](Canvas&c, bool v) { c.SetOverridePixelPerfect(v); }, true, false}},
             {"OverrideSorting",
              {&CanvasExtensions::OverrideSortingAsProperty, make, [](Canvas&c) { return c.OverrideSorting(); },
               [](Canvas&c, bool v) { c.SetOverrideSorting(v); }, true, false}},
         }) {
        SCOPED_TRACE(member);
        ExpectViewRules(rules);
    }
    for (const auto& [member, rules] : std::vector<std::pair<const char*, I>>{
             {"TargetDisplay",
              {&CanvasExtensions::TargetDisplayAsProperty, make, [](Canvas&c) { return c.TargetDisplay(); },
               [](Canvas&c, int v) { c.SetTargetDisplay(v); }, 2, 0}},
             {"SortingOrder",
              {&CanvasExtensions::SortingOrderAsProperty, make, [](Canvas&c) { return c.SortingOrder(); },
               [](Canvas&c, int v) { c.SetSortingOrder(v); }, 10, -3}},
             {"SortingLayerID",
              {&CanvasExtensions::SortingLayerIDAsProperty, make, [](Canvas&c) { return c.SortingLayerID(); },
               [](Canvas&c, int v) { c.SetSortingLayerID(v); }, front, back}},
         }) {
        SCOPED_TRACE(member);
        ExpectViewRules(rules);
    }
    for (const auto& [member, rules] : std::vector<std::pair<const char*, F>>{
             {"PlaneDistance",
              {&CanvasExtensions::PlaneDistanceAsProperty, make, [](Canvas&c) { return c.PlaneDistance(); },
               [](Canvas&c, float v) { c.SetPlaneDistance(v); }, 5.0f, 50.0f}},
             {"ScaleFactor",
              {&CanvasExtensions::ScaleFactorAsProperty, make, [](Canvas&c) { return c.ScaleFactor(); },
               [](Canvas&c, float v) { c.SetScaleFactor(v); }, 2.0f, 0.5f}},
         }) {
        SCOPED_TRACE(member);
        ExpectViewRules(rules);
    }
    {
        SCOPED_TRACE("SortingLayerName");
        ExpectViewRules<std::string, Canvas>(
            {&CanvasExtensions::SortingLayerNameAsProperty, make, [](Canvas& c) { return c.SortingLayerName(); },
             [](Canvas& c, std::string v) { c.SetSortingLayerName(v); }, "Front", "Back"});
    }
    {
        SCOPED_TRACE("RenderMode");
        ExpectViewRules<::Engine::RenderMode, Canvas>(
            {&CanvasExtensions::RenderModeAsProperty, make, [](Canvas& c) { return c.RenderMode(); },
             [](Canvas& c, ::Engine::RenderMode v) { c.SetRenderMode(v); }, ::Engine::RenderMode::WorldSpace,
             ::Engine::RenderMode::ScreenSpaceCamera});
    }
    {
        SCOPED_TRACE("AdditionalCanvasShaderChannels");
        using Channels = ::Engine::AdditionalCanvasShaderChannels;
        // The casts build flag values straight from bits: 3 is 1 | 2 and 8 is a single higher bit.
        // The samples share no bit, so a write that merged flags instead of replacing them would
        // give 11.
        ExpectViewRules<Channels, Canvas>({&CanvasExtensions::AdditionalCanvasShaderChannelsAsProperty, make,
                                           [](Canvas& c) { return c.AdditionalShaderChannels(); },
                                           [](Canvas& c, Channels v) { c.SetAdditionalShaderChannels(v); },
                                           static_cast<Channels>(3), static_cast<Channels>(8)});
    }
    SCOPED_TRACE("WorldCamera");
    // Each call creates a new game object with its own camera, so the two calls in the rule below
    // supply two distinct references.
    auto camera = [] {
        return Ref<::Engine::Camera>(::Engine::GameObject::Create("Camera").AddComponent<::Engine::Camera>());
    };
    ExpectViewRules<Ref<::Engine::Camera>, Canvas>(
        {&CanvasExtensions::WorldCameraAsProperty, make, [](Canvas& c) { return c.WorldCamera(); },
         [](Canvas& c, Ref<::Engine::Camera> v) { c.SetWorldCamera(v); }, camera(), camera()});
}

// Views may be built on a property that is still empty. Creating them raises nothing, since both
// factory calls stand outside the throw check; the error comes only when a value is accessed.
TEST_F(LayoutBindingsTest, ACanvasAddedWhileTheTreeRunsIsReachedThroughItsProperty) {
    auto held = std::make_shared<StateProperty<Ref<Canvas>>>();
    auto overrideSorting = CanvasExtensions::OverrideSortingAsProperty(held);
    auto order = CanvasExtensions::SortingOrderAsProperty(held);
    EXPECT_THROW(order->SetValue(5), ::Engine::MissingObjectError) << "no canvas yet";
    Ref<Canvas> canvas = Add<Canvas>();
    // The views built earlier are used again unchanged. They find the canvas because they ask the
    // property for it at each access and not once when they are created.
    held->SetValue(canvas);
    overrideSorting->SetValue(true);
    order->SetValue(5);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 5);
}

TEST_F(LayoutBindingsTest, CanvasGroupViewsFollowTheBindingRules) {
    auto make = [this] { return Add<CanvasGroup>(); };
    using B = Testing::ViewRules<bool, CanvasGroup>;
    for (const auto& [member, rules] : std::vector<std::pair<const char*, B>>{
             {"Interactable",
              {&CanvasGroupExtensions::InteractableAsProperty, make, [](CanvasGroup&g) { return g.Interactable(); },
               [](CanvasGroup&g, bool v) { g.SetInteractable(v); }, false, true}},
             {"BlocksRaycasts",
              {&CanvasGroupExtensions::BlocksRaycastsAsProperty, make, [](CanvasGroup&g) { return g.BlocksRaycasts(); },
               [](CanvasGroup&g, bool v) { g.SetBlocksRaycasts(v); }, false, true}},
             {"IgnoreParentGroups",
              {&CanvasGroupExtensions::IgnoreParentGroupsAsProperty, make,
               [](CanvasGroup&g) { return g.IgnoreParentGroups(); },
               [](CanvasGroup&g, bool v) { g.SetIgnoreParentGroups(v); }, true, false}},
         }) {
        SCOPED_TRACE(member);
        ExpectViewRules(rules);
    }
    SCOPED_TRACE("Alpha");
    ExpectViewRules<float, CanvasGroup>({&CanvasGroupExtensions::AlphaAsProperty, make,
                                         [](CanvasGroup& g) { return g.Alpha(); },
                                         [](CanvasGroup& g, float v) { g.SetAlpha(v); }, 0.5f, 0.2f});
    Ref<CanvasGroup> group = make();
    auto alpha = CanvasGroupExtensions::AlphaAsProperty(group);
    // 1.5 lies above the usual 0..1 alpha range and must come back as written. A float holds 1.5
    // exactly, so an exact comparison is sound here.
    alpha->SetValue(1.5f);
    EXPECT_EQ(alpha->Value(), 1.5f) << "not clamped";
}

} // namespace
} // namespace BehaviorTree::Engine
