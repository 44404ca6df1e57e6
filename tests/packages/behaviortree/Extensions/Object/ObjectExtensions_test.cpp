/*
 * Checks that IsNull and IsNotNull judge the pointer as it was when the property was built, so
 * resetting object or filling none afterwards does not change the answers.
 */
#include "packages/behaviortree/Extensions/Object/ObjectExtensions.h"

#include <gtest/gtest.h>

#include <memory>

using namespace BehaviorTree;

namespace {

TEST(ObjectExtensions, TestsTheReferenceCapturedWhenBuilt) {
    auto object = std::make_shared<int>(1);
    auto isNull = ObjectExtensions::IsNull(object);
    auto isNotNull = ObjectExtensions::IsNotNull(object);
    std::shared_ptr<int> none;
    auto noneIsNotNull = ObjectExtensions::IsNotNull(none);
    object.reset();
    none = std::make_shared<int>(2);
    EXPECT_FALSE(isNull->Value());
    EXPECT_TRUE(isNotNull->Value());
    EXPECT_FALSE(noneIsNotNull->Value());
}

} // namespace
