#include "packages/behaviortree/Core/Runners/TreeDriveLease.h"

#include <mutex>
#include <set>
#include <utility>

#include "engine/Core/RuntimeLocals.h"

namespace BehaviorTree {

// Ordered by owner: an entry keeps its graph's control block, so no other graph can
// share its key while the lease is held.
struct TreeDriveLease::Registry {
    std::mutex mutex;
    std::set<std::weak_ptr<const INode>, std::owner_less<>> driven;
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
        if (!registry->driven.insert(key).second) return {};
    }
    return TreeDriveLease(registry, std::move(key));
}

bool TreeDriveLease::IsDriven(const NodePtr& tree) {
    if (!tree) return false;
    std::shared_ptr<Registry> registry = CurrentRegistry();
    std::lock_guard lock(registry->mutex);
    return registry->driven.count(std::weak_ptr<const INode>(tree)) != 0;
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
        registry->driven.erase(m_tree);
    }
    m_registry.reset();
    m_tree.reset();
}

} // namespace BehaviorTree
