/*
 * Checks when a component tree builds its node graph and when it hands out the kept one, by
 * counting the calls to the build function and recording their arguments. A last test covers
 * Entity, a type whose values are all equal.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <unordered_set>

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Entity.h"
#include "tests/packages/behaviortree-engine/HostingTest.h"

namespace BehaviorTree::Engine::Testing {
namespace {

struct ComponentBehaviorTreeTest : HostingTest {
    FuncTree& tree = Object("Tree").AddComponent<FuncTree>();
    FuncTreeOf<int>& treeOf = Object("TreeOf").AddComponent<FuncTreeOf<int>>();

    ComponentBehaviorTreeTest() {
        tree.build = [this] { return Node("t", {"success"}); };
        treeOf.build = [this](int value) { return Node(fmt::format("t{}", value), {"success"}); };
    }
};

TEST_F(ComponentBehaviorTreeTest, CacheKeepsOneGraphUntilClearedAndDisableCacheBuildsEveryTime) {
    EXPECT_EQ(tree.builds, 0) << "built lazily";
    NodePtr first = tree.Execute();
    EXPECT_EQ(tree.Execute(), first);
    EXPECT_EQ(tree.builds, 1);

    tree.ClearCache();
    NodePtr second = tree.Execute();
    EXPECT_NE(second, first);
    EXPECT_EQ(tree.builds, 2);

    tree.m_disableCache = true;
    // Both calls build, so the count goes from 2 to 4 and the two graphs differ.
    EXPECT_NE(tree.Execute(), tree.Execute());
    EXPECT_EQ(tree.builds, 4);
}

TEST_F(ComponentBehaviorTreeTest, CachedTreeWithArgumentIsTheFirstArgumentsTree) {
    NodePtr a = treeOf.Execute(1);
    // The cache is not keyed by argument: after Execute(1), a call with 2 still returns the tree
    // built for 1. Trees whose argument changes need the cache disabled or cleared.
    EXPECT_EQ(treeOf.Execute(2), a);
    EXPECT_EQ(treeOf.arguments, (std::vector<int>{1})) << "Build is not called with the second argument";

    treeOf.m_disableCache = true;
    treeOf.Execute(3);
    EXPECT_EQ(treeOf.arguments, (std::vector<int>{1, 3}));
    treeOf.m_disableCache = false;
    // The tree built for 3 was never stored, so switching the cache back on returns the one for 1,
    // and 4 is never built. Only ClearCache makes room for 5.
    EXPECT_EQ(treeOf.Execute(4), a) << "disabling the cache for a while leaves the kept tree";
    treeOf.ClearCache();
    treeOf.Execute(5);
    EXPECT_EQ(treeOf.arguments, (std::vector<int>{1, 3, 5}));
}

TEST(EntityTest, AllValuesAreEqualWithHashZeroAndTextUnit) {
    Entity a;
    EXPECT_TRUE(Entity::Default().Equals(a));
    EXPECT_EQ(Entity::Default(), a);
    EXPECT_EQ(a.GetHashCode(), 0u);
    EXPECT_EQ(std::hash<Entity>{}(a), 0u);
    EXPECT_EQ(a.ToString(), "()");
    // Equal values with equal hashes collapse into one element, which needs std::hash and
    // operator== to agree.
    std::unordered_set<Entity> set{a, Entity::Default()};
    EXPECT_EQ(set.size(), 1u);
}

} // namespace
} // namespace BehaviorTree::Engine::Testing
