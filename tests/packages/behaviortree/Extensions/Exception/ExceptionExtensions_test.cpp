/*
 * Tests a node that throws a stored exception whenever it is executed. The exception comes either
 * as a fixed pointer or from a property that is read at the tick, and a property holding none
 * raises a null reference error instead.
 */
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Exception/ExceptionExtensions.h"

#include "engine/Core/Errors.h"

#include <gtest/gtest.h>

#include <memory>

using namespace BehaviorTree;

namespace {

// Returns the exception pointer itself, or null if nothing was thrown. Comparing such pointers
// tells whether it is the same exception object, which a check of type or message could not.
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

} // namespace
