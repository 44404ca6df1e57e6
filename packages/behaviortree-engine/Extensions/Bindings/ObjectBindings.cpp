/*
 * Builds the nodes that test whether an engine object is gone and that destroy it, each resolving
 * its argument when it runs, so a property-backed argument can name a different object every time.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/ObjectBindings.h"

#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace BehaviorTree::Engine::ObjectExtensions {

using ::Engine::Object;
using ::Engine::Ref;

// The reference is compared with nullptr and not dereferenced, which lets an empty one count as a
// result instead of an error.
BehaviorConditionPtr IsDestroyedAsNode(Arg<Ref<Object>> engineObject) {
    return std::make_shared<ConditionNode>(
        [engineObject = std::move(engineObject)] { return Detail::ReadBound(engineObject, "engine object") == nullptr; });
}

BehaviorConditionPtr IsNotDestroyedAsNode(Arg<Ref<Object>> engineObject) {
    return std::make_shared<ConditionNode>(
        [engineObject = std::move(engineObject)] { return Detail::ReadBound(engineObject, "engine object") != nullptr; });
}

NodePtr DestroyAsNode(Arg<Ref<Object>> engineObject) {
    return std::make_shared<ActionNode>([engineObject = std::move(engineObject)] {
        const Ref<Object> target = Detail::ReadBound(engineObject, "engine object");
        Object::Destroy(&*target);
    });
}

} // namespace BehaviorTree::Engine::ObjectExtensions
