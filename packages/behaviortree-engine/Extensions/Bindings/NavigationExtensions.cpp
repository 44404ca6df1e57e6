/*
 * Builds properties and a collection over colliders, character controllers, navigation agents and
 * paths, as closures that call the engine only when the result is read or written. Building one
 * touches no engine object, so a bad target shows up at the first access that uses it. Colliders
 * and controllers arrive as an Arg that is resolved again on each access, whereas an agent is a
 * Ref fixed at building and dereferenced inside the closure. No value is cached, so two reads can
 * differ. Some reads also act on the engine: they move a controller or request a destination.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/NavigationExtensions.h"

#include <utility>

#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree/Core/State/Collection/FuncStateCollection.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree::Engine {

using ::Engine::Ref;
using ::Engine::Vector3;

namespace ColliderExtensions {

using ::Engine::Collider;

// Both closures capture their own copy of the argument. Moving it into the first would leave the
// second with a moved-from argument.
StatePropertyPtr<bool> EnabledAsProperty(Arg<Ref<Collider>> collider) {
    return std::make_shared<AnonymousStateProperty<bool>>(
        [collider] { return Detail::ReadBound(collider, "collider")->Enabled(); },
        [collider](bool enabled) { Detail::ReadBound(collider, "collider")->SetEnabled(enabled); });
}

StatePropertyPtr<bool> IsTriggerAsProperty(Arg<Ref<Collider>> collider) {
    return std::make_shared<AnonymousStateProperty<bool>>(
        [collider] { return Detail::ReadBound(collider, "collider")->IsTrigger(); },
        [collider](bool trigger) { Detail::ReadBound(collider, "collider")->SetIsTrigger(trigger); });
}

} // namespace ColliderExtensions

namespace CharacterControllerExtensions {

ReadOnlyPropertyPtr<bool> IsGroundedAsProperty(ControllerArg characterController) {
    return std::make_shared<FuncStateProperty<bool>>([characterController = std::move(characterController)] {
        return Detail::ReadBound(characterController, "character controller")->IsGrounded();
    });
}

ReadOnlyPropertyPtr<::Engine::CollisionFlags> MoveAsProperty(ControllerArg characterController, Arg<Vector3> motion) {
    return std::make_shared<FuncStateProperty<::Engine::CollisionFlags>>(
        [characterController = std::move(characterController), motion = std::move(motion)] {
            // The controller is resolved before the motion, so a controller that cannot be read
            // raises before the motion property is evaluated, and the move happens only once both
            // are known. Two reads with a motion of (0, 0, 1) ask for two such moves, so a caller
            // that needs the flags twice should keep the first result.
            const Ref<::Engine::CharacterController> controller = Detail::ReadBound(characterController, "character controller");
            const Vector3 step = motion.Get();
            return controller->Move(step);
        });
}

} // namespace CharacterControllerExtensions

namespace NavMeshAgentExtensions {

using ::Engine::NavMeshAgent;

namespace {
// V has to be named by the caller, because it cannot be deduced from the two accessors. The agent
// is copied into both closures and dereferenced there, not here, which puts off any failure until
// access. The captured copy is const, yet the setter needs a mutable agent, so this relies on a
// const Ref giving non-const access.
template <typename V, typename Get, typename Set>
StatePropertyPtr<V> View(AgentRef agent, Get get, Set set) {
    return std::make_shared<AnonymousStateProperty<V>>([agent, get] { return get(*agent); },
                                                       [agent, set](V value) { set(*agent, value); });
}
// With a single closure to feed, the agent can be moved instead of copied.
template <typename V, typename Get>
ReadOnlyPropertyPtr<V> Computed(AgentRef agent, Get get) {
    return std::make_shared<FuncStateProperty<V>>([agent = std::move(agent), get] { return get(*agent); });
}
} // namespace

StatePropertyPtr<bool> UpdatePositionAsProperty(AgentRef navMeshAgent, [[maybe_unused]] bool enable) {
    return View<bool>(
        std::move(navMeshAgent), [](const NavMeshAgent& a) { return a.UpdatePosition(); },
        [](NavMeshAgent& a, bool v) { a.SetUpdatePosition(v); });
}
StatePropertyPtr<Vector3> VelocityAsProperty(AgentRef navMeshAgent) {
    return View<Vector3>(
        std::move(navMeshAgent), [](const NavMeshAgent& a) { return a.Velocity(); },
        [](NavMeshAgent& a, Vector3 v) { a.SetVelocity(v); });
}
// The answer of SetDestination is dropped on a write; use SetDestinationAsProperty where the
// caller has to know it.
StatePropertyPtr<Vector3> DestinationAsProperty(AgentRef navMeshAgent) {
    return View<Vector3>(
        std::move(navMeshAgent), [](const NavMeshAgent& a) { return a.Destination(); },
        [](NavMeshAgent& a, Vector3 v) { a.SetDestination(v); });
}
StatePropertyPtr<bool> IsStoppedAsProperty(AgentRef navMeshAgent) {
    return View<bool>(
        std::move(navMeshAgent), [](const NavMeshAgent& a) { return a.IsStopped(); },
        [](NavMeshAgent& a, bool v) { a.SetIsStopped(v); });
}
StatePropertyPtr<float> SpeedAsProperty(AgentRef navMeshAgent) {
    return View<float>(
        std::move(navMeshAgent), [](const NavMeshAgent& a) { return a.Speed(); }, [](NavMeshAgent& a, float v) { a.SetSpeed(v); });
}
StatePropertyPtr<::Engine::ObstacleAvoidanceType> AvoidanceTypeAsProperty(AgentRef navMeshAgent) {
    return View<::Engine::ObstacleAvoidanceType>(
        std::move(navMeshAgent), [](const NavMeshAgent& a) { return a.GetObstacleAvoidanceType(); },
        [](NavMeshAgent& a, ::Engine::ObstacleAvoidanceType v) { a.SetObstacleAvoidanceType(v); });
}
StatePropertyPtr<int> AvoidancePriorityAsProperty(AgentRef navMeshAgent) {
    return View<int>(
        std::move(navMeshAgent), [](const NavMeshAgent& a) { return a.AvoidancePriority(); },
        [](NavMeshAgent& a, int v) { a.SetAvoidancePriority(v); });
}
StatePropertyPtr<int> AreaMaskAsProperty(AgentRef navMeshAgent) {
    return View<int>(
        std::move(navMeshAgent), [](const NavMeshAgent& a) { return a.AreaMask(); }, [](NavMeshAgent& a, int v) { a.SetAreaMask(v); });
}

// Written out instead of going through View, which would dereference the agent before the setter
// ran. Here a write first searches for the name and reaches the agent only on a match. The agent
// stores an id, so a read translates that id to a name.
StatePropertyPtr<std::string> AgentTypeAsProperty(AgentRef navMeshAgent) {
    return std::make_shared<AnonymousStateProperty<std::string>>(
        [navMeshAgent] { return ::Engine::NavMesh::GetSettingsNameFromID(navMeshAgent->AgentTypeID()); },
        [navMeshAgent](std::string name) {
            // The count is taken once per write; with zero settings the loop is skipped and the
            // write has no effect.
            const int count = ::Engine::NavMesh::GetSettingsCount();
            for (int index = 0; index < count; ++index) {
                const int id = ::Engine::NavMesh::GetSettingsByIndex(index).agentTypeID;
                // With settings named "Small", "Large", "Large", writing "Large" compares at index
                // 0, matches at index 1 and uses that id; index 2 is never reached.
                if (::Engine::NavMesh::GetSettingsNameFromID(id) == name) {
                    navMeshAgent->SetAgentTypeID(id);
                    // Leaving here keeps the first match; otherwise a later setting with the same
                    // name would overwrite the id.
                    return;
                }
            }
        });
}

ReadOnlyPropertyPtr<std::shared_ptr<::Engine::NavMeshPath>> PathAsProperty(AgentRef navMeshAgent) {
    return Computed<std::shared_ptr<::Engine::NavMeshPath>>(std::move(navMeshAgent), [](const NavMeshAgent& a) { return a.Path(); });
}

ReadOnlyPropertyPtr<bool> SetDestinationAsProperty(AgentRef navMeshAgent, ReadOnlyPropertyPtr<Vector3> destination) {
    return std::make_shared<FuncStateProperty<bool>>([navMeshAgent = std::move(navMeshAgent), destination = std::move(destination)] {
        // The destination is read before the agent is dereferenced, the reverse of the
        // target-first order in MoveAsProperty, so a missing destination property raises before
        // the agent is touched.
        const Vector3 point = ::Engine::Deref(destination, "Destination property").Value();
        return navMeshAgent->SetDestination(point);
    });
}

ReadOnlyPropertyPtr<float> RemainingDistanceAsProperty(AgentRef navMeshAgent) {
    return Computed<float>(std::move(navMeshAgent), [](const NavMeshAgent& a) { return a.RemainingDistance(); });
}

ReadOnlyPropertyPtr<bool> IsOnNavMeshAsProperty(AgentRef navMeshAgent) {
    return Computed<bool>(std::move(navMeshAgent), [](const NavMeshAgent& a) { return a.IsOnNavMesh(); });
}

} // namespace NavMeshAgentExtensions

namespace NavMeshPathExtensions {

ReadOnlyStateCollectionPtr<Vector3> CornersAsCollection(ReadOnlyPropertyPtr<std::shared_ptr<::Engine::NavMeshPath>> path) {
    return std::make_shared<FuncStateCollection<Vector3>>([path = std::move(path)] {
        // Wrapping the property in an Arg lets it use the same read helper as the other bindings.
        // The local shared pointer keeps the path alive while the corners are handed over.
        const auto current = Detail::ReadBound(Arg<std::shared_ptr<::Engine::NavMeshPath>>::FromProperty(path), "path");
        // A property that is present may still hold a null pointer, which must be caught before
        // the corners are reached through it.
        if (!current) throw ::Engine::MissingObjectError("The path property holds no path.");
        return Seq<Vector3>(current->corners);
    });
}

} // namespace NavMeshPathExtensions

} // namespace BehaviorTree::Engine
