#pragma once

#include <string>

#include "engine/Scenes/GameObject.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime {

// A new object under `parent`, active or not: the building step of the code-built board and play.
inline Engine::GameObject& Child(const std::string& name, Engine::GameObject& parent, bool active = true) {
    Engine::GameObject& child = Engine::GameObject::Create(name, &parent.GetTransform());
    child.SetActive(active);
    return child;
}

// A wait of `milliseconds` on a new child `name` of `owner`: the code-built stand-in of a timed
// effect (a show, a hide, a swap).
inline Engine::Ref<Effects::Effect<>> WaitChild(Engine::GameObject& owner, const std::string& name, float milliseconds) {
    auto& wait = Child(name, owner).AddComponent<Effects::WaitEffect>();
    wait.m_milliseconds = milliseconds;
    return Engine::Ref<Effects::Effect<>>(&wait);
}

} // namespace Client::Runtime
