#pragma once

#include <string>

#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

// A new object under `parent`, active or not: the building step of the code-built board and play.
inline Engine::GameObject& Child(const std::string& name, Engine::GameObject& parent, bool active = true) {
    Engine::GameObject& child = Engine::GameObject::Create(name, &parent.GetTransform());
    child.SetActive(active);
    return child;
}

} // namespace Client::Runtime
