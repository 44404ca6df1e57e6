/*
 * Wraps the avatar command in a single node that turns an exception into a tree result, so a
 * failed avatar does not throw through the tree.
 */
#include "game/Sources/Runtime/Activities/Lobby/Header/ShowPlayerAvatarBehaviorTree.h"

#include <exception>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

namespace Client::Runtime {

BehaviorTree::NodePtr ShowPlayerAvatarBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::FuncNode>([view = m_playerAvatarView] {
        try {
            // Both Deref calls sit inside the try, so a throw from either is handled like one from
            // Execute.
            Engine::Deref(Engine::Deref(view, "m_playerAvatarView").ShowAvatarCommand(), "ShowAvatarCommand").Execute();
            return BehaviorTree::NodeStatus::Success;
        } catch (...) {
            ::Engine::Log::Warning("ShowPlayerAvatarBehaviorTree: {}", Engine::DescribeException(std::current_exception()));
            return BehaviorTree::NodeStatus::Failure;
        }
    });
}

} // namespace Client::Runtime
