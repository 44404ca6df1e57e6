#pragma once

#include <algorithm>
#include <vector>

#include "engine/Scenes/Component.h"
#include "engine/Scenes/Ref.h"
#include "packages/effects/Core/Effect.h"

namespace Effects {

using EffectRef = ::Engine::Ref<Effect<>>;

namespace Detail {

// Drops empty and destroyed entries (the composites' Awake).
inline void PruneEntries(std::vector<EffectRef>& entries) {
    std::erase_if(entries, [](const EffectRef& entry) { return !entry; });
}

inline void RemapEntries(std::vector<EffectRef>& entries, const ::Engine::CloneMap& map) {
    for (EffectRef& entry : entries) map.Remap(entry);
}

} // namespace Detail
} // namespace Effects
