#pragma once

#include "packages/behaviortree/Core/Nodes/INode.h"

namespace BehaviorTree {

// The right to drive one node graph. A graph supports one activation at a time, so
// a driver takes a lease on the root before it starts it and gives it back when its
// run ends; a second driver of the same graph is refused meanwhile. Thread-safe.
class TreeDriveLease final {
public:
    TreeDriveLease() noexcept = default;
    // An empty lease when `tree` is already being driven (or null).
    static TreeDriveLease TryAcquire(const INode* tree);

    TreeDriveLease(TreeDriveLease&& other) noexcept : m_tree(other.m_tree) { other.m_tree = nullptr; }
    TreeDriveLease& operator=(TreeDriveLease&& other) noexcept;
    TreeDriveLease(const TreeDriveLease&) = delete;
    TreeDriveLease& operator=(const TreeDriveLease&) = delete;
    ~TreeDriveLease() { Release(); }

    explicit operator bool() const noexcept { return m_tree != nullptr; }
    void Release() noexcept;

    static bool IsDriven(const INode* tree);

private:
    explicit TreeDriveLease(const INode* tree) noexcept : m_tree(tree) {}
    const INode* m_tree = nullptr;
};

} // namespace BehaviorTree
