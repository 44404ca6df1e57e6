#pragma once

#include <string_view>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"

namespace Client::Runtime::FindExtensions {

// The object of the first direct child of `parent` named exactly `name`, or none;
// grandchildren are not searched.
inline Engine::Ref<Engine::GameObject> FindSceneObjectInTransformByName(const Engine::Transform& parent, std::string_view name) {
    for (int i = 0, n = parent.ChildCount(); i < n; ++i) {
        Engine::GameObject& child = parent.GetChild(i).GetGameObject();
        if (child.Name() == name) return Engine::Ref<Engine::GameObject>(&child);
    }
    return {};
}

} // namespace Client::Runtime::FindExtensions
