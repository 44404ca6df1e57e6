/*
 * Maintains the tree of game objects: creation, components, parenting, activation, cloning and the
 * move to the persistent scene. An object is owned by its parent's child list or by its scene's
 * root list, while the parent, scene and transform links are raw pointers that must change
 * together with those lists. Activity in the hierarchy is cached per object and recomputed down
 * the subtree when an ancestor's state changes. Structural edits come first and Lifecycle runs
 * last, so callbacks meet a finished tree.
 */
#include "engine/Scenes/GameObject.h"

#include <algorithm>
#include <iterator>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/HierarchyVersion.h"
#include "engine/Scenes/Lifecycle.h"
#include "engine/Scenes/SceneData.h"
#include "engine/Scenes/SceneManager.h"

namespace Engine {

namespace {

// Objects and components of the subtree, for reserving the clone map.
std::size_t CountParts(const GameObject& object) {
    // The 1 is the object itself. An object with two components and one child that has one
    // component gives 3 + 2 = 5, matching the entries CloneTree adds to the map.
    std::size_t count = 1 + static_cast<std::size_t>(object.ComponentCount());
    for (int c = 0; c < object.ChildCount(); ++c) count += CountParts(object.GetChild(c));
    return count;
}

bool IsInSubtree(const GameObject* candidate, const GameObject& root) {
    // The walk starts at the candidate itself, so an object counts as inside its own subtree.
    for (const GameObject* o = candidate; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

} // namespace

GameObject::GameObject(MakeKey, std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

Scene GameObject::GetScene() const {
    return m_scene ? Scene(m_scene->shared_from_this()) : Scene();
}

bool GameObject::SurvivesSceneUnload() const noexcept { return m_scene && m_scene->persistent; }

void GameObject::DontDestroyOnLoad(GameObject& object) {
    if (object.m_parent) {
        Log::Warning("DontDestroyOnLoad keeps only root objects; '{}' has a parent and stays in its scene.", object.Name());
        return;
    }
    // An object already in the persistent scene returns here, so a repeated call changes nothing.
    if (!object.m_scene || object.m_scene->persistent || object.IsDestroyed()) return;
    SceneManager& scenes = *object.m_scene->manager;
    Scene persistent = scenes.PersistentScene();
    auto& roots = object.m_scene->roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots.end()) return;
    // This pointer keeps the object alive between leaving one root list and entering the other, as
    // the erased entry may have been its last owner.
    std::shared_ptr<GameObject> keep = *it;
    roots.erase(it);
    // Read before SetSceneRecursive, which makes m_scene point to the persistent scene. Only an
    // object from a scene that was not yet live needs the refresh below.
    bool wasLive = object.m_scene->live;
    persistent.Data()->roots.push_back(keep);
    object.SetSceneRecursive(persistent.Data().get());
    if (!wasLive) Lifecycle::RefreshTree(object);
}

GameObject& GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw ArgumentOutOfRangeError("Transform child out of bounds.");
    return *m_children[static_cast<std::size_t>(index)];
}

Component& GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= ComponentCount()) throw ArgumentOutOfRangeError("Component index out of bounds.");
    return *m_components[static_cast<std::size_t>(index)];
}

GameObject& GameObject::Place(std::shared_ptr<GameObject> object, Transform* parent) {
    GameObject& result = *object;
    if (parent) {
        GameObject& p = parent->GetGameObject();
        if (p.IsDestroyed()) throw DestroyedObjectError("Cannot create '" + result.Name() + "' under a destroyed object.");
        result.m_parent = &p;
        result.m_scene = p.m_scene;
        // An active object under an inactive parent gets true && false = false. No refresh follows
        // here; the flag is simply set to fit the place in the tree.
        result.m_activeInHierarchy = result.m_activeSelf && p.m_activeInHierarchy;
        p.m_children.push_back(std::move(object));
        p.m_transform->OnChildrenChanged();
        HierarchyVersion::Changed();
    } else {
        Detail::SceneData& scene = SceneManager::Current().CreationScene();
        result.m_scene = &scene;
        result.m_activeInHierarchy = result.m_activeSelf;
        scene.roots.push_back(std::move(object));
    }
    return result;
}

// The transform goes in at index 0, and ReplaceTransform relies on finding it there. m_transform
// is only a shortcut; the component list owns the object.
void GameObject::InstallTransform(std::shared_ptr<Transform> transform) {
    transform->m_gameObject = this;
    m_transform = transform.get();
    m_components.insert(m_components.begin(), std::move(transform));
    HierarchyVersion::Changed();
}

void GameObject::ReplaceTransform(std::shared_ptr<Transform> transform) {
    if (IsDestroyed() || m_destroying) throw DestroyedObjectError("Cannot add a component to the destroyed game object '" + Name() + "'.");
    // The type must be exactly Transform: once a derived transform is in place, a second
    // replacement is refused.
    if (typeid(*m_transform) != typeid(Transform))
        throw InvalidOperationError("'" + Name() + "' already has a " + TypeName(typeid(*m_transform)) + ".");
    // Holds the old transform past its removal from the list, so it can still be detached and
    // marked destroyed below.
    std::shared_ptr<Component> old = m_components.front();
    transform->m_localPosition = m_transform->m_localPosition;
    transform->m_localRotation = m_transform->m_localRotation;
    transform->m_localScale = m_transform->m_localScale;
    transform->m_gameObject = this;
    m_transform = transform.get();
    m_components.front() = std::move(transform);
    old->m_gameObject = nullptr;
    static_cast<Transform&>(*old).MarkDestroyed();
    HierarchyVersion::Changed();
}

void GameObject::AttachComponent(std::shared_ptr<Component> component, bool runLifecycle) {
    if (IsDestroyed() || m_destroying)
        throw DestroyedObjectError("Cannot add a component to the destroyed game object '" + Name() + "'.");
    // The back pointer is set and the component listed before Refresh, because callbacks started
    // there may look up the object or its components.
    component->m_gameObject = this;
    Component& added = *component;
    m_components.push_back(std::move(component));
    HierarchyVersion::Changed();
    if (runLifecycle)
        if (Behaviour* behaviour = Lifecycle::AsBehaviour(added)) Lifecycle::Refresh(*behaviour);
}

// Erasing the entry drops the object's ownership, so a caller that uses the component afterwards
// must hold it by another pointer. A component that is not listed is ignored, though the hierarchy
// version still changes.
void GameObject::RemoveComponent(const Component& component) {
    auto it = std::find_if(m_components.begin(), m_components.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != m_components.end()) m_components.erase(it);
    HierarchyVersion::Changed();
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active || IsDestroyed()) return;
    m_activeSelf = active;
    HierarchyVersion::Changed();
    bool changed = false;
    // Under an inactive parent the own flag flips but the effective state stays false, so changed
    // stays false and no lifecycle refresh runs.
    UpdateActiveInHierarchy(*this, m_parent ? m_parent->m_activeInHierarchy : true, changed);
    if (changed) Lifecycle::RefreshTree(*this);
}

// Returns the live list, not a copy, so edits through it move the object. Without a parent the
// scene must be set; callers that may meet a detached object check that first.
std::vector<std::shared_ptr<GameObject>>& GameObject::Siblings() const {
    return m_parent ? m_parent->m_children : m_scene->roots;
}

int GameObject::SiblingIndex() const noexcept {
    if (!m_parent && !m_scene) return 0;
    const auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == this; });
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!m_parent && !m_scene) return;
    auto& siblings = Siblings();
    int current = SiblingIndex();
    // The index is the final position, counted after removal. Moving A in A B C D to 2 leaves B C
    // D, then gives B C A D. With four siblings, -1 becomes 0 and 10 becomes 3.
    int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (current == target) return;
    std::shared_ptr<GameObject> self = siblings[static_cast<std::size_t>(current)];
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
    HierarchyVersion::Changed();
    if (m_parent) m_parent->m_transform->OnChildrenChanged();
}

// The whole subtree has to carry the same scene pointer, so it is rewritten at every level and not
// just at the top.
void GameObject::SetSceneRecursive(Detail::SceneData* scene) {
    m_scene = scene;
    for (auto& child : m_children) child->SetSceneRecursive(scene);
}

// Returns true only when the parent really changed. The same parent and destroyed objects are
// refused silently, while a parent inside the own subtree, the object itself included, is logged.
bool GameObject::SetParentObject(GameObject* parent, bool worldPositionStays) {
    if (parent == m_parent || IsDestroyed() || m_destroying) return false;
    if (parent && IsInSubtree(parent, *this)) {
        Log::Error("Cannot make '{}' a child of '{}': the new parent is inside its own hierarchy.", Name(), parent->Name());
        return false;
    }
    if (parent && (parent->IsDestroyed() || parent->m_destroying)) return false;
    HierarchyVersion::Changed();

    Vector3 position, scale;
    Quaternion rotation;
    // The world pose has to be read while the old parent is still linked, since it is computed
    // through that chain.
    if (worldPositionStays) {
        position = m_transform->Position();
        rotation = m_transform->Rotation();
        scale = m_transform->LossyScale();
    }

    // Keeps the object alive after its entry is erased from the old list and before the new list
    // takes it.
    std::shared_ptr<GameObject> self = std::static_pointer_cast<GameObject>(shared_from_this());
    GameObject* oldParent = m_parent;
    Detail::SceneData* oldScene = m_scene;
    // An object is once among its siblings, and a fresh copy or child is mostly the last one
    // (scene roots can be many): searched from the end.
    auto& oldSiblings = Siblings();
    auto place = std::find(oldSiblings.rbegin(), oldSiblings.rend(), self);
    // A reverse iterator's base() lies one past its element, so it is advanced first. For index 2
    // of four, base() is 3 and next(place).base() is 2, the entry to erase.
    if (place != oldSiblings.rend()) oldSiblings.erase(std::next(place).base());

    if (parent) {
        m_parent = parent;
        parent->m_children.push_back(self);
        if (parent->m_scene != m_scene) SetSceneRecursive(parent->m_scene);
    } else {
        // Detaching makes the object a root of the scene it is already in, so no scene pointer
        // changes.
        m_parent = nullptr;
        m_scene->roots.push_back(self);
    }

    // The world pose kept: the local values in the new parent, set at once (the subtree is
    // marked changed below, as each world write would have marked it).
    if (worldPositionStays) {
        Transform& transform = *m_transform;
        const Transform* newParent = parent ? parent->m_transform : nullptr;
        transform.m_localPosition = newParent ? newParent->InverseTransformPoint(position) : position;
        // The parent's rotation is taken off the world rotation from the left: with a parent
        // turned 90 degrees and a world turn of 120 about the same axis, 30 remains.
        transform.m_localRotation = newParent ? Quaternion::Inverse(newParent->Rotation()) * rotation : rotation;
        Vector3 parentScale = newParent ? newParent->LossyScale() : Vector3::one;
        // World scale 6 under parent scale 2 gives local 3. A parent scale of 0 gives 0 instead of
        // an infinite or undefined number.
        auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        transform.m_localScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                  divide(scale.z, parentScale.z)};
    }

    bool changed = false;
    UpdateActiveInHierarchy(*this, parent ? parent->m_activeInHierarchy : true, changed);

    if (oldParent) oldParent->m_transform->OnChildrenChanged();
    if (parent) parent->m_transform->OnChildrenChanged();
    NotifyParentChanged(*this, worldPositionStays);
    // Runs after the links, pose, active flags and notifications are settled. A move within one
    // scene that leaves every active flag as it was needs no refresh.
    if (changed || oldScene != m_scene) Lifecycle::RefreshTree(*this);
    return true;
}

// Goes depth first, parent before children. The loop uses an index and rereads the size, so a
// child list that grows during a hook does not invalidate it.
void GameObject::NotifyParentChanged(GameObject& object, bool markChanged) {
    if (markChanged) object.m_transform->m_hasChanged = true;
    object.m_transform->OnParentChanged();
    for (std::size_t i = 0; i < object.m_children.size(); ++i) NotifyParentChanged(*object.m_children[i], markChanged);
}

void GameObject::SetLayer(int layer) {
    // Both ends are allowed: 0 and 31 pass, 32 does not. A rejected value leaves the current layer
    // as it was.
    if (layer < 0 || layer > 31) {
        Log::Error("A game object can only be in one layer. The layer needs to be in the range [0...31], got {}.", layer);
        return;
    }
    m_layer = layer;
}

// Copies the subtree without placing it: scene and effective activity are left for
// InstantiateWith. Components keep their order, so the transform stays first. If a clone hook
// throws, the partial copy is freed by its shared pointers and no scene has seen it.
std::shared_ptr<GameObject> GameObject::CloneTree(CloneMap& map, std::string name) const {
    auto copy = std::make_shared<GameObject>(MakeKey{}, std::move(name));
    copy->m_activeSelf = m_activeSelf;
    copy->m_layer = m_layer;
    map.Add(this, copy.get());
    copy->m_components.reserve(m_components.size());
    copy->m_children.reserve(m_children.size());
    for (const auto& component : m_components) {
        std::shared_ptr<Component> clone = component->Clone();
        if (!clone) {
            const Component& original = *component;
            throw InvalidOperationError("The clone hook of " + TypeName(typeid(original)) + " returned nothing.");
        }
        clone->m_gameObject = copy.get();
        // Found by identity with the original's transform, so the copy's shortcut points to its
        // own clone and not to the template's.
        if (component.get() == m_transform) {
            auto* transform = dynamic_cast<Transform*>(clone.get());
            if (!transform) throw InvalidOperationError("The clone of a transform must be a transform.");
            copy->m_transform = transform;
        }
        map.Add(component.get(), clone.get());
        copy->m_components.push_back(std::move(clone));
    }
    for (const auto& child : m_children) {
        std::shared_ptr<GameObject> childCopy = child->CloneTree(map, child->Name());
        childCopy->m_parent = copy.get();
        copy->m_children.push_back(std::move(childCopy));
    }
    return copy;
}

// Each clone's hook runs once every clone exists; the hooks only read the map, so the order
// of the walk is free.
void GameObject::RemapTree(GameObject& object, const CloneMap& map) {
    for (std::size_t i = 0; i < object.m_components.size(); ++i) object.m_components[i]->RemapReferences(map);
    for (std::size_t i = 0; i < object.m_children.size(); ++i) RemapTree(*object.m_children[i], map);
}

GameObject& GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    CloneMap map;
    return InstantiateWith(original, parent, worldPositionStays, map, nullptr);
}

// The steps depend on their order: clone all parts, sort the map, remap references, link into the
// tree, set the pose, compute activity, inject, then refresh. The map belongs to the caller, who
// can still look up clones in it after the return.
GameObject& GameObject::InstantiateWith(const GameObject& original, Transform* parent, bool worldPositionStays,
                                        CloneMap& map, DiContainer* injector) {
    if (original.IsDestroyed()) throw DestroyedObjectError("Cannot instantiate the destroyed game object '" + original.Name() + "'.");
    map.m_clones.reserve(map.m_clones.size() + CountParts(original));
    std::string name;
    // The 7 extra characters are the length of "(Clone)", so the name is built with one
    // reservation.
    name.reserve(original.Name().size() + 7);
    name.append(original.Name()).append("(Clone)");
    std::shared_ptr<GameObject> copy = original.CloneTree(map, std::move(name));
    map.Sort();
    RemapTree(*copy, map);

    GameObject& result = *copy;
    bool parentActive = true;
    if (parent) {
        GameObject& p = parent->GetGameObject();
        result.m_parent = &p;
        parentActive = p.m_activeInHierarchy;
        result.SetSceneRecursive(p.m_scene);
        p.m_children.push_back(std::move(copy));
        HierarchyVersion::Changed();
    } else {
        Detail::SceneData& scene = SceneManager::Current().CreationScene();
        result.SetSceneRecursive(&scene);
        scene.roots.push_back(std::move(copy));
    }
    // A root copy takes the original's world pose even if the original has a parent. Under a
    // parent without worldPositionStays, the copy keeps the local values its clone hook gave it.
    // Scale is not written in either case.
    if (!parent || worldPositionStays) {
        result.m_transform->SetPosition(original.m_transform->Position());
        result.m_transform->SetRotation(original.m_transform->Rotation());
    }
    bool changed = false;
    UpdateActiveInHierarchy(result, parentActive, changed);
    if (parent) parent->OnChildrenChanged();
    // Injection comes before the refresh, so that Awake and OnEnable can use what was injected.
    if (injector) Lifecycle::InjectTree(result, *injector);
    // A fresh copy that is not active has nothing to awaken or enable yet.
    if (result.m_activeInHierarchy) Lifecycle::RefreshTree(result);
    return result;
}

void GameObject::DestroyNow() {
    Lifecycle::DestroyObjects({std::static_pointer_cast<GameObject>(shared_from_this())});
}

// Activity is the own flag combined with the parent's result, passed downwards. changed is only
// ever set to true, so the caller starts it at false and learns whether anything in the subtree
// switched.
void GameObject::UpdateActiveInHierarchy(GameObject& object, bool parentActive, bool& changed) {
    bool active = object.m_activeSelf && parentActive;
    if (active != object.m_activeInHierarchy) changed = true;
    object.m_activeInHierarchy = active;
    for (auto& child : object.m_children) UpdateActiveInHierarchy(*child, active, changed);
}

} // namespace Engine
