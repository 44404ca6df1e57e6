/*
 * Gives concrete run instructions their shared error reporting and tree locking. A subclass takes
 * the lease before it drives a tree; when a step throws, it logs the exception and may then end
 * the tree through EndAfterError, whose own failure goes to the same log. None of these helpers
 * changes Status.
 */
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeRunInstruction.h"

#include <string>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Di/TypeName.h"
#include "engine/Scenes/GameObject.h"

namespace BehaviorTree::Engine {

const char* NodeStatusName(NodeStatus status) noexcept {
    switch (status) {
    case NodeStatus::Success: return "Success";
    case NodeStatus::Failure: return "Failure";
    case NodeStatus::Running: return "Running";
    }
    // Reached only by a value outside the three enumerators, such as one made by a cast.
    return "Unknown";
}

void BehaviorTreeRunInstruction::LogTreeError(std::string_view kind, const INode* tree,
                                              const std::exception_ptr& error) const {
    std::string object = IsAttached() ? GetGameObject().Name() : std::string("<detached>");
    std::string scene = IsAttached() ? GetScene().Name() : std::string();
    // The null test comes first because typeid on a dereferenced null pointer throws
    // std::bad_typeid.
    std::string treeName = tree ? ::Engine::TypeName(typeid(*tree)) : std::string("<none>");
    ::Engine::Log::Exception(error, fmt::format("{} on '{}' (scene '{}'), tree {}", kind, object, scene, treeName));
}

void BehaviorTreeRunInstruction::EndAfterError(std::string_view kind, INode& tree) const {
    try {
        tree.OnEnd();
    } catch (...) {
        LogTreeError(kind, &tree, std::current_exception());
    }
}

TreeDriveLease BehaviorTreeRunInstruction::Lease(std::string_view kind, const NodePtr& tree) const {
    TreeDriveLease lease = TreeDriveLease::TryAcquire(tree);
    if (!lease) {
        std::string object = IsAttached() ? GetGameObject().Name() : std::string("<detached>");
        // The tree must not be null here: it is dereferenced to log its dynamic type.
        const auto& driven = *tree;
        ::Engine::Log::Error("{} on '{}': the tree {} is already being driven elsewhere; the run is refused.", kind, object,
                             ::Engine::TypeName(typeid(driven)));
    }
    return lease;
}

} // namespace BehaviorTree::Engine
