#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/Ref.h"

namespace Engine {

// Fills a field that its owner left unset from the container (TryResolve: stays unset when
// nothing is bound). A field set before is kept.
template <typename T>
void ResolveIfUnset(std::shared_ptr<T>& field, DiContainer& container) {
    if (!field) field = container.TryResolve<T>();
}

// The same for a scene-object reference: the bound instance, referred to without ownership.
template <typename T>
void ResolveIfUnset(Ref<T>& field, DiContainer& container) {
    if (field) return;
    if (auto found = container.TryResolve<T>()) field = Ref<T>(found.get());
}

} // namespace Engine
