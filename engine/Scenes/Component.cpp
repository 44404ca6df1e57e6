/*
 * Implements the pointer map used when a hierarchy is cloned, and the parts of a component that
 * depend on its owning object. Names are read from and written to the game object while one is
 * attached, and to the component itself otherwise. Transform and scene look-ups go through
 * GetGameObject, so they throw its exception when detached.
 */
#include "engine/Scenes/Component.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Lifecycle.h"

namespace Engine {

// Valid only once Sort has run after the last Add. The search gives the first entry not below the
// key, so the equality test tells a hit from a larger neighbour: with addresses 10, 20 and 30, a
// search for 25 lands on 30 and returns null.
Object* CloneMap::Find(const Object* original) const {
    auto it = std::lower_bound(m_clones.begin(), m_clones.end(), original,
                               [](const Entry& entry, const Object* key) { return std::less<>{}(entry.original, key); });
    return it != m_clones.end() && it->original == original ? it->clone : nullptr;
}

void CloneMap::Sort() {
    // std::less orders unrelated pointers consistently, which the built-in operator does not
    // promise. Find has to use the same order.
    std::sort(m_clones.begin(), m_clones.end(),
              [](const Entry& a, const Entry& b) { return std::less<>{}(a.original, b.original); });
}

Component::Component() = default;
Component::Component(const Component& other) : Object(other) {}
Component::~Component() = default;

const std::string& Component::Name() const noexcept {
    return m_gameObject ? m_gameObject->Name() : Object::Name();
}

void Component::SetName(std::string name) {
    if (m_gameObject)
        m_gameObject->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

GameObject& Component::GetGameObject() const {
    if (!m_gameObject)
        throw DestroyedObjectError(fmt::format("The {} has no game object: it was destroyed, or never added to one.",
                                               TypeName(typeid(*this))));
    return *m_gameObject;
}

Transform& Component::GetTransform() const { return GetGameObject().GetTransform(); }

Scene Component::GetScene() const { return GetGameObject().GetScene(); }

std::shared_ptr<Component> Component::Clone() const {
    throw NotSupportedError(TypeName(typeid(*this)) + " has no clone hook, so its object cannot be instantiated.");
}

void Component::RemapReferences(const CloneMap&) {}

void Component::DestroyNow() { Lifecycle::DestroyComponent(*this); }

} // namespace Engine
