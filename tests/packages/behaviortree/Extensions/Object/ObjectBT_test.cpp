/*
 * Compares two shared_ptr properties by the object they point to, using nodes that answer Success
 * or Failure in a single tick. A node keeps the properties and not their values, so one built
 * early follows later writes.
 */
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Object/ObjectBT.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace BehaviorTree;

namespace {

struct Base {
    virtual ~Base() = default;
    int b = 0;
};
struct Other {
    virtual ~Other() = default;
    int o = 0;
};
// Both bases are polymorphic, so their parts of a Both lie at different addresses. Comparing the
// raw base addresses would take one object for two.
struct Both final : Other, Base {};

TEST(ObjectBT, ComparesIdentityNotContents) {
    auto s1 = std::make_shared<StateProperty<std::shared_ptr<std::string>>>(std::make_shared<std::string>("a"));
    auto s2 = std::make_shared<StateProperty<std::shared_ptr<std::string>>>(std::make_shared<std::string>("a"));
    EXPECT_EQ(BT::ObjectBT::ReferenceEquals(s1, s2)->Execute(), NodeStatus::Failure);
    EXPECT_EQ(BT::ObjectBT::ReferenceNotEquals(s1, s2)->Execute(), NodeStatus::Success);
    auto same = BT::ObjectBT::ReferenceEquals(s1, s2);
    s2->SetValue(s1->Value());
    EXPECT_EQ(same->Execute(), NodeStatus::Success) << "both are read at every tick";
    // Two null pointers count as the same reference.
    s1->SetValue(nullptr);
    s2->SetValue(nullptr);
    EXPECT_EQ(same->Execute(), NodeStatus::Success);
}

TEST(ObjectBT, OneObjectSeenThroughDifferentBasesIsTheSame) {
    auto both = std::make_shared<Both>();
    auto asBase = std::make_shared<StateProperty<std::shared_ptr<Base>>>(both);
    auto asOther = std::make_shared<StateProperty<std::shared_ptr<Other>>>(both);
    EXPECT_EQ(BT::ObjectBT::ReferenceEquals(asBase, asOther)->Execute(), NodeStatus::Success);
    // A null property pointer is not the same as a property holding null: it throws instead of
    // giving a status.
    EXPECT_THROW(BT::ObjectBT::ReferenceEquals(asBase, std::shared_ptr<StateProperty<std::shared_ptr<Other>>>())->Execute(),
                 Engine::NullReferenceError);
}

} // namespace
