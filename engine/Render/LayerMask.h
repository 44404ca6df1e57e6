#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The 32 layers a scene object can be on, by name. Built in: 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; the others are named by the
// game's configuration (SetLayerName).
struct LayerMask {
    int value = 0;

    static constexpr int kLayerCount = 32;
    // Every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr int kEverything = -1;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or an index outside 0..31.
    static std::string LayerToName(int layer);
    // The bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a user layer (6..31 by convention; built-in ones may be renamed too). False for an
    // index outside 0..31.
    static bool SetLayerName(int layer, std::string name);

    bool Contains(int layer) const noexcept { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }
};

} // namespace Engine
