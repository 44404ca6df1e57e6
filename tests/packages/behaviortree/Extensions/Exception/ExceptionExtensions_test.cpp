#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Exception/ExceptionExtensions.h"
#include "packages/behaviortree/Extensions/Object/ObjectExtensions.h"

#include "engine/Core/Errors.h"

#include <gtest/gtest.h>

#include <memory>

using namespace BehaviorTree;

namespace {

std::exception_ptr Caught(INode& node) {
    try {
        node.Execute();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

TEST(ExceptionExtensions, ThrowRethrowsTheSameObjectAtEveryTick) {
    const auto error = std::make_exception_ptr(Engine::FormatError("bad"));
    NodePtr node = ExceptionExtensions::Throw(error);
    EXPECT_EQ(Caught(*node), error);
    EXPECT_EQ(Caught(*node), error);

    auto held = std::make_shared<StateProperty<std::exception_ptr>>();
    NodePtr fromProperty = ExceptionExtensions::Throw(ReadOnlyPropertyPtr<std::exception_ptr>(held));
    EXPECT_THROW(fromProperty->Execute(), Engine::NullReferenceError); // holds none yet
    held->SetValue(error);
    EXPECT_EQ(Caught(*fromProperty), error); // the value stored at that tick
}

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
