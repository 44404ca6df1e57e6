#include "packages/behaviortree/Core/Runners/TreeDriveLease.h"

#include <mutex>
#include <unordered_set>

namespace BehaviorTree {

namespace {
struct Registry {
    std::mutex mutex;
    std::unordered_set<const INode*> driven;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
} // namespace

TreeDriveLease TreeDriveLease::TryAcquire(const INode* tree) {
    if (!tree) return {};
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (!registry.driven.insert(tree).second) return {};
    return TreeDriveLease(tree);
}

TreeDriveLease& TreeDriveLease::operator=(TreeDriveLease&& other) noexcept {
    if (this != &other) {
        Release();
        m_tree = other.m_tree;
        other.m_tree = nullptr;
    }
    return *this;
}

void TreeDriveLease::Release() noexcept {
    if (!m_tree) return;
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.driven.erase(m_tree);
    m_tree = nullptr;
}

bool TreeDriveLease::IsDriven(const INode* tree) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.driven.count(tree) != 0;
}

} // namespace BehaviorTree
