#include "engine/Json/ReleaseJson.h"

#include <new>
#include <vector>

namespace Engine {

void ReleaseJson(Json& value) noexcept {
    // Each container is found after its parent, so in reverse order its descendants are
    // already empty when it is cleared; nothing is freed while the pointers are gathered.
    std::vector<Json*> containers;
    try {
        if (value.is_structured()) containers.push_back(&value);
        for (std::size_t next = 0; next < containers.size(); ++next) {
            Json& container = *containers[next];
            if (container.is_array()) {
                for (Json& child : container.get_ref<Json::array_t&>())
                    if (child.is_structured() && !child.empty()) containers.push_back(&child);
            } else {
                for (auto& member : container.get_ref<Json::object_t&>())
                    if (member.second.is_structured() && !member.second.empty()) containers.push_back(&member.second);
            }
        }
    } catch (const std::bad_alloc&) {
        // What was not gathered nlohmann frees its own way.
    }
    for (auto it = containers.rbegin(); it != containers.rend(); ++it) {
        if ((*it)->is_array())
            (*it)->get_ref<Json::array_t&>().clear();
        else
            (*it)->get_ref<Json::object_t&>().clear();
    }
    value = nullptr;
}

} // namespace Engine
