/*
 * Wraps a property of optional int as a plain int property and checks both directions. Reads go
 * through to the source on each call and throw when the optional is empty, while writes store a
 * filled optional. A read-only source gives a read-only wrapper.
 */
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Nullable/NullableExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <type_traits>

using namespace BehaviorTree;

namespace {

TEST(NullableExtensions, ReadGivesTheHeldValueOrRaises) {
    auto source = std::make_shared<StateProperty<std::optional<int>>>(4);
    auto readOnly = NullableExtensions::Value(ReadOnlyPropertyPtr<std::optional<int>>(source));
    static_assert(std::is_same_v<decltype(readOnly), ReadOnlyPropertyPtr<int>>);
    EXPECT_EQ(readOnly->Value(), 4);
    // The wrapper already exists here, so the throw below shows that it reads the source again
    // instead of keeping the 4.
    source->SetValue(std::nullopt);
    EXPECT_THROW(readOnly->Value(), Engine::InvalidOperationError);
    EXPECT_FALSE(source->Value().has_value());
}

TEST(NullableExtensions, WriteStoresAnOptionalHoldingTheValueWithoutReading) {
    int reads = 0;
    std::optional<int> stored;
    auto source = std::make_shared<StateProperty<std::optional<int>>>();
    auto writable = NullableExtensions::Value(source);
    static_assert(std::is_same_v<decltype(writable), StatePropertyPtr<int>>);
    // The source was built without a value, so a write that had to read first would throw.
    writable->SetValue(9);
    EXPECT_EQ(source->Value(), std::optional<int>(9));
    EXPECT_EQ(writable->Value(), 9);

    auto computed = std::make_shared<FuncStateProperty<std::optional<int>>>([&] {
        ++reads;
        return stored;
    });
    EXPECT_THROW(NullableExtensions::Value(computed)->Value(), Engine::InvalidOperationError);
    // One evaluation yields the empty optional and the throw; testing for a value and then reading
    // again would count 2.
    EXPECT_EQ(reads, 1);
}

} // namespace
