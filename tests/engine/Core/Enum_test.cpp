/*
 * Checks enums declared through HEX_ENUM and HEX_NESTED_ENUM, whose name and value pairs the Enum
 * functions use to list, name, count and parse members. The sample enums cover negative, repeated
 * and sparse values and an enum nested in a class. Several checks are static_asserts, so those
 * lookups must also work at compile time.
 */
#include "engine/Core/Enum.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace Sample {
HEX_ENUM(CellLockType, int, (None, 0), (Score, 1), (ScorePercent, 2), (ScoreTable, 3), (Moves, 4), (RV, 5),
         (WoodPlanks, 6), (ChickenNest, 7), (PepperBombs, 8), (ChickenNestBrown, 9));
// Z and AliasOfZ share the value 1, so a lookup by value cannot tell them apart, although both are
// listed as members.
HEX_ENUM(Signed, std::int8_t, (X, -1), (Y, 0), (Z, 1), (AliasOfZ, 1));

struct Holder {
    HEX_NESTED_ENUM(Mode, unsigned, (Journey, 0), (DailyChallenge, 7));
};
} // namespace Sample

using Sample::CellLockType;

TEST(Enum, MembersInDeclarationOrderWithNamesAndCount) {
    static_assert(Enum::Count<CellLockType>() == 10);
    static_assert(Enum::Name(CellLockType::ChickenNestBrown) == "ChickenNestBrown");
    static_assert(static_cast<int>(CellLockType::PepperBombs) == 8);
    const auto members = Enum::Members<Sample::Signed>();
    EXPECT_EQ(std::vector(members.begin(), members.end()),
              (std::vector{Sample::Signed::X, Sample::Signed::Y, Sample::Signed::Z, Sample::Signed::AliasOfZ}));
    EXPECT_EQ(Enum::Name(Sample::Signed::AliasOfZ), "Z"); // shared value: first declared name
    EXPECT_EQ(Enum::Name(static_cast<CellLockType>(42)), "");
    // An undeclared value has an empty name but prints as its number.
    EXPECT_EQ(Enum::ToString(static_cast<CellLockType>(42)), "42");
    EXPECT_EQ(Enum::ToString(Sample::Signed::X), "X");
    EXPECT_EQ(Enum::Count<Sample::Holder::Mode>(), 2u);
    EXPECT_EQ(Enum::Name(Sample::Holder::Mode::DailyChallenge), "DailyChallenge");
}

TEST(Enum, ParseByNameAndValue) {
    EXPECT_EQ(Enum::Parse<CellLockType>("WoodPlanks"), CellLockType::WoodPlanks);
    EXPECT_EQ(Enum::Parse<CellLockType>("woodplanks"), std::nullopt);
    EXPECT_EQ(Enum::Parse<CellLockType>("woodplanks", Enum::IgnoreCase), CellLockType::WoodPlanks);
    EXPECT_EQ(Enum::Parse<CellLockType>("rv", Enum::IgnoreCase), CellLockType::RV);
    // Ignoring case loosens nothing else: prefixes, longer words, numbers and leading spaces are
    // still refused.
    for (const char* unknown : {"", "Wood", "WoodPlanksX", "1", " None"})
        EXPECT_EQ(Enum::Parse<CellLockType>(unknown, Enum::IgnoreCase), std::nullopt) << unknown;
    EXPECT_EQ(Enum::FromUnderlying<CellLockType>(9), CellLockType::ChickenNestBrown);
    EXPECT_EQ(Enum::FromUnderlying<CellLockType>(10), std::nullopt);
    EXPECT_TRUE(Enum::IsDefined(Sample::Signed::X));
    EXPECT_FALSE(Enum::IsDefined(static_cast<Sample::Signed>(5)));
    static_assert(DeclaredEnum<CellLockType>);
    // std::byte is an enum too, but it was not declared through the macros, so the concept rejects
    // it.
    static_assert(!DeclaredEnum<std::byte>);
}
