#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Scenes/Object.h"
#include "engine/Scenes/Ref.h"

namespace Engine {

class GameObject;
class Transform;
class Scene;

// Maps the objects of an Instantiate template to their clones, for Component::RemapReferences.
// A flat list of (original, clone) pairs, reserved to the template's size while the copy is
// made and sorted once before the remap, so a look-up is a binary search and the map costs
// one allocation per copy.
class CloneMap final {
public:
    // The clone of `original` when it lies in the cloned hierarchy, otherwise `original` itself.
    template <typename T>
    Ref<T> Map(const Ref<T>& original) const {
        Ref<T> mapped = original;
        Remap(mapped);
        return mapped;
    }
    // Points `reference` at the clone of its object when that lies in the cloned hierarchy;
    // otherwise leaves it as it is.
    template <typename T>
    void Remap(Ref<T>& reference) const {
        T* part = reference.Get();
        if (!part) return;
        const Object& original = *reference.Owner();
        Object* clone = Find(&original);
        if (!clone) return;
        if (T* cast = PartOf(original, part, *clone)) reference = Ref<T>::FromOwner(*clone, cast);
    }
    Object* Find(const Object* original) const;

private:
    friend class GameObject;
    // `part` of `original` as seen in its clone, or null. An engine object seen as itself in a
    // clone of its own type needs no dynamic_cast (the copy hook's usual case); an interface,
    // or a clone of another type, is cast.
    template <typename T>
    static T* PartOf(const Object& original, [[maybe_unused]] T* part, Object& clone) {
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) {
            if (static_cast<const Object*>(part) == &original && typeid(clone) == typeid(original))
                return static_cast<T*>(&clone);
        }
        return dynamic_cast<T*>(&clone);
    }
    struct Entry {
        const Object* original;
        Object* clone;
    };
    void Add(const Object* original, Object* clone) { m_clones.push_back({original, clone}); }
    void Sort();
    std::vector<Entry> m_clones;
};

// Something attached to a scene object. A component belongs to exactly one GameObject from
// AddComponent until it is destroyed; GetGameObject() of a destroyed component throws.
class Component : public Object {
public:
    ~Component() override;

    const std::string& Name() const noexcept override;
    void SetName(std::string name) override;

    GameObject& GetGameObject() const;
    Transform& GetTransform() const;
    Scene GetScene() const;
    bool IsAttached() const noexcept { return m_gameObject != nullptr; }

    // Look-ups on this component's object; see GameObject.
    template <typename T>
    Ref<T> GetComponent() const;
    template <typename T>
    std::vector<Ref<T>> GetComponents() const;
    template <typename T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

    // Clone hook of Instantiate: a detached copy of this component, usually
    // `return std::make_shared<MyComponent>(*this);`. The default throws NotSupportedError.
    virtual std::shared_ptr<Component> Clone() const;
    // Called on each clone once every clone of the Instantiate exists, to point references
    // into the template at their clones (CloneMap::Remap). The default does nothing.
    virtual void RemapReferences(const CloneMap& map);

protected:
    Component();
    // A detached copy: same name, new identity, no object.
    Component(const Component& other);

    void DestroyNow() override;

private:
    friend class GameObject;
    friend struct Lifecycle;
    friend class Behaviour;

    GameObject* m_gameObject = nullptr;
    bool m_isBehaviour = false; // set by Behaviour's constructors
};

} // namespace Engine

#include "engine/Scenes/GameObject.h"
