/*
 * Checks the properties that expose colliders, character controllers, navigation agents and paths.
 * Some of them act when read: reading a move moves the controller and reading a destination
 * request sends it again, so the tests count reads and compare the component's own records. Others
 * are plain views, whose writes must reach the component unchanged. Agent types are looked up by
 * name in static navigation settings, which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Extensions/Bindings/NavigationExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/behaviortree-engine/Extensions/Bindings/BindingHarness.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::CharacterController;
using ::Engine::CollisionFlags;
using ::Engine::GameObject;
using ::Engine::NavMesh;
using ::Engine::NavMeshAgent;
using ::Engine::NavMeshPath;
using ::Engine::Ref;
using ::Engine::Vector3;
using Testing::AccessLog;
using Testing::Record;
namespace CC = CharacterControllerExtensions;
namespace NA = NavMeshAgentExtensions;

struct NavigationBindingsTest : ::Engine::Testing::EngineTest {
    ::Engine::Scene scene = runtime.Scenes().CreateScene("Navigation");
    // The settings belong to NavMesh and not to the runtime, so agent types created by one test
    // would still be there for the next. They are reset before the test as well as after it, so a
    // test does not depend on what ran earlier.
    NavigationBindingsTest() {
        runtime.Scenes().SetActiveScene(scene);
        NavMesh::ResetSettings();
    }
    ~NavigationBindingsTest() override { NavMesh::ResetSettings(); }

    template <typename T>
    static Ref<T> Add(const std::string& name = "Object") {
        return Ref<T>(GameObject::Create(name).AddComponent<T>());
    }
};

TEST_F(NavigationBindingsTest, ColliderViewsFollowTheBindingRules) {
    // A box collider is created but handed out as a Collider reference, which is the type the
    // views work on.
    auto make = [] { return Ref<::Engine::Collider>(GameObject::Create("Slot").AddComponent<::Engine::BoxCollider>()); };
    {
        SCOPED_TRACE("Enabled");
        Testing::ExpectViewRules<bool, ::Engine::Collider>({ColliderExtensions::EnabledAsProperty, make,
                                                            [](::Engine::Collider& c) { return c.Enabled(); },
                                                            [](::Engine::Collider& c, bool v) { c.SetEnabled(v); }, true, false});
    }
    {
        SCOPED_TRACE("IsTrigger");
        Testing::ExpectViewRules<bool, ::Engine::Collider>({ColliderExtensions::IsTriggerAsProperty, make,
                                                            [](::Engine::Collider& c) { return c.IsTrigger(); },
                                                            [](::Engine::Collider& c, bool v) { c.SetIsTrigger(v); }, true, false});
    }
}

TEST_F(NavigationBindingsTest, EveryReadOfMoveIsANewMove) {
    Ref<CharacterController> controller = Add<CharacterController>("Walker");
    auto log = std::make_shared<AccessLog>();
    auto heldController = Record(log, "controller", controller);
    auto motion = Record(log, "motion", Vector3{0, 0, 1});
    auto move = CC::MoveAsProperty(heldController, motion);
    // Building the property must not touch the controller or the motion, since a read here has an
    // effect.
    EXPECT_TRUE(log->entries.empty());
    controller->SetMoveResult(CollisionFlags::Below);
    // Three reads make three moves of (0, 0, 1), which puts the controller at (0, 0, 3). Code that
    // wants the flags twice must keep the value and not read the property again.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(move->Value(), CollisionFlags::Below);
    EXPECT_EQ(controller->Moves().size(), 3u);
    EXPECT_EQ(controller->GetTransform().Position(), (Vector3{0, 0, 3}));
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read controller", "read motion", "read controller", "read motion",
                                                      "read controller", "read motion"}));
    EXPECT_EQ(CC::MoveAsProperty(controller, Vector3{1, 0, 0})->Value(), CollisionFlags::Below);
    // A null motion raises NullReferenceError, while a missing controller raises
    // MissingObjectError.
    EXPECT_THROW(CC::MoveAsProperty(controller, Arg<Vector3>::FromProperty(nullptr))->Value(), ::Engine::NullReferenceError);
    Testing::ExpectMissingTargetFailsAtAccess<CharacterController>([](const Arg<Ref<CharacterController>>& missing) {
        EXPECT_THROW(CC::MoveAsProperty(missing, Vector3{})->Value(), ::Engine::MissingObjectError);
        EXPECT_THROW(CC::IsGroundedAsProperty(missing)->Value(), ::Engine::MissingObjectError);
    });

    // The last function must change the computed value so that the rules can see a difference;
    // flipping the flag does this whatever it was before.
    Testing::ExpectComputedRules<bool, CharacterController>(
        {CC::IsGroundedAsProperty, [] { return Add<CharacterController>(); }, [](CharacterController& c) { return c.IsGrounded(); },
         [](CharacterController& c) { c.SetIsGrounded(!c.IsGrounded()); }});
}

TEST_F(NavigationBindingsTest, SetDestinationAsksAtEveryReadAndPassesARefusalThrough) {
    Ref<NavMeshAgent> agent = Add<NavMeshAgent>("Agent");
    auto destination = std::make_shared<StateProperty<Vector3>>(Vector3{3, 0, 4});
    auto request = NA::SetDestinationAsProperty(agent, destination);
    // Off the mesh the request is refused and the destination stays at zero. The property returns
    // false and does not raise.
    agent->SetIsOnNavMesh(false);
    EXPECT_FALSE(request->Value());
    EXPECT_EQ(agent->Destination(), (Vector3{}));
    agent->SetIsOnNavMesh(true);
    EXPECT_TRUE(request->Value()) << "asked again at the next read";
    // The refused request is in the list too, so both entries read the same: one per read,
    // whatever the answer was.
    EXPECT_EQ(agent->Calls(), (std::vector<std::string>{"SetDestination 3 0 4", "SetDestination 3 0 4"}));
    // The agent stands at the origin, so the distance to (3, 0, 4) is the square root of 9 + 16,
    // which is 5.
    EXPECT_EQ(NA::RemainingDistanceAsProperty(agent)->Value(), 5.0f);

    // Unlike the request above, this view can be read without sending anything; writing to it is
    // what sets the destination.
    auto view = NA::DestinationAsProperty(agent);
    EXPECT_EQ(view->Value(), (Vector3{3, 0, 4}));
    EXPECT_EQ(agent->Calls().size(), 2u) << "reading asks nothing";
    view->SetValue({1, 0, 0});
    EXPECT_EQ(agent->Destination(), (Vector3{1, 0, 0}));

    auto path = NA::PathAsProperty(agent);
    // The path runs from the agent at the origin to the destination just written through the view.
    EXPECT_EQ(path->Value()->corners, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}));
    // Shared pointers compare by identity, so two reads give two path objects even though the
    // agent has not changed. A change made to one of them does not show in the next read.
    EXPECT_NE(path->Value(), path->Value()) << "fetched at every read";
    EXPECT_TRUE(NA::IsOnNavMeshAsProperty(agent)->Value());
    EXPECT_THROW(NA::SetDestinationAsProperty(agent, nullptr)->Value(), ::Engine::NullReferenceError);
    EXPECT_THROW(NA::SpeedAsProperty(Ref<NavMeshAgent>())->Value(), ::Engine::MissingObjectError);
}

TEST_F(NavigationBindingsTest, AgentTypeByNameTakesTheFirstExactMatch) {
    const int walker = NavMesh::CreateSettings("Walker").agentTypeID;
    const int second = NavMesh::CreateSettings("Walker").agentTypeID;
    const int flyer = NavMesh::CreateSettings("Flyer").agentTypeID;
    // The ids must differ, or the check for the first of two equal names would prove nothing.
    ASSERT_NE(walker, second);
    Ref<NavMeshAgent> agent = Add<NavMeshAgent>("Agent");
    auto type = NA::AgentTypeAsProperty(agent);
    // An agent starts with a type that is already in the settings after the reset, before any of
    // the names created here is used.
    EXPECT_EQ(type->Value(), "Humanoid");
    type->SetValue("Flyer");
    EXPECT_EQ(agent->AgentTypeID(), flyer);
    type->SetValue("Walker");
    EXPECT_EQ(agent->AgentTypeID(), walker) << "the first of two equal names";
    type->SetValue("walker");
    EXPECT_EQ(agent->AgentTypeID(), walker) << "letter case counts";
    EXPECT_EQ(type->Value(), "Walker");

    auto missing = NA::AgentTypeAsProperty(Ref<NavMeshAgent>());
    // The name is looked up before the agent is touched. An unknown name therefore ends quietly
    // even without an agent, while a known one goes on to the agent and raises.
    EXPECT_NO_THROW(missing->SetValue("Nobody")) << "no match: the agent is not touched";
    EXPECT_THROW(missing->SetValue("Flyer"), ::Engine::MissingObjectError);
    EXPECT_THROW(missing->Value(), ::Engine::MissingObjectError);
}

TEST_F(NavigationBindingsTest, AgentViewsAndTheUnusedEnableFlag) {
    Ref<NavMeshAgent> agent = Add<NavMeshAgent>("Agent");
    // False is passed for enable, yet the view still reads the agent's own value, true, and the
    // write below still goes through.
    auto update = NA::UpdatePositionAsProperty(agent, false);
    EXPECT_TRUE(update->Value()) << "enable is ignored";
    update->SetValue(false);
    EXPECT_FALSE(agent->UpdatePosition());
    NA::VelocityAsProperty(agent)->SetValue({1, 2, 3});
    NA::IsStoppedAsProperty(agent)->SetValue(true);
    // A negative speed is deliberately out of the ordinary: it shows that the view does not limit
    // what it passes on.
    NA::SpeedAsProperty(agent)->SetValue(-1.0f);
    NA::AvoidanceTypeAsProperty(agent)->SetValue(::Engine::ObstacleAvoidanceType::LowQualityObstacleAvoidance);
    NA::AvoidancePriorityAsProperty(agent)->SetValue(7);
    NA::AreaMaskAsProperty(agent)->SetValue(5);
    EXPECT_EQ(agent->Velocity(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_EQ(agent->Speed(), -1.0f) << "passed unchanged";
    EXPECT_EQ(agent->GetObstacleAvoidanceType(), ::Engine::ObstacleAvoidanceType::LowQualityObstacleAvoidance);
    EXPECT_EQ(agent->AvoidancePriority(), 7);
    EXPECT_EQ(NA::AreaMaskAsProperty(agent)->Value(), 5);
}

TEST_F(NavigationBindingsTest, CornersFollowThePathProperty) {
    auto first = std::make_shared<NavMeshPath>();
    first->corners = {{0, 0, 0}, {1, 0, 0}};
    auto second = std::make_shared<NavMeshPath>();
    second->corners = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    auto held = std::make_shared<StateProperty<std::shared_ptr<NavMeshPath>>>(first);
    // The collection is built on the property that holds the path and not on the path, so
    // replacing the path changes both the corners and the count taken from them.
    auto corners = NavMeshPathExtensions::CornersAsCollection(held);
    auto count = corners->Count();
    EXPECT_EQ(corners->Value().ToVector(), first->corners);
    held->SetValue(second);
    EXPECT_EQ(corners->Value().ToVector(), second->corners);
    // The count was obtained while the first path, with two corners, was held. It now gives 3
    // because it too is worked out at the read.
    EXPECT_EQ(count->Value(), 3);
    // An empty path raises at the read and does not pass for a path without corners.
    held->SetValue(nullptr);
    EXPECT_THROW(corners->Value(), ::Engine::MissingObjectError);
    EXPECT_THROW(NavMeshPathExtensions::CornersAsCollection(nullptr)->Value(), ::Engine::MissingObjectError);
}

} // namespace
} // namespace BehaviorTree::Engine
