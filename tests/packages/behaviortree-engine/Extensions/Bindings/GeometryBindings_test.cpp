/*
 * Tests the rotation, ray, plane and 2D hit bindings by placing values in properties, running or
 * reading the binding, and comparing the result with figures that can be worked out by hand. Many
 * bindings take each argument either as a fixed value or as a property, and the cases cover both
 * forms. A property argument is read again at each run or read, while a fixed one is kept as a
 * copy. Null properties raise NullReferenceError once the binding is used. The hit tests also need
 * a scene with real colliders, so they have a fixture of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Media/Rigidbody.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Extensions/Bindings/QuaternionExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/RayExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/behaviortree-engine/Extensions/Bindings/BindingHarness.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::Plane;
using ::Engine::Quaternion;
using ::Engine::Ray;
using ::Engine::Ref;
using ::Engine::Vector3;
using Testing::AccessLog;
using Testing::Record;

// The value's type is deduced from the argument, so callers write it out where it matters:
// std::optional<float>(2.0f) gives an optional property, while a bare 2.0f would give a float one.
template <typename T> std::shared_ptr<StateProperty<T>> Held(T value) {
    return std::make_shared<StateProperty<T>>(std::move(value));
}

// The angles have been turned into a quaternion and back, so they are compared within a thousandth
// of a degree. Nothing is wrapped here: 270 and -90 count as different.
void ExpectAngles(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(GeometryBindingsTest, AssignFromEulerReadsBackThroughEulerAngles) {
    auto rotation = Held(Quaternion::Identity());
    auto angles = QuaternionExtensions::EulerAnglesAsProperty(rotation);
    struct Case {
        const char* what;
        NodePtr node;
        Vector3 expected;
    };
    auto z = Held(90.0f);
    // All five nodes write to the one shared rotation. The last case shows the range of the angles
    // read back: -90 comes out as -90 + 360 = 270.
    const std::vector<Case> cases{
        {"all fixed", QuaternionExtensions::AssignFromEulerAsNode(rotation, 0.0f, 0.0f, 90.0f), {0, 0, 90}},
        {"z held", QuaternionExtensions::AssignFromEulerAsNode(rotation, 0.0f, 0.0f, z), {0, 0, 90}},
        {"x held", QuaternionExtensions::AssignFromEulerAsNode(rotation, Held(30.0f), 0.0f, 0.0f), {30, 0, 0}},
        {"vector held", QuaternionExtensions::AssignFromEulerAsNode(rotation, Held(Vector3{0, 45, 0})), {0, 45, 0}},
        {"z of -90", QuaternionExtensions::AssignFromEulerAsNode(rotation, Vector3{0, 0, -90}), {0, 0, 270}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left. The first two cases expect the same angles, so
        // without this a second node that wrote nothing would pass.
        rotation->SetValue(Quaternion::Identity());
        EXPECT_EQ(c.node->Execute(), NodeStatus::Success);
        ExpectAngles(angles->Value(), c.expected);
    }
    // Case 1 is the one holding z, so the position of the cases in the table matters here. Running
    // its node again must pick up 180.
    z->SetValue(180.0f);
    cases[1].node->Execute();
    ExpectAngles(angles->Value(), {0, 0, 180});

    angles->SetValue({0, 0, 90});
    EXPECT_EQ(rotation->Value(), Quaternion::Euler(0, 0, 90)) << "a write stores the rotation of the angles";
    EXPECT_THROW(QuaternionExtensions::AssignFromEulerAsNode(nullptr, 0.0f, 0.0f, 0.0f)->Execute(),
                 ::Engine::NullReferenceError);
    EXPECT_THROW(QuaternionExtensions::EulerAnglesAsProperty(StatePropertyPtr<Quaternion>())->Value(),
                 ::Engine::NullReferenceError);
}

TEST(GeometryBindingsTest, AFixedRotationsViewKeepsItsOwnCopy) {
    const Quaternion original = Quaternion::Euler(0, 0, 10);
    // A plain quaternion is passed, not a property, so each view has storage of its own. Writing
    // to one changes neither the other view nor the constant they were made from.
    auto view = QuaternionExtensions::EulerAnglesAsProperty(original);
    auto other = QuaternionExtensions::EulerAnglesAsProperty(original);
    view->SetValue({0, 45, 0});
    ExpectAngles(view->Value(), {0, 45, 0});
    ExpectAngles(other->Value(), {0, 0, 10});
    EXPECT_EQ(original, Quaternion::Euler(0, 0, 10));
}

TEST(GeometryBindingsTest, MultiplyTurnsTheRotationAtEveryRun) {
    auto rotation = Held(Quaternion::Identity());
    // Given a rotation property and a quaternion, this returns a node that stores the product
    // back, in spite of its name. Three runs of 30 degrees add up to 90.
    NodePtr turn = QuaternionExtensions::MultiplyAsProperty(rotation, Quaternion::Euler(0, 30, 0));
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(turn->Execute(), NodeStatus::Success);
    ExpectAngles(rotation->Value().eulerAngles(), {0, 90, 0});

    auto log = std::make_shared<AccessLog>();
    auto recorded = Record(log, "rotation", Quaternion::Identity());
    auto q = Record(log, "q", Quaternion::Euler(0, 0, 90));
    QuaternionExtensions::MultiplyAsProperty(recorded, q)->Execute();
    // The order of access is part of the contract: the rotation is read before the factor, and
    // there is a single write at the end.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read rotation", "read q", "write rotation"}));
    // Two rotations about mixed axes, for which a * b and b * a differ. Turns about one shared
    // axis would hide a swapped order.
    const Quaternion a = Quaternion::Euler(10, 20, 30), b = Quaternion::Euler(-40, 5, 60);
    recorded->Set(a);
    q->Set(b);
    QuaternionExtensions::MultiplyAsProperty(recorded, q)->Execute();
    EXPECT_EQ(recorded->Value(), a * b) << "the current rotation on the left";

    // With a vector as the second argument the result is a property, not a node. A quarter turn
    // about z takes (1, 0, 0) to (0, 1, 0).
    auto point = QuaternionExtensions::MultiplyAsProperty(Held(Quaternion::Euler(0, 0, 90)), Held(Vector3{1, 0, 0}));
    const Vector3 turned = point->Value();
    EXPECT_NEAR(turned.x, 0.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-5f);
    EXPECT_THROW(QuaternionExtensions::MultiplyAsProperty(nullptr, Quaternion::Identity())->Execute(),
                 ::Engine::NullReferenceError);
}

TEST(GeometryBindingsTest, PlaneRaycastGivesADistanceOnlyInFrontOfTheRay) {
    // The normal points up and the offset is 0, so this is the plane y = 0.
    const Plane ground({0, 1, 0}, 0.0f);
    struct Case {
        const char* what;
        Ray ray;
        std::optional<float> expected;
    };
    // From height 1 straight down the distance is 1. Pointing away and running parallel give no
    // distance, and neither does starting on the plane: a distance of 0 counts as no hit.
    const std::vector<Case> cases{
        {"down onto the plane", Ray({0, 1, 0}, {0, -1, 0}), 1.0f},
        {"away from the plane", Ray({0, 1, 0}, {0, 1, 0}), std::nullopt},
        {"along the plane", Ray({0, 1, 0}, {1, 0, 0}), std::nullopt},
        {"from the plane itself", Ray({0, 0, 0}, {0, -1, 0}), std::nullopt},
    };
    // One ray property feeds both bindings, which are built once and read again for each case, so
    // each read has to fetch the current ray.
    auto ray = Held(Ray());
    auto fixed = PlaneExtensions::RaycastAsProperty(ground, ray);
    auto held = PlaneExtensions::RaycastAsProperty(Held(ground), ray);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ray->SetValue(c.ray);
        EXPECT_EQ(fixed->Value(), c.expected);
        EXPECT_EQ(held->Value(), c.expected);
    }
    EXPECT_THROW(PlaneExtensions::RaycastAsProperty(ground, nullptr)->Value(), ::Engine::NullReferenceError);
}

TEST(GeometryBindingsTest, CreateNormalisesAboveTheThresholdAndGetPointWalksAlong) {
    auto ray = Held(Ray());
    struct Case {
        Vector3 direction, expected;
    };
    // (0, 0, 5) is divided by its length 5, and (3, 4, 0), also of length 5, becomes (0.6, 0.8,
    // 0). A length of 0.000001 lies under the threshold and gives the zero vector instead of a
    // unit one.
    for (const Case& c :
         std::vector<Case>{{{0, 0, 5}, {0, 0, 1}}, {{0, 0, 0.000001f}, {0, 0, 0}}, {{3, 4, 0}, {0.6f, 0.8f, 0}}}) {
        SCOPED_TRACE(c.direction.z);
        EXPECT_EQ(RayExtensions::CreateAsNode(ray, Held(Vector3{1, 2, 3}), c.direction)->Execute(),
                  NodeStatus::Success);
        EXPECT_EQ(ray->Value().origin, (Vector3{1, 2, 3}));
        EXPECT_EQ(ray->Value().direction, c.expected);
    }

    ray->SetValue(Ray({0, 1, 0}, {0, -1, 0}));
    // (0, 1, 0) + 2 * (0, -1, 0) = (0, -1, 0).
    EXPECT_EQ(RayExtensions::GetPointAsProperty(ray, 2.0f)->Value(), (Vector3{0, -1, 0}));
    auto distance = Held(std::optional<float>(2.0f));
    auto point = RayExtensions::GetPointAsProperty(ray, distance);
    EXPECT_EQ(point->Value(), (Vector3{0, -1, 0}));
    // The property is still there but holds no distance, so reading the point throws
    // InvalidOperationError; a null property is a different case.
    distance->SetValue(std::nullopt);
    EXPECT_THROW(point->Value(), ::Engine::InvalidOperationError);
    // The raycast's optional distance goes straight in as the argument. Both parts read the same
    // ray: the plane is 1 away, so the point is (0, 1, 0) + 1 * (0, -1, 0) = (0, 0, 0).
    auto hit = RayExtensions::GetPointAsProperty(ray, PlaneExtensions::RaycastAsProperty(Plane({0, 1, 0}, 0.0f), ray));
    EXPECT_EQ(hit->Value(), (Vector3{0, 0, 0})) << "fed by the plane raycast";
    EXPECT_THROW(RayExtensions::CreateAsNode(nullptr, Vector3{}, Vector3{})->Execute(), ::Engine::NullReferenceError);
}

// The scene is a member of the derived fixture, so it is made after the base has set up the
// runtime. The test creates its objects without naming a scene, hence the active one set here.
struct HitBindingsTest : ::Engine::Testing::EngineTest {
    ::Engine::Scene scene = runtime.Scenes().CreateScene("Physics");
    HitBindingsTest() { runtime.Scenes().SetActiveScene(scene); }
};

TEST_F(HitBindingsTest, HitsLookTheirColliderAndBodyUpAtEveryRead) {
    ::Engine::GameObject& loose = ::Engine::GameObject::Create("Loose");
    ::Engine::GameObject& body = ::Engine::GameObject::Create("Body");
    // Just this object gets a body. The other has a collider alone, so one hit has a body to find
    // and the other must yield null without an error.
    body.AddComponent<::Engine::Rigidbody2D>();
    ::Engine::RaycastHit2D withoutBody;
    withoutBody.collider = Ref<::Engine::Collider2D>(loose.AddComponent<::Engine::BoxCollider2D>());
    ::Engine::RaycastHit2D withBody;
    withBody.collider = Ref<::Engine::Collider2D>(body.AddComponent<::Engine::CircleCollider2D>());

    EXPECT_EQ(RaycastHit2DExtensions::RigidbodyAsProperty(withoutBody)->Value(), nullptr);
    EXPECT_EQ(RaycastHit2DExtensions::ColliderAsProperty(Held(withoutBody))->Value(), withoutBody.collider);
    auto bodyOf = RaycastHit2DExtensions::RigidbodyAsProperty(withBody);
    EXPECT_EQ(bodyOf->Value(), Ref<::Engine::Rigidbody2D>(body.GetComponent<::Engine::Rigidbody2D>()));
    // Both properties exist before the collider's object is destroyed. A body or collider looked
    // up once at building could not turn into null afterwards.
    auto colliderOf = RaycastHit2DExtensions::ColliderAsProperty(withBody);
    ::Engine::Object::DestroyImmediate(withBody.collider.Owner());
    EXPECT_EQ(bodyOf->Value(), nullptr) << "a destroyed collider has no body";
    EXPECT_EQ(colliderOf->Value(), nullptr);
    // A destroyed collider reads as null, but a null hit property is an error: there is no hit to
    // look into.
    EXPECT_THROW(
        RaycastHit2DExtensions::ColliderAsProperty(Arg<::Engine::RaycastHit2D>::FromProperty(nullptr))->Value(),
        ::Engine::NullReferenceError);
}

} // namespace
} // namespace BehaviorTree::Engine
