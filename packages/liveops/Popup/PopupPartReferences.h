#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scenes/Component.h"
#include "engine/Scenes/GameObject.h"

namespace SolVendar::LiveOpsSdk {

// The object `path` names below `from` ("" `from` itself; child names joined by '/'); null
// when a name is missing.
const Engine::GameObject* PopupObjectBelow(const Engine::GameObject& from, const std::string& path);

// The references a data-only template gives a popup component by path (its objects do not
// exist yet when the component is read): each is set when the component is filled, from the
// object the path names below the component's own, null when there is none. A scene
// builder's component sets its references directly and holds no paths.
class PopupPartReferences final {
public:
    // `set` receives the component itself and the object found (null when missing).
    using Setter = std::function<void(Engine::Component& self, const Engine::GameObject* target)>;

    void Add(std::string path, Setter set) { m_entries.push_back({std::move(path), std::move(set)}); }
    bool Empty() const noexcept { return m_entries.empty(); }

    void Resolve(Engine::Component& self) const {
        for (const Entry& entry : m_entries) entry.set(self, PopupObjectBelow(self.GetGameObject(), entry.path));
    }

    // A reference to the T on the object at `path`.
    template <typename TOwner, typename T>
    void AddComponent(std::string path, Engine::Ref<T> TOwner::*field) {
        Add(std::move(path), [field](Engine::Component& self, const Engine::GameObject* target) {
            static_cast<TOwner&>(self).*field = target ? target->GetComponent<T>() : Engine::Ref<T>();
        });
    }
    // A list of references, one per path, in order; a missing one stays in the list as null.
    template <typename TOwner, typename T>
    void AddComponents(std::vector<std::string> paths, std::vector<Engine::Ref<T>> TOwner::*field) {
        Add({}, [paths = std::move(paths), field](Engine::Component& self, const Engine::GameObject*) {
            std::vector<Engine::Ref<T>> found;
            for (const std::string& path : paths) {
                const Engine::GameObject* target = PopupObjectBelow(self.GetGameObject(), path);
                found.push_back(target ? target->GetComponent<T>() : Engine::Ref<T>());
            }
            static_cast<TOwner&>(self).*field = std::move(found);
        });
    }

private:
    struct Entry {
        std::string path;
        Setter set;
    };
    std::vector<Entry> m_entries;
};

} // namespace SolVendar::LiveOpsSdk
