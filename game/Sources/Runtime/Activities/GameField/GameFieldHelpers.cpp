#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"

#include <mutex>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/Core/Errors.h"

namespace Client::Runtime::GameFieldHelpers {

const AdjacentCells& GetAdjacentCellsCoordinates(const FieldCoordinates& c) {
    static std::mutex mutex;
    static std::unordered_map<FieldCoordinates, AdjacentCells> cache; // nodes never move
    std::lock_guard lock(mutex);
    auto it = cache.find(c);
    if (it == cache.end()) it = cache.emplace(c, AdjacentCoordinates(c)).first;
    return it->second;
}

int GetBlockSizeForChip(std::span<const Chip> chips, int index) {
    if (chips.empty()) return 0;
    if (index < 0 || static_cast<std::size_t>(index) >= chips.size())
        throw Engine::ArgumentOutOfRangeError(fmt::format("Chip index {} is outside a stack of {}.", index, chips.size()));
    const Chip chip = chips[static_cast<std::size_t>(index)];
    int size = 1;
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < chips.size() && chips[i] == chip; ++i) ++size;
    for (int i = index - 1; i >= 0 && chips[static_cast<std::size_t>(i)] == chip; --i) ++size;
    return size;
}

int GetBlockCount(std::span<const Chip> chips) {
    if (chips.empty()) return 0;
    int count = 1;
    for (std::size_t i = 1; i < chips.size(); ++i)
        if (chips[i] != chips[i - 1]) ++count;
    return count;
}

} // namespace Client::Runtime::GameFieldHelpers
