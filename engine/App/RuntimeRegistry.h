#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/App/Runtime.h"

namespace Engine {

// The enabled objects of one kind in one runtime (colliders, cameras, event systems, ...), in
// order of enabling. An object joins the registry of the runtime whose scene holds it and
// remembers that registry, so it leaves the same one even when another runtime is current.
// Queries read the current runtime's registry.
template <typename T>
class RuntimeRegistry final {
public:
    // The current runtime's objects; empty without a runtime.
    static const std::vector<T*>& Current() {
        Runtime* runtime = Runtime::TryCurrent();
        if (!runtime) {
            static const std::vector<T*> none;
            return none;
        }
        return runtime->Local<Items>().items;
    }

    // Joins the registry of `object`'s runtime (leaving the one joined before, if any).
    void Join(T* item, const GameObject& object) {
        Leave(item);
        Runtime* runtime = Runtime::Of(object);
        if (!runtime) return;
        std::shared_ptr<Items> registry = runtime->LocalShared<Items>();
        registry->items.push_back(item);
        m_joined = registry;
    }

    void Leave(T* item) {
        if (std::shared_ptr<Items> registry = m_joined.lock()) std::erase(registry->items, item);
        m_joined.reset();
    }

private:
    struct Items {
        std::vector<T*> items;
    };
    std::weak_ptr<Items> m_joined;
};

} // namespace Engine
