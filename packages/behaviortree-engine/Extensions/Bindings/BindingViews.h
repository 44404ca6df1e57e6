#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace BehaviorTree::Engine::Detail {

// The object behind a binding's target at this access: a missing target (empty handle or
// unassigned property) raises MissingObjectError, a destroyed one DestroyedObjectError.
template <typename T> T& Target(const Arg<::Engine::Ref<T>>& target, const char* what) {
    return ReadBound(target, what).Value();
}

// The target handle at this access without using it: an unassigned property gives an empty
// handle, so that the arguments after it are read before the missing-object error is raised.
template <typename T> T Pending(const Arg<T>& target) {
    if (target.IsProperty() && !target.GetProperty())
        return T();
    return target.Get();
}

// The object behind a handle read with Pending: MissingObjectError for none.
template <typename T> T& Use(const std::shared_ptr<T>& object, const char* what) {
    if (!object)
        throw ::Engine::MissingObjectError(std::string("The ") + what + " has not been assigned.");
    return *object;
}
template <typename T> T& Use(const ::Engine::Ref<T>& object, const char*) { return object.Value(); }

// A view of one setting of the target: every read calls get(object), every write reads the
// target and then calls set(object, value). Nothing is stored.
template <typename V, typename T, typename Get, typename Set>
StatePropertyPtr<V> View(Arg<::Engine::Ref<T>> target, const char* what, Get get, Set set) {
    return std::make_shared<AnonymousStateProperty<V>>(
        [target, what, get = std::move(get)]() -> V { return get(Target(target, what)); },
        [target, what, set = std::move(set)](V value) { set(Target(target, what), std::move(value)); });
}

// A value derived from the target at every read.
template <typename V, typename T, typename Get>
ReadOnlyPropertyPtr<V> Computed(Arg<::Engine::Ref<T>> target, const char* what, Get get) {
    return std::make_shared<FuncStateProperty<V>>(
        [target = std::move(target), what, get = std::move(get)]() -> V { return get(Target(target, what)); });
}

} // namespace BehaviorTree::Engine::Detail
