#include "packages/behaviortree/Core/Runners/TreeDriveLease.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Core/RuntimeLocals.h"

namespace BehaviorTree {

// Sorted by owner: an entry keeps its graph's control block, so no other graph can share
// its key while the lease is held. A vector, not a node-based set: a run that takes and gives
// back a lease reuses its capacity and allocates nothing.
struct TreeDriveLease::Registry {
    std::mutex mutex;
    std::vector<std::weak_ptr<const INode>> driven;

    using Iterator = std::vector<std::weak_ptr<const INode>>::iterator;
    // The entry of `tree`, or where it would go; `found` says which.
    Iterator Find(const std::weak_ptr<const INode>& tree, bool& found) {
        const auto at = std::lower_bound(driven.begin(), driven.end(), tree, std::owner_less<>());
        found = at != driven.end() && !tree.owner_before(*at);
        return at;
    }
};

namespace {
std::shared_ptr<TreeDriveLease::Registry> CurrentRegistry() {
    return ::Engine::RuntimeLocals::Current().Get<TreeDriveLease::Registry>();
}
} // namespace

TreeDriveLease::TreeDriveLease(std::weak_ptr<Registry> registry, std::weak_ptr<const INode> tree) noexcept
    : m_registry(std::move(registry)), m_tree(std::move(tree)), m_held(true) {}

TreeDriveLease TreeDriveLease::TryAcquire(const NodePtr& tree) {
    if (!tree) return {};
    std::shared_ptr<Registry> registry = CurrentRegistry();
    std::weak_ptr<const INode> key = tree;
    {
        std::lock_guard lock(registry->mutex);
        bool found = false;
        const auto at = registry->Find(key, found);
        if (found) return {};
        registry->driven.insert(at, key);
    }
    return TreeDriveLease(registry, std::move(key));
}

bool TreeDriveLease::IsDriven(const NodePtr& tree) {
    if (!tree) return false;
    std::shared_ptr<Registry> registry = CurrentRegistry();
    std::lock_guard lock(registry->mutex);
    bool found = false;
    registry->Find(std::weak_ptr<const INode>(tree), found);
    return found;
}

TreeDriveLease::TreeDriveLease(TreeDriveLease&& other) noexcept
    : m_registry(std::move(other.m_registry)), m_tree(std::move(other.m_tree)), m_held(std::exchange(other.m_held, false)) {}

TreeDriveLease& TreeDriveLease::operator=(TreeDriveLease&& other) noexcept {
    if (this != &other) {
        Release();
        m_registry = std::move(other.m_registry);
        m_tree = std::move(other.m_tree);
        m_held = std::exchange(other.m_held, false);
    }
    return *this;
}

void TreeDriveLease::Release() noexcept {
    if (!std::exchange(m_held, false)) return;
    // The runtime that granted the lease may be gone, and its leases with it.
    if (std::shared_ptr<Registry> registry = m_registry.lock()) {
        std::lock_guard lock(registry->mutex);
        bool found = false;
        const auto at = registry->Find(m_tree, found);
        if (found) registry->driven.erase(at);
    }
    m_registry.reset();
    m_tree.reset();
}

} // namespace BehaviorTree
