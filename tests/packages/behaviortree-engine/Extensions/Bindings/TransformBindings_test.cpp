/*
 * Checks the transform bindings on small hierarchies whose poses make local and world values
 * differ, so that a mix-up of the two shows in the numbers. Views read or write a pose, a parent
 * or a sibling index, while nodes act when executed; results are compared with the transform
 * itself. Where the moment of reading matters, arguments are recorded properties and the access
 * log is compared too. Some bindings read their transform while being built and others when used,
 * so the order of building, changing the held value and executing is part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/RectTransform.h"
#include "packages/behaviortree-engine/Extensions/Bindings/TransformExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/behaviortree-engine/Extensions/Bindings/BindingHarness.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::GameObject;
using ::Engine::Quaternion;
using ::Engine::Ref;
using ::Engine::Transform;
using ::Engine::Vector3;
using Testing::AccessLog;
using Testing::Record;
namespace TE = TransformExtensions;

struct TransformBindingsTest : ::Engine::Testing::EngineTest {
    ::Engine::Scene scene = runtime.Scenes().CreateScene("Transforms");
    TransformBindingsTest() { runtime.Scenes().SetActiveScene(scene); }

    // With the default empty parent the new object becomes a root; otherwise it starts as the last
    // child of the given transform.
    static Ref<Transform> Make(const std::string& name, const Ref<Transform>& parent = {}) {
        return Ref<Transform>(GameObject::Create(name, parent.Get()).GetTransform());
    }
};

// Compares by component with a small tolerance. Poses that pass through a 90 degree turn pick up
// rounding from sines and cosines, so an exact comparison could fail on a correct result.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformBindingsTest, PoseViewsFollowTheBindingRules) {
    // Under a moved, turned and scaled parent, so that local and world values differ.
    Ref<Transform> parent = Make("Parent");
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    auto make = [&] { return Make("Item", parent); };
    // Wraps a binding so that the harness can call it with one argument type, whatever parameter
    // type the binding itself declares. The binding's type is deduced from its name, so an
    // overloaded one cannot be passed here.
    auto build = [](auto builder) { return [builder](Arg<Ref<Transform>> t) { return builder(std::move(t)); }; };
    // The two turns use different axes, so a view that kept the first value could not pass for the
    // second.
    const Quaternion turnA = Quaternion::Euler(0, 0, 90);
    const Quaternion turnB = Quaternion::Euler(90, 0, 0);
    {
        SCOPED_TRACE("LocalPosition");
        Testing::ExpectViewRules<Vector3, Transform>({build(TE::LocalPositionAsProperty), make, [](Transform& t) { return t.LocalPosition(); },
                                           [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, Vector3{1, 2, 3}, Vector3{4, 5, 6}});
    }
    {
        SCOPED_TRACE("Position");
        // Moved and scaled but not turned, so that world values come back exactly.
        Ref<Transform> straight = Make("Straight");
        straight->SetPosition({10, 0, 0});
        straight->SetLocalScale({2, 2, 2});
        auto makeStraight = [&] { return Make("Item", straight); };
        // Under a parent at x = 10 with scale 2, the world point (12, 0, 0) is stored as local (1,
        // 0, 0), and (10, 4, 0) as (0, 2, 0). Halving and doubling such numbers loses no bits.
        Testing::ExpectViewRules<Vector3, Transform>({build(TE::PositionAsProperty), makeStraight, [](Transform& t) { return t.Position(); },
                                           [](Transform& t, Vector3 v) { t.SetPosition(v); }, Vector3{12, 0, 0}, Vector3{10, 4, 0}});
    }
    {
        SCOPED_TRACE("LocalRotation");
        Testing::ExpectViewRules<Quaternion, Transform>({build(TE::LocalRotationAsProperty), make,
                                              [](Transform& t) { return t.LocalRotation(); },
                                              [](Transform& t, Quaternion q) { t.SetLocalRotation(q); }, turnA, turnB});
    }
    {
        SCOPED_TRACE("LocalScale");
        Testing::ExpectViewRules<Vector3, Transform>({build(TE::LocalScaleAsProperty), make, [](Transform& t) { return t.LocalScale(); },
                                           [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, Vector3{3, 3, 3}, Vector3{0.5f, 1, 2}});
    }
    Ref<Transform> item = make();
    TE::PositionAsProperty(item)->SetValue({12, 4, 0});
    ExpectNear(item->Position(), {12, 4, 0});
    // The offset from the parent is (2, 4, 0). Undoing the 90 degree turn about y gives (0, 4, 2),
    // and dividing by the scale of 2 gives (0, 2, 1).
    ExpectNear(item->LocalPosition(), {0, 2, 1});
    TE::RotationAsProperty(item)->SetValue(Quaternion::Identity());
    EXPECT_NEAR(Quaternion::Angle(item->Rotation(), Quaternion::Identity()), 0.0f, 1e-2f);
    // A world rotation is the parent's rotation combined with the local one, so an unturned item
    // under a parent turned by 90 degrees must hold the opposite turn locally.
    EXPECT_NEAR(Quaternion::Angle(item->LocalRotation(), Quaternion::Euler(0, -90, 0)), 0.0f, 1e-2f);
}

TEST_F(TransformBindingsTest, ParentViewKeepsTheWorldPoseAndRefusesCycles) {
    Ref<Transform> parent = Make("Parent");
    parent->SetPosition({5, 0, 0});
    Ref<Transform> item = Make("Item");
    item->SetPosition({1, 1, 1});
    auto view = TE::ParentAsProperty(item);
    EXPECT_TRUE(view->Value().IsEmpty()) << "a root has no parent";
    view->SetValue(parent);
    EXPECT_EQ(view->Value(), parent);
    ExpectNear(item->Position(), {1, 1, 1});
    // The world position stays at (1, 1, 1), so the local one becomes the difference from the
    // parent at (5, 0, 0): 1 - 5 = -4 in x.
    ExpectNear(item->LocalPosition(), {-4, 1, 1});

    Ref<Transform> child = Make("Child", item);
    // This is the fixture's engine log, which counts messages by level; other tests hide it behind
    // a local access log of the same name. Clearing it makes the count below cover just the two
    // refused calls.
    log->Clear();
    // The first call offers the item's own child as parent, the second the item itself. Neither
    // throws: each logs one error and leaves the old parent in place.
    TE::ParentAsProperty(item)->SetValue(child);
    TE::SetParentAsNode(item, item, true)->Execute();
    EXPECT_EQ(item->Parent(), parent.Get()) << "a parent inside the subtree is refused";
    EXPECT_EQ(log->Count(::Engine::LogLevel::Error), 2u);

    // An empty reference detaches the item and makes it a root again, still without moving it in
    // the world.
    view->SetValue({});
    EXPECT_EQ(item->Parent(), nullptr);
    ExpectNear(item->Position(), {1, 1, 1});
}

TEST_F(TransformBindingsTest, SetParentKeepsTheWorldOrTheLocalPose) {
    struct Case {
        bool worldPositionStays;
        Vector3 local;
        Vector3 world;
    };
    // The parent is at x = 10 and the item at x = 1. Keeping the world position turns the local x
    // into 1 - 10 = -9; keeping the local position moves the world x to 10 + 1 = 11. Both objects
    // are made anew for each case, since the first run changes the item's parent.
    for (const Case& c : {Case{true, {-9, 2, 0}, {1, 2, 0}}, Case{false, {1, 2, 0}, {11, 2, 0}}}) {
        SCOPED_TRACE(c.worldPositionStays);
        Ref<Transform> parent = Make("Overlay");
        parent->SetPosition({10, 0, 0});
        Ref<Transform> item = Make("Racer");
        item->SetPosition({1, 2, 0});
        auto log = std::make_shared<AccessLog>();
        auto heldItem = Record(log, "transform", item);
        auto heldParent = Record(log, "parent", parent);
        NodePtr node = TE::SetParentAsNode(heldItem, heldParent, c.worldPositionStays);
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        // The log is not cleared after building, so this also shows that each argument is read
        // once in total, the transform before the parent.
        EXPECT_EQ(log->entries, (std::vector<std::string>{"read transform", "read parent"}));
        EXPECT_EQ(item->Parent(), parent.Get());
        ExpectNear(item->LocalPosition(), c.local);
        ExpectNear(item->Position(), c.world);
    }
    // The parent is valid here, so the error can only concern the empty transform.
    EXPECT_THROW(TE::SetParentAsNode(Ref<Transform>(), Make("P"), true)->Execute(), ::Engine::MissingObjectError);
}

TEST_F(TransformBindingsTest, SiblingOrderMembers) {
    Ref<Transform> list = Make("List");
    Ref<Transform> a = Make("A", list);
    Ref<Transform> b = Make("B", list);
    Ref<Transform> c = Make("C", list);
    auto log = std::make_shared<AccessLog>();
    auto held = Record(log, "transform", a);

    NodePtr last = TE::SetAsLastSiblingAsNode(held);
    // The property is handed over as read-only, yet the resulting index can be written: it changes
    // the transform's place among its siblings, not the property.
    auto index = TE::SiblingIndex(std::static_pointer_cast<IReadOnlyStateProperty<Ref<Transform>>>(held));
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read transform", "read transform", "read transform"}))
        << "read while built: once for the node, twice for the index";
    // Both bindings took A when they were built, so pointing the property at B must not redirect
    // them. The node turns A, B, C into B, C, A, and writing index 0 then restores A, B, C.
    held->Set(b);
    EXPECT_EQ(last->Execute(), NodeStatus::Success);
    EXPECT_EQ(a->GetSiblingIndex(), 2) << "the transform read at build is moved";
    EXPECT_EQ(index->Value(), 2);
    index->SetValue(0);
    EXPECT_EQ(a->GetSiblingIndex(), 0);
    EXPECT_EQ(log->entries.size(), 3u) << "never read again";

    // Three siblings allow the indices 0 to 2, so 99 ends up as 2 and -5 as 0, without an error.
    auto plain = TE::SiblingIndex(c);
    plain->SetValue(99);
    EXPECT_EQ(c->GetSiblingIndex(), 2) << "clamped to the last place";
    plain->SetValue(-5);
    EXPECT_EQ(c->GetSiblingIndex(), 0);

    // A null property does not fail while the node is built, even though this node reads its
    // transform at that time. The error is kept for the run.
    auto missing = Arg<Ref<Transform>>::FromProperty(nullptr);
    NodePtr unbound = TE::SetAsLastSiblingAsNode(missing);
    EXPECT_THROW(unbound->Execute(), ::Engine::MissingObjectError);
}

TEST_F(TransformBindingsTest, DirectionUsesRotationOnlyAndInversePointUsesTheWholePose) {
    Ref<Transform> view = Make("View");
    view->SetPosition({3, 0, 0});
    view->SetLocalScale({2, 2, 2});
    view->SetRotation(Quaternion::Euler(0, 90, 0));
    auto log = std::make_shared<AccessLog>();
    auto heldView = Record(log, "transform", view);
    auto direction = Record(log, "direction", Vector3{0, 0, 1});
    auto point = Record(log, "point", Vector3{3, 0, 2});

    auto turned = TE::TransformDirectionAsProperty(heldView, direction);
    // The 90 degree turn about y takes +z to +x. Had scale and position counted as well, the
    // result would be (5, 0, 0) instead of (1, 0, 0).
    ExpectNear(turned->Value(), {1, 0, 0});
    ExpectNear(TE::TransformDirectionAsProperty(view, Vector3{0, 0, 1})->Value(), {1, 0, 0});
    auto local = TE::InverseTransformPoint(heldView, point);
    // Subtracting the position leaves (0, 0, 2), undoing the turn gives (-2, 0, 0), and dividing
    // by the scale of 2 gives (-1, 0, 0).
    ExpectNear(local->Value(), {-1, 0, 0});
    // Two reads for each property evaluated with held arguments, the transform first. The
    // evaluation with plain arguments in between leaves no entry.
    EXPECT_EQ(log->entries,
              (std::vector<std::string>{"read transform", "read direction", "read transform", "read point"}));
    EXPECT_THROW(TE::TransformDirectionAsProperty(view, Arg<Vector3>::FromProperty(nullptr))->Value(),
                 ::Engine::NullReferenceError);
}

TEST_F(TransformBindingsTest, RotateAroundTurnsPositionAndRotation) {
    Ref<Transform> item = Make("Item");
    item->SetPosition({2, 0, 0});
    auto log = std::make_shared<AccessLog>();
    // The language does not fix the order in which these four arguments are created. The order
    // expected below comes from the node's own reads.
    NodePtr node = TE::RotateAroundAsNode(Record(log, "transform", item), Record(log, "point", Vector3{1, 0, 0}),
                                          Record(log, "axis", Vector3{0, 1, 0}), Record(log, "angle", 90.0f));
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read transform", "read point", "read axis", "read angle"}));
    // Seen from the point (1, 0, 0) the item is at (1, 0, 0). Turned by 90 degrees about y that
    // offset becomes (0, 0, -1), and adding the point back gives (1, 0, -1).
    ExpectNear(item->Position(), {1, 0, -1});
    EXPECT_NEAR(Quaternion::Angle(item->Rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 1e-2f);
    EXPECT_THROW(TE::RotateAroundAsNode(item, nullptr, nullptr, nullptr)->Execute(), ::Engine::NullReferenceError);
}

TEST_F(TransformBindingsTest, RectTransformAndAnchoredPosition) {
    GameObject& panel = GameObject::Create<::Engine::RectTransform>("Panel");
    Ref<::Engine::RectTransform> rect(dynamic_cast<::Engine::RectTransform&>(panel.GetTransform()));
    // A nonzero depth is set first, so that the checks below can tell an ignored z from one that
    // was written.
    rect->SetLocalPosition({0, 0, 4});
    // Held as a general component reference, so that a component of another type can take its
    // place later in the test.
    auto component = std::make_shared<StateProperty<Ref<::Engine::Component>>>(Ref<::Engine::Component>(*rect));
    auto asRect = TE::RectTransform(component);
    EXPECT_EQ(asRect->Value(), rect);

    auto anchored = TE::AnchoredPosition(asRect);
    anchored->SetValue({5, 7, 9});
    EXPECT_EQ(rect->AnchoredPosition().x, 5.0f);
    EXPECT_EQ(rect->AnchoredPosition().y, 7.0f);
    EXPECT_EQ(rect->LocalPosition().z, 4.0f) << "z is ignored on write";
    const Vector3 read = anchored->Value();
    EXPECT_EQ(read.x, 5.0f);
    EXPECT_EQ(read.y, 7.0f);
    EXPECT_EQ(read.z, 0.0f) << "z reads as 0 whatever the depth";

    Ref<Transform> plain = Make("Plain");
    // The cast view was built earlier but looks at the held component on each read, so it fails
    // from now on. The anchored position reads through that view, and the same error reaches its
    // caller.
    component->SetValue(Ref<::Engine::Component>(*plain));
    EXPECT_THROW(asRect->Value(), ::Engine::InvalidCastError);
    EXPECT_THROW(asRect->Value(), ::Engine::InvalidCastError) << "at every read";
    EXPECT_THROW(anchored->Value(), ::Engine::InvalidCastError);
}

} // namespace
} // namespace BehaviorTree::Engine
