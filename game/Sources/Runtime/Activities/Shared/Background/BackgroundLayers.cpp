/*
 * Switches a list of scene objects so that the one at a given index is shown alone.
 */
#include "game/Sources/Runtime/Activities/Shared/Background/BackgroundLayers.h"

#include <vector>

namespace Client::Runtime::BackgroundLayers {

void ShowOnly(const BehaviorTree::IStateList<Engine::Ref<Engine::GameObject>>& list, int index) {
    // A copy: activation handlers may touch the list.
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    for (const auto& object : list.Value()) objects.push_back(object);
    // The chosen object is switched off as well, so it is deactivated and activated again even if
    // it was already showing.
    for (const auto& object : objects)
        if (object) object->SetActive(false);
    if (index >= 0 && static_cast<std::size_t>(index) < objects.size() && objects[static_cast<std::size_t>(index)])
        objects[static_cast<std::size_t>(index)]->SetActive(true);
}

} // namespace Client::Runtime::BackgroundLayers
