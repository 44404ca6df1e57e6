/*
 * Checks that ToNode makes a node whose Execute evaluates the property once and returns Success
 * for either value read here. A null property is accepted when the node is built and throws only
 * at Execute.
 */
#include "packages/behaviortree/Extensions/State/Property/StatePropertyExtensions.h"

#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

#include <gtest/gtest.h>

using namespace BehaviorTree;

TEST(ToNode, ReadsAComputedPropertyOncePerTickAndSucceeds) {
    int reads = 0;
    auto node = StatePropertyExtensions::ToNode(std::make_shared<FuncStateProperty<int>>([&] { return ++reads; }));
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(reads, 2);
    auto null = StatePropertyExtensions::ToNode(std::shared_ptr<FuncStateProperty<int>>{});
    EXPECT_THROW(null->Execute(), Engine::NullReferenceError);
}
