#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Di/TypeName.h"
#include "engine/Scenes/Object.h"

namespace Engine {

// A weak handle to an engine object, or to an interface such an object implements.
// - Compares equal to nullptr when empty or when the object is destroyed.
// - `->` and `*` throw MissingObjectError when empty and DestroyedObjectError when destroyed.
// - Get() returns the object or nullptr, never a dead pointer.
// - Two handles compare equal when they name the same live object (through any of its
//   interfaces), or are both null.
// Trees, lambdas and tasks keep Refs, never raw pointers to engine objects.
template <typename T>
class Ref final {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    // A handle to `object`, which must be (part of) an engine object or null.
    Ref(T* object) : m_ptr(object) {
        if (!object) return;
        const Object* owner = nullptr;
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>)
            owner = object;
        else
            owner = dynamic_cast<const Object*>(object);
        if (!owner) throw InvalidCastError(TypeNameOf<T>() + " is not part of an engine object.");
        m_life = owner->Life();
    }
    Ref(T& object) : Ref(&object) {}

    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) noexcept : m_life(other.m_life), m_ptr(other.m_ptr) {}

    // A handle to `part` of the engine object `owner` (for interfaces found by a cast).
    static Ref FromOwner(const Object& owner, T* part) {
        Ref ref;
        if (part) {
            ref.m_life = owner.Life();
            ref.m_ptr = part;
        }
        return ref;
    }

    T* Get() const noexcept { return (m_life && m_life->object) ? m_ptr : nullptr; }
    T& Value() const {
        if (!m_life) throw MissingObjectError("The reference of type " + TypeNameOf<T>() + " has not been assigned.");
        if (!m_life->object)
            throw DestroyedObjectError("The object of type " + TypeNameOf<T>() +
                                       " has been destroyed and can no longer be used.");
        return *m_ptr;
    }
    T* operator->() const { return &Value(); }
    T& operator*() const { return Value(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }

    bool IsEmpty() const noexcept { return !m_life; }
    // The engine object's identity: the same for every handle of one object (through any
    // of its parts), kept after the object is destroyed; null when empty.
    const void* Identity() const noexcept { return m_life.get(); }
    bool IsDestroyed() const noexcept { return m_life && !m_life->object; }
    // The engine object the handle points into (null when empty or destroyed).
    Object* Owner() const noexcept { return m_life ? m_life->object : nullptr; }
    void Reset() noexcept {
        m_life.reset();
        m_ptr = nullptr;
    }

    friend bool operator==(const Ref& ref, std::nullptr_t) noexcept { return !ref; }
    // Same live engine object (whatever part of it each handle sees), or both null.
    template <typename U>
    bool operator==(const Ref<U>& other) const noexcept {
        return Owner() == other.Owner();
    }

private:
    template <typename U>
    friend class Ref;

    std::shared_ptr<Detail::ObjectLife> m_life;
    T* m_ptr = nullptr;
};

// The same object seen as U (a subclass or an interface), or an empty handle.
template <typename U, typename T>
Ref<U> RefCast(const Ref<T>& ref) {
    T* object = ref.Get();
    if (!object) return {};
    U* cast = dynamic_cast<U*>(object);
    return cast ? Ref<U>::FromOwner(*ref.Owner(), cast) : Ref<U>{};
}

template <typename T>
void Destroy(const Ref<T>& ref, float delaySeconds = 0.0f) {
    Object::Destroy(ref.Owner(), delaySeconds);
}

template <typename T>
void DestroyImmediate(const Ref<T>& ref) {
    Object::DestroyImmediate(ref.Owner());
}

} // namespace Engine

// By the object's identity, so a handle keeps its place in a hash container when its
// object is destroyed. Hash containers that compare stored hash codes first (the query
// builders' sets, lookups and groupings do) keep distinct destroyed objects apart, as
// they keep distinct live ones.
template <typename T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept { return std::hash<const void*>{}(ref.Identity()); }
};
