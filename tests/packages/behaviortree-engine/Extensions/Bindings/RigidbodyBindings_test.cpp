/*
 * Exercises nodes that push rigid bodies and views that expose their fields, in 3D and 2D, and
 * checks the outcome on the body itself. Arguments are given either as plain values or as recorded
 * properties that write an entry to a shared access log on every read. A test builds a node, runs
 * it, then compares the body's list of pushes with the order of the logged reads. Pushes and log
 * entries both pile up across runs, so a check either clears the log first or counts from a
 * remembered size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Extensions/Bindings/RigidbodyExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/behaviortree-engine/Extensions/Bindings/BindingHarness.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::ForceMode;
using ::Engine::ForceMode2D;
using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Rigidbody;
using ::Engine::Rigidbody2D;
using ::Engine::Vector2;
using ::Engine::Vector3;
using Testing::AccessLog;
using Testing::Record;
namespace RB = RigidbodyExtensions;
namespace RB2 = Rigidbody2DExtensions;

struct RigidbodyBindingsTest : ::Engine::Testing::EngineTest {
    ::Engine::Scene scene = runtime.Scenes().CreateScene("Physics");
    // Add names no scene when it creates an object, so the scene is made active before any test
    // body runs.
    RigidbodyBindingsTest() { runtime.Scenes().SetActiveScene(scene); }

    // Returns a handle to the new component, not to its object. Every object gets the same name,
    // so tests must tell bodies apart by handle.
    template <typename T>
    static Ref<T> Add() {
        return Ref<T>(GameObject::Create("Body").AddComponent<T>());
    }
};

TEST_F(RigidbodyBindingsTest, ForceNodesAddAtEveryRunInTheirFourForms) {
    Ref<Rigidbody> body = Add<Rigidbody>();
    auto log = std::make_shared<AccessLog>();
    auto heldBody = Record(log, "body", body);
    auto heldForce = Record(log, "force", Vector3{0, 2, 0});
    auto heldMode = Record(log, "mode", ForceMode::Impulse);
    // One argument combination, with the push mode it must produce and the exact log entries, in
    // order, of a single run.
    struct Case {
        const char* form;
        NodePtr node;
        ForceMode mode;
        std::vector<std::string> reads;
    };
    // All four nodes push the same body and share the same held arguments. The held mode is
    // Impulse, yet it counts only in the last case: where the mode is left out the push must carry
    // Force.
    const std::vector<Case> cases{
        {"fixed body, fixed force, mode omitted", RB::AddForceAsNode(body, Vector3{0, 2, 0}), ForceMode::Force, {}},
        {"held body, fixed force, fixed mode", RB::AddForceAsNode(heldBody, Vector3{0, 2, 0}, ForceMode::Acceleration),
         ForceMode::Acceleration, {"read body"}},
        {"held body, held force, mode omitted", RB::AddForceAsNode(heldBody, heldForce), ForceMode::Force,
         {"read body", "read force"}},
        {"all held", RB::AddForceAsNode(heldBody, heldForce, heldMode), ForceMode::Impulse,
         {"read body", "read force", "read mode"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // Earlier cases have already pushed this body, so new entries are found by offset. By the
        // fourth case the list holds 6 pushes, and the two new ones are at 6 and 7.
        const std::size_t before = body->Pushes().size();
        log->Clear();
        EXPECT_EQ(c.node->Execute(), NodeStatus::Success);
        // Compared after the first run only, since the second run appends its own reads. Plain
        // arguments leave no entry, which is why the first case expects an empty list.
        EXPECT_EQ(log->entries, c.reads);
        EXPECT_EQ(c.node->Execute(), NodeStatus::Success) << "twice in one tick";
        // Stops the test on a wrong count, because the loop below indexes both new entries.
        ASSERT_EQ(body->Pushes().size(), before + 2);
        for (std::size_t i = before; i < before + 2; ++i) {
            EXPECT_EQ(body->Pushes()[i].amount, (Vector3{0, 2, 0}));
            EXPECT_EQ(body->Pushes()[i].mode, c.mode);
            EXPECT_FALSE(body->Pushes()[i].torque);
        }
    }

    // A held body followed between runs; an empty one fails after the arguments were read.
    Ref<Rigidbody> other = Add<Rigidbody>();
    // Built while the property still holds the first body. The push must land on the body set
    // afterwards, which shows that the target is looked up when the node runs.
    NodePtr torque = RB::AddTorqueAsNode(heldBody, heldForce, heldMode);
    heldBody->Set(other);
    torque->Execute();
    ASSERT_EQ(other->Pushes().size(), 1u);
    EXPECT_TRUE(other->Pushes()[0].torque);
    heldBody->Set(Ref<Rigidbody>());
    log->Clear();
    EXPECT_THROW(torque->Execute(), ::Engine::MissingObjectError);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read body", "read force", "read mode"}));
    // Still one push: the failed run did not fall back to the body used before.
    EXPECT_EQ(other->Pushes().size(), 1u);
}

// A 2D push keeps the vector force and the scalar torque in separate fields, with a flag telling
// them apart. The two nodes push in the order they run, so entry 0 is the force with the default
// mode and entry 1 the torque with Impulse.
TEST_F(RigidbodyBindingsTest, TwoDimensionalNodesTakeAVectorForceAndAScalarTorque) {
    Ref<Rigidbody2D> body = Add<Rigidbody2D>();
    RB2::AddForceAsNode(body, Vector2{1, 2})->Execute();
    RB2::AddTorqueAsNode(std::make_shared<StateProperty<Ref<Rigidbody2D>>>(body), std::make_shared<StateProperty<float>>(3.5f),
                         std::make_shared<StateProperty<ForceMode2D>>(ForceMode2D::Impulse))
        ->Execute();
    ASSERT_EQ(body->Pushes().size(), 2u);
    EXPECT_EQ(body->Pushes()[0].force, (Vector2{1, 2}));
    EXPECT_EQ(body->Pushes()[0].mode, ForceMode2D::Force);
    EXPECT_EQ(body->Pushes()[1].torque, 3.5f);
    EXPECT_EQ(body->Pushes()[1].mode, ForceMode2D::Impulse);
    EXPECT_TRUE(body->Pushes()[1].isTorque);
    // Building and running sit in the same expectation, so a throw from either step satisfies it.
    Testing::ExpectMissingTargetFailsAtAccess<Rigidbody2D>([](const Arg<Ref<Rigidbody2D>>& missing) {
        EXPECT_THROW(RB2::AddTorqueAsNode(missing, 1.0f)->Execute(), ::Engine::MissingObjectError);
    });
}

// Each rule check receives the view's builder, a factory for a new body, a direct getter and
// setter, and two different sample values. The getter and setter bypass the view, so its reads and
// writes can be compared with the body's own state.
TEST_F(RigidbodyBindingsTest, ViewsFollowTheBindingRules) {
    auto make3 = [] { return Add<Rigidbody>(); };
    auto make2 = [] { return Add<Rigidbody2D>(); };
    {
        SCOPED_TRACE("3D mass");
        Testing::ExpectViewRules<float, Rigidbody>({RB::MassAsProperty, make3, [](Rigidbody& b) { return b.Mass(); },
                                                    [](Rigidbody& b, float v) { b.SetMass(v); }, -2.0f, 4.0f});
    }
    {
        SCOPED_TRACE("3D kinematic");
        Testing::ExpectViewRules<bool, Rigidbody>({RB::IsKinematicAsProperty, make3, [](Rigidbody& b) { return b.IsKinematic(); },
                                                   [](Rigidbody& b, bool v) { b.SetIsKinematic(v); }, true, false});
    }
    {
        SCOPED_TRACE("3D position");
        Testing::ExpectViewRules<Vector3, Rigidbody>({RB::PositionAsProperty, make3, [](Rigidbody& b) { return b.Position(); },
                                                      [](Rigidbody& b, Vector3 v) { b.SetPosition(v); }, Vector3{1, 2, 3},
                                                      Vector3{-4, 0, 8}});
    }
    {
        SCOPED_TRACE("3D max angular velocity");
        Testing::ExpectViewRules<float, Rigidbody>({RB::MaxAngularVelocityAsProperty, make3,
                                                    [](Rigidbody& b) { return b.MaxAngularVelocity(); },
                                                    [](Rigidbody& b, float v) { b.SetMaxAngularVelocity(v); }, 50.0f, 1.0f});
    }
    {
        SCOPED_TRACE("2D rotation");
        Testing::ExpectViewRules<float, Rigidbody2D>({RB2::RotationAsProperty, make2, [](Rigidbody2D& b) { return b.Rotation(); },
                                                      [](Rigidbody2D& b, float v) { b.SetRotation(v); }, 90.0f, 0.0f});
    }
    {
        SCOPED_TRACE("2D constraints");
        using ::Engine::RigidbodyConstraints2D;
        // The first sample combines two flags, so the view has to carry a combination and not just
        // a single named constant.
        Testing::ExpectViewRules<RigidbodyConstraints2D, Rigidbody2D>(
            {RB2::ConstraintsAsProperty, make2, [](Rigidbody2D& b) { return b.Constraints(); },
             [](Rigidbody2D& b, RigidbodyConstraints2D v) { b.SetConstraints(v); },
             RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation, RigidbodyConstraints2D::FreezeAll});
    }
    // These views are written and the result is read straight from the body. Each vector uses a
    // different axis, so a view bound to the wrong member would show up as a wrong value.
    Ref<Rigidbody> body = make3();
    RB::VelocityAsProperty(body)->SetValue({1, 0, 0});
    RB::AngularVelocityAsProperty(body)->SetValue({0, 1, 0});
    RB::CenterOfMassAsProperty(body)->SetValue({0, 0, 1});
    RB::DragAsProperty(body)->SetValue(0.5f);
    RB::AngularDragAsProperty(body)->SetValue(0.25f);
    RB::RotationAsProperty(body)->SetValue(::Engine::Quaternion::Identity());
    EXPECT_EQ(body->Velocity(), (Vector3{1, 0, 0}));
    EXPECT_EQ(body->AngularVelocity(), (Vector3{0, 1, 0}));
    EXPECT_EQ(body->CenterOfMass(), (Vector3{0, 0, 1}));
    EXPECT_EQ(body->Drag(), 0.5f);
    EXPECT_EQ(body->AngularDrag(), 0.25f);
    Ref<Rigidbody2D> flat = make2();
    RB2::VelocityAsProperty(flat)->SetValue({1, 2});
    RB2::PositionAsProperty(flat)->SetValue({3, 4});
    RB2::AngularVelocityAsProperty(flat)->SetValue(5.0f);
    EXPECT_EQ(flat->Velocity(), (Vector2{1, 2}));
    // Read through a second, newly built view. The two views share nothing but the body, so the
    // value must have been stored there.
    EXPECT_EQ(RB2::PositionAsProperty(flat)->Value(), (Vector2{3, 4}));
    EXPECT_EQ(flat->AngularVelocity(), 5.0f);
}

} // namespace
} // namespace BehaviorTree::Engine
