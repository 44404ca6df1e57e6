#pragma once

#include <vector>

namespace Client::Runtime {

// One chip is one 16-bit character; a stack lists its chips bottom first.
using Chip = char16_t;
using ChipArray = std::vector<Chip>;

// The special chip symbols. Colour chips are the letters a level lists.
struct ChipConstants final {
    static constexpr Chip CoinChipId = u'0';
    static constexpr Chip GemChipId = u'x';
    static constexpr Chip StarGemChipId = u'w';
    static constexpr Chip HeartGemChipId = u'v';
    static constexpr Chip SleepingChipId = u's';
    static constexpr int GemChipWeightIndex = 8;

    // Coin, sleeping tile and the three gems; 't' and 'u' are ordinary colours.
    static constexpr bool IsSpecial(Chip chip) noexcept {
        return chip == CoinChipId || chip == SleepingChipId || IsGem(chip);
    }
    static constexpr bool IsGem(Chip chip) noexcept { return chip >= HeartGemChipId && chip <= GemChipId; }
    static constexpr bool IsSleepingTile(Chip chip) noexcept { return chip == SleepingChipId; }
};

} // namespace Client::Runtime
