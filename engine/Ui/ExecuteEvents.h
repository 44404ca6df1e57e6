#pragma once

#include <exception>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/EventHandlers.h"

namespace Engine {

// Sends UI events to handler components. A handler is a component implementing H that is
// not a behaviour, or an enabled behaviour active in the hierarchy. An exception leaving a
// handler is logged and the other handlers still get the event. Handlers may destroy or
// deactivate anything (their own scene included): each is looked at again before its call.
namespace ExecuteEvents {

template <typename H>
bool IsHandler(Component& component) {
    if (!dynamic_cast<H*>(&component)) return false;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) return behaviour->IsActiveAndEnabled();
    return true;
}

template <typename H>
bool CanHandle(const GameObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i)
        if (IsHandler<H>(object.GetComponentAt(i))) return true;
    return false;
}

// Calls `call(handler)` on every handler of `object`; true when there was one.
template <typename H, typename F>
bool Execute(const Ref<GameObject>& object, F&& call) {
    GameObject* o = object.Get();
    if (!o) return false;
    std::vector<Ref<Component>> handlers;
    for (int i = 0; i < o->ComponentCount(); ++i) {
        Component& c = o->GetComponentAt(i);
        if (IsHandler<H>(c)) handlers.emplace_back(&c);
    }
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !IsHandler<H>(*c)) continue;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (...) {
            Log::Exception(std::current_exception(), "UI event handler");
        }
    }
    return !handlers.empty();
}

// The first object from `object` upwards that can handle H; empty when none can.
template <typename H>
Ref<GameObject> GetEventHandler(const Ref<GameObject>& object) {
    for (GameObject* o = object.Get(); o; o = o->Parent())
        if (CanHandle<H>(*o)) return Ref<GameObject>(o);
    return {};
}

// Execute on GetEventHandler's object; returns that object (empty when none handled).
template <typename H, typename F>
Ref<GameObject> ExecuteHierarchy(const Ref<GameObject>& object, F&& call) {
    Ref<GameObject> target = GetEventHandler<H>(object);
    if (target) Execute<H>(target, call);
    return target;
}

} // namespace ExecuteEvents

} // namespace Engine
