#pragma once

#include <array>
#include <cstdint>

namespace Client::Runtime {

// The nine target kinds, in the order the turn score walks them.
enum class PepperBombScoreElement : std::uint8_t {
    ChipsRemoves = 0,
    Coins = 1,
    Wood = 2,
    Gems = 3,
    GemsHeart = 4,
    GemsStar = 5,
    Eggs = 6,
    EggsBrown = 7,
    SleepingTile = 8,
};

inline constexpr int TargetKindCount = 9;
// Indexed by PepperBombScoreElement.
using TargetArray = std::array<int, TargetKindCount>;

struct PepperBombScoreTarget {
    PepperBombScoreElement Element = PepperBombScoreElement::ChipsRemoves;
    float Weight = 0.0f;
};

// The element with the largest weight; a later element wins only when strictly larger.
PepperBombScoreTarget FindMaxPepperBombScoreTarget(const std::array<float, TargetKindCount>& weights);

} // namespace Client::Runtime
