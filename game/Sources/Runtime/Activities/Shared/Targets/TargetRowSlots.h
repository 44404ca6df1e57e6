#pragma once

#include <vector>

#include "engine/Math/Vector2.h"

namespace Client::Runtime {

// One place of a row of target views.
struct CounterSlot {
    Engine::Vector2 position;
    bool shown = false;
};

// The places of a row of target views, in the order given, centred on the row: only the
// targets above 0 take a place, `width` apart.
inline std::vector<CounterSlot> RowSlots(const std::vector<int>& targets, float width) {
    int shown = 0;
    for (int target : targets) shown += target > 0 ? 1 : 0;
    std::vector<CounterSlot> slots;
    float x = -0.5f * width * static_cast<float>(shown - 1);
    for (int target : targets) {
        CounterSlot slot;
        slot.shown = target > 0;
        slot.position = {slot.shown ? x : 0.0f, 0.0f};
        if (slot.shown) x += width;
        slots.push_back(slot);
    }
    return slots;
}

} // namespace Client::Runtime
