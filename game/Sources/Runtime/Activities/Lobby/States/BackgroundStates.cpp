/*
 * Puts an island into its slot by copying the list, changing the copy and setting it as the new
 * value in one step.
 */
#include "game/Sources/Runtime/System/State/BackgroundStates.h"

#include <algorithm>
#include <vector>

namespace Client::Runtime {

void IslandsState::Place(int index, Engine::Ref<Engine::GameObject> island, int count) {
    if (index < 0) return;
    std::vector<Engine::Ref<Engine::GameObject>> slots;
    for (const auto& slot : Value()) slots.push_back(slot);
    // The list grows but never shrinks: 2 slots, index 4 and count 3 give 5 slots, the new ones
    // empty.
    slots.resize(std::max({slots.size(), static_cast<std::size_t>(index) + 1, static_cast<std::size_t>(std::max(count, 0))}));
    slots[static_cast<std::size_t>(index)] = std::move(island);
    SetValue(BehaviorTree::Seq<Engine::Ref<Engine::GameObject>>(std::move(slots)));
}

} // namespace Client::Runtime
