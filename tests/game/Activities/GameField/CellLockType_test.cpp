/*
 * Pins the count of CellLockType and a sample of its numbers and names, which stored data relies
 * on; an unknown name must parse to an empty optional.
 */
#include "game/Sources/Runtime/Configuration/Board/CellLockType.h"

#include <gtest/gtest.h>

using namespace Client::Runtime;

TEST(CellLockType, ValuesAndNamesAreTheStoredOnes) {
    EXPECT_EQ(Engine::Enum::Count<CellLockType>(), 10u);
    EXPECT_EQ(static_cast<int>(CellLockType::ChickenNestBrown), 9);
    EXPECT_EQ(Engine::Enum::Parse<CellLockType>("RV"), CellLockType::RV);
    EXPECT_EQ(Engine::Enum::FromUnderlying<CellLockType>(8), CellLockType::PepperBombs);
    EXPECT_FALSE(Engine::Enum::Parse<CellLockType>("Ice").has_value());
}
