/*
 * Tests the property that yields the enum member following the one its source holds. The enums
 * below have tables with gaps, negative numbers, repeated values or no entries, and small helpers
 * compare the successor of a member with the expected one. The step order comes from the numeric
 * values, not the declaration, and the last member wraps to the first.
 */
#include "engine/Core/Enum.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Enum/EnumExtensions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

using namespace BehaviorTree;

namespace {

HEX_ENUM(Abc, int, (A, 0), (B, 1), (C, 2));
HEX_ENUM(Unordered, int, (Zero, 0), (Five, 5), (Three, 3));
HEX_ENUM(Signed, int, (Minus, -1), (Nil, 0), (Plus, 1));
HEX_ENUM(Shared, int, (First, 0), (Second, 0), (Third, 1));
HEX_ENUM(Twice, std::int8_t, (N0, 0), (N1, 1), (N1Again, 1), (N2, 2));

enum class Empty : int {};
// An empty member table written by hand. The unnamed parameter carries no data and merely selects
// the overload for this enum.
constexpr std::array<Engine::EnumEntry<Empty>, 0> HexEnumTable(Empty) noexcept { return {}; }

// Builds a new source and a new successor property per call, so no state passes from one step to
// the next.
template <typename E>
E NextAfter(E value) {
    return EnumExtensions::Next(std::make_shared<StateProperty<E>>(value))->Value();
}

template <typename E>
void ExpectSteps(std::vector<std::pair<E, E>> steps) {
    for (const auto& [from, to] : steps) EXPECT_EQ(NextAfter(from), to) << "after " << Engine::Enum::ToString(from);
}

TEST(EnumExtensions, NextWrapsFromLastToFirst) {
    ExpectSteps<Abc>({{Abc::A, Abc::B}, {Abc::B, Abc::C}, {Abc::C, Abc::A}});
}

TEST(EnumExtensions, NextStepsByValueNotByDeclaration) {
    ExpectSteps<Unordered>({{Unordered::Zero, Unordered::Three}, {Unordered::Three, Unordered::Five}, {Unordered::Five, Unordered::Zero}});
}

TEST(EnumExtensions, NegativeMembersComeLast) {
    // The step order is 0, 1, -1, as if the values were compared as unsigned numbers. Plus
    // therefore leads to Minus, and Minus wraps to Nil.
    ExpectSteps<Signed>({{Signed::Nil, Signed::Plus}, {Signed::Plus, Signed::Minus}, {Signed::Minus, Signed::Nil}});
}

TEST(EnumExtensions, DuplicateValuesAreFoundAtTheirFirstEntry) {
    // The list is First(0), Second(0), Third(1): 0 is followed by the second 0 again.
    EXPECT_EQ(Engine::Enum::ToUnderlying(NextAfter(Shared::First)), 0);
    EXPECT_EQ(NextAfter(Shared::Third), Shared::First);
    // In the order 0, 1, 1, 2 the value 1 is found at its first entry, and the entry after that is
    // again 1. Stepping from N1 thus never gets to N2.
    EXPECT_EQ(Engine::Enum::ToUnderlying(NextAfter(Twice::N1)), 1) << "a value named twice never reaches the next one";
    EXPECT_EQ(NextAfter(Twice::N2), Twice::N0);
}

TEST(EnumExtensions, AnUndeclaredValueIsFollowedByTheFirstMember) {
    EXPECT_EQ(NextAfter(static_cast<Abc>(7)), Abc::A);
    // The fallback is the first member in step order, Nil, and not the smallest number, which
    // would be Minus.
    EXPECT_EQ(NextAfter(static_cast<Signed>(-5)), Signed::Nil);
}

TEST(EnumExtensions, AnEnumWithoutMembersRaisesAtTheRead) {
    // Building the property over an enum without members must succeed; the error belongs to the
    // read below.
    auto next = EnumExtensions::Next(std::make_shared<StateProperty<Empty>>());
    EXPECT_THROW(next->Value(), Engine::ArgumentOutOfRangeError);
}

TEST(EnumExtensions, NextReadsItsSourceOncePerReadAndFollowsIt) {
    int reads = 0;
    Abc current = Abc::A;
    auto next = EnumExtensions::Next(std::make_shared<FuncStateProperty<Abc>>([&] {
        ++reads;
        return current;
    }));
    EXPECT_EQ(next->Value(), Abc::B);
    EXPECT_EQ(reads, 1);
    current = Abc::C;
    EXPECT_EQ(next->Value(), Abc::A);
    EXPECT_EQ(reads, 2);

    EXPECT_THROW(EnumExtensions::Next(std::shared_ptr<StateProperty<Abc>>())->Value(), Engine::NullReferenceError);
}

} // namespace
