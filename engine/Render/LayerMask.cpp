/*
 * Maps layer numbers to names and back through one table shared by the whole process. Each lookup
 * or rename holds the table's mutex, and names are returned as copies, so a later rename cannot
 * change a result.
 */
#include "engine/Render/LayerMask.h"

#include <mutex>

namespace Engine {

namespace {

struct LayerNames {
    std::mutex mutex;
    std::array<std::string, LayerMask::kLayerCount> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

LayerNames& Names() {
    static LayerNames names;
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers are stored as empty strings, so without this check an empty name would match
    // the first of them.
    if (name.empty()) return -1;
    LayerNames& n = Names();
    std::lock_guard lock(n.mutex);
    for (int i = 0; i < kLayerCount; ++i)
        if (n.names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    LayerNames& n = Names();
    std::lock_guard lock(n.mutex);
    return n.names[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // With the built-in names, "Default" and "UI" give 1 | 32 = 33.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) return false;
    LayerNames& n = Names();
    std::lock_guard lock(n.mutex);
    n.names[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

} // namespace Engine
