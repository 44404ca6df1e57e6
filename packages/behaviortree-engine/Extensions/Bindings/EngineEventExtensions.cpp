/*
 * Builds a node that raises an argument-free event, sharing ownership so the event lives as long
 * as the node.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/EngineEventExtensions.h"

namespace BehaviorTree::Engine::EngineEventExtensions {

NodePtr InvokeAsNode(std::shared_ptr<::Engine::UiEvent<>> event) {
    return std::make_shared<ActionNode>([event = std::move(event)] {
        // Tested at each run, so building with a null event does not throw.
        if (!event)
            throw ::Engine::MissingObjectError("The event has not been assigned.");
        event->Invoke();
    });
}

} // namespace BehaviorTree::Engine::EngineEventExtensions
