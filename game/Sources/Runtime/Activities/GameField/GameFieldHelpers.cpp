/*
 * Finds a hexagonal cell's neighbours, measures and counts runs of equal chips, and picks the cell
 * under a ray. The run functions only scan the caller's span, while the neighbour cache and the
 * layer mask are function-local statics, filled on first use and kept for the process.
 */
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"

#include <limits>
#include <mutex>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Media/Collider.h"
#include "engine/Render/LayerMask.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/GameLayers.h"

namespace Client::Runtime::GameFieldHelpers {

const AdjacentCells& GetAdjacentCellsCoordinates(const FieldCoordinates& c) {
    static std::mutex mutex;
    static std::unordered_map<FieldCoordinates, AdjacentCells> cache; // nodes never move
    // The lock covers both the lookup and the insertion. Callers read the returned reference after
    // it is released, which works because entries are never changed or erased.
    std::lock_guard lock(mutex);
    auto it = cache.find(c);
    if (it == cache.end()) it = cache.emplace(c, AdjacentCoordinates(c)).first;
    return it->second;
}

int GetBlockSizeForChip(std::span<const Chip> chips, int index) {
    // Tested before the range check, so asking for the top of an empty stack, index -1, gives 0
    // instead of throwing.
    if (chips.empty()) return 0;
    if (index < 0 || static_cast<std::size_t>(index) >= chips.size())
        throw Engine::ArgumentOutOfRangeError(fmt::format("Chip index {} is outside a stack of {}.", index, chips.size()));
    const Chip chip = chips[static_cast<std::size_t>(index)];
    int size = 1;
    // For chips A A B B B and index 3, this loop adds one later chip and the next loop one earlier
    // chip, giving 3.
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < chips.size() && chips[i] == chip; ++i) ++size;
    for (int i = index - 1; i >= 0 && chips[static_cast<std::size_t>(i)] == chip; --i) ++size;
    return size;
}

int GetBlockCount(std::span<const Chip> chips) {
    if (chips.empty()) return 0;
    int count = 1;
    // A A B A counts 3, because a symbol that comes back later starts a new run.
    for (std::size_t i = 1; i < chips.size(); ++i)
        if (chips[i] != chips[i - 1]) ++count;
    return count;
}

Engine::Ref<CellView> RaycastCell(const Engine::Ray& ray) {
    static const int cellMask = [] {
        GameLayers::Register();
        return Engine::LayerMask::GetMask({"Cell"});
    }();
    std::array<Engine::RaycastHit, 3> hits;
    const int count = Engine::Physics::RaycastNonAlloc(ray, hits, std::numeric_limits<float>::infinity(), cellMask,
                                                       Engine::QueryTriggerInteraction::Collide);
    if (count == 0) return {};
    const Engine::RaycastHit* chosen = nullptr;
    float nearest = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Engine::RaycastHit& hit = hits[static_cast<std::size_t>(i)];
        // Squared distances rank the hits in the same order without a square root.
        const float distance = (hit.point - hit.collider->GetTransform().Position()).sqrMagnitude();
        if (!chosen || distance < nearest) {
            chosen = &hit;
            nearest = distance;
        }
    }
    return chosen->collider->GetComponentInParent<CellView>();
}

} // namespace Client::Runtime::GameFieldHelpers
