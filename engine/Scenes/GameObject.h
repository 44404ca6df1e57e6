#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Scenes/Component.h"
#include "engine/Scenes/Scene.h"
#include "engine/Scenes/Transform.h"

namespace Engine {

namespace Detail {
class SceneData;
} // namespace Detail

// A scene object: a name, its own active flag, a place in the hierarchy of its scene, one
// Transform and an ordered list of components. Created by Create or Instantiate, owned by its
// scene (a root) or its parent; others hold Ref<GameObject>.
// - Active in the hierarchy = its own flag and that of every ancestor. Changing it runs
//   Awake / OnEnable / OnDisable of the behaviours below, pre-order, and ends their routines
//   when the object stops being active.
// - Objects of a scene that is still being built get no callbacks until the scene's load
//   completes.
class GameObject final : public Object {
    // Only the engine makes objects; the key lets make_shared (one allocation for the object
    // and its count) reach the constructor.
    class MakeKey {
        friend class GameObject;
        explicit MakeKey() = default;
    };

public:
    GameObject(MakeKey, std::string name);
    ~GameObject() override;

    // An active object under `parent`, or at the root of the scene being built (during a
    // scene build) or of the active scene.
    template <typename TTransform = Transform>
    static GameObject& Create(std::string name = "New Game Object", Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        auto object = std::make_shared<GameObject>(MakeKey{}, std::move(name));
        object->InstallTransform(std::make_shared<TTransform>());
        return Place(std::move(object), parent);
    }

    // The layer the object is on, 0..31 (names in LayerMask); a value outside is refused
    // with a logged error.
    int Layer() const noexcept { return m_layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const noexcept { return m_activeSelf; }
    bool ActiveInHierarchy() const noexcept { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const noexcept { return *m_transform; }
    Scene GetScene() const;
    // Set by DontDestroyOnLoad: the object lives in the persistent scene, outside the scene
    // list, and survives every scene unload.
    bool SurvivesSceneUnload() const noexcept;
    // Only for root objects; for others a warning is logged and nothing changes.
    static void DontDestroyOnLoad(GameObject& object);

    GameObject* Parent() const noexcept { return m_parent; }
    int ChildCount() const noexcept { return static_cast<int>(m_children.size()); }
    GameObject& GetChild(int index) const;

    // Components in order; the Transform is first.
    int ComponentCount() const noexcept { return static_cast<int>(m_components.size()); }
    Component& GetComponentAt(int index) const;

    // Adds a component; on an active object of a loaded scene its Awake and OnEnable run at
    // once. Adding a Transform subclass replaces a plain Transform (pose and hierarchy kept).
    template <typename T, typename... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        if constexpr (std::is_base_of_v<Transform, T>) {
            if (auto* existing = dynamic_cast<T*>(m_transform)) return *existing;
            auto transform = std::make_shared<T>(std::forward<A>(args)...);
            T& result = *transform;
            ReplaceTransform(std::move(transform));
            return result;
        } else {
            auto component = std::make_shared<T>(std::forward<A>(args)...);
            T& result = *component;
            AttachComponent(std::move(component), true);
            return result;
        }
    }

    template <typename T>
    Ref<T> GetComponent() const {
        for (const auto& component : m_components)
            if (auto* cast = dynamic_cast<T*>(component.get())) return Ref<T>::FromOwner(*component, cast);
        return {};
    }
    template <typename T>
    bool TryGetComponent(Ref<T>& component) const {
        component = GetComponent<T>();
        return static_cast<bool>(component);
    }
    template <typename T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectOwn(found);
        return found;
    }
    // This object, then its children depth-first. Objects not active in the hierarchy (and
    // their subtrees) are skipped unless includeInactive; disabled components are found.
    template <typename T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return {};
        if (auto found = GetComponent<T>()) return found;
        for (const auto& child : m_children)
            if (auto found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return {};
    }
    // This object, then its ancestors, with the same rule for inactive objects.
    template <typename T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object; object = object->m_parent) {
            if (!includeInactive && !object->m_activeInHierarchy) continue;
            if (auto found = object->GetComponent<T>()) return found;
        }
        return {};
    }
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // A copy of `original` and its subtree made through each component's Clone hook, then
    // RemapReferences on every clone, placed under `parent` (or at the root of the active
    // scene) and awakened where active. The root's clone is named "<name>(Clone)".
    static GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    // The same for the object of `original`; returns the clone of that component.
    template <typename T>
        requires std::is_base_of_v<Component, T>
    static T& Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false) {
        CloneMap map;
        InstantiateWith(original.GetGameObject(), parent, worldPositionStays, map, nullptr);
        return dynamic_cast<T&>(*map.Find(&original));
    }

    // Engine internals.
    Detail::SceneData* SceneDataOf() const noexcept { return m_scene; }
    static GameObject& InstantiateWith(const GameObject& original, Transform* parent, bool worldPositionStays,
                                       CloneMap& map, DiContainer* injector);
    void AttachComponent(std::shared_ptr<Component> component, bool runLifecycle);

protected:
    void DestroyNow() override;

private:
    friend class Transform;
    friend class Component;
    friend class SceneManager;
    friend struct Lifecycle;

    static GameObject& Place(std::shared_ptr<GameObject> object, Transform* parent);
    void InstallTransform(std::shared_ptr<Transform> transform);
    void ReplaceTransform(std::shared_ptr<Transform> transform);
    // False when nothing moved (the same parent, or a refused one).
    bool SetParentObject(GameObject* parent, bool worldPositionStays);
    // OnParentChanged through the moved subtree, pre-order; marks the transforms changed when asked.
    static void NotifyParentChanged(GameObject& object, bool markChanged);
    void SetSiblingIndex(int index);
    int SiblingIndex() const noexcept;
    std::vector<std::shared_ptr<GameObject>>& Siblings() const;
    void SetSceneRecursive(Detail::SceneData* scene);
    static void UpdateActiveInHierarchy(GameObject& object, bool parentActive, bool& changed);
    void RemoveComponent(const Component& component);
    // The copy of this subtree, named `name`; every object and component is added to `map`.
    std::shared_ptr<GameObject> CloneTree(CloneMap& map, std::string name) const;
    static void RemapTree(GameObject& object, const CloneMap& map);

    template <typename T>
    void CollectOwn(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_components)
            if (auto* cast = dynamic_cast<T*>(component.get())) found.push_back(Ref<T>::FromOwner(*component, cast));
    }
    template <typename T>
    void CollectInChildren(std::vector<Ref<T>>& found, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        CollectOwn(found);
        for (const auto& child : m_children) child->CollectInChildren(found, includeInactive);
    }

    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroying = false;
    GameObject* m_parent = nullptr;
    Detail::SceneData* m_scene = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::shared_ptr<Component>> m_components;
    std::vector<std::shared_ptr<GameObject>> m_children;
};

// Component look-ups forward to the component's object.
template <typename T>
Ref<T> Component::GetComponent() const {
    return GetGameObject().GetComponent<T>();
}
template <typename T>
std::vector<Ref<T>> Component::GetComponents() const {
    return GetGameObject().GetComponents<T>();
}
template <typename T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return GetGameObject().GetComponentInChildren<T>(includeInactive);
}
template <typename T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return GetGameObject().GetComponentInParent<T>(includeInactive);
}
template <typename T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return GetGameObject().GetComponentsInChildren<T>(includeInactive);
}

} // namespace Engine
