#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"

namespace BehaviorTree::StatePropertyExtensions {

// A node that reads `p` at every tick, drops the value and succeeds: forces a
// computed property to be evaluated inside a tree.
template <ReadOnlyProperty P>
std::shared_ptr<INode> ToNode(std::shared_ptr<P> p) {
    ReadOnlyPropertyPtr<PropertyValue<P>> property = std::move(p);
    return std::make_shared<ActionNode>([property = std::move(property)] {
        static_cast<void>(::Engine::Deref(property, "Property").Value());
    });
}

} // namespace BehaviorTree::StatePropertyExtensions
