#pragma once

#include <memory>

#include "packages/behaviortree/Core/Nodes/INode.h"

namespace BehaviorTree {

// The right to drive one node graph. A graph supports one activation at a time, so
// every driver (BehaviorTreeRunner, the run instructions) takes a lease on the root
// before it starts it and gives it back when its run ends; a second driver of the same
// graph is refused meanwhile.
// - A lease is keyed by the graph's own identity (its shared owner), never by an
//   address: a new graph can never inherit the lease of a graph that is gone.
// - Leases are kept per engine runtime (RuntimeLocals), so two runtimes in one process
//   never see each other's; a lease is given back to the runtime that granted it.
// Thread-safe.
class TreeDriveLease final {
public:
    TreeDriveLease() noexcept = default;
    // An empty lease when `tree` is null or already being driven.
    static TreeDriveLease TryAcquire(const NodePtr& tree);
    static bool IsDriven(const NodePtr& tree);

    TreeDriveLease(TreeDriveLease&& other) noexcept;
    TreeDriveLease& operator=(TreeDriveLease&& other) noexcept;
    TreeDriveLease(const TreeDriveLease&) = delete;
    TreeDriveLease& operator=(const TreeDriveLease&) = delete;
    ~TreeDriveLease() { Release(); }

    explicit operator bool() const noexcept { return m_held; }
    void Release() noexcept;

    struct Registry; // the leases of one runtime

private:
    TreeDriveLease(std::weak_ptr<Registry> registry, std::weak_ptr<const INode> tree) noexcept;

    std::weak_ptr<Registry> m_registry;
    std::weak_ptr<const INode> m_tree;
    bool m_held = false;
};

} // namespace BehaviorTree
