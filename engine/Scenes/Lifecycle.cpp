/*
 * Moves behaviours through Awake, OnEnable, OnDisable and OnDestroy, and takes objects and
 * components apart. Refresh is the centre: it compares the flags a behaviour carries with the
 * state of its object and scene and runs just the callbacks that close the gap, so a repeat with
 * nothing changed runs none. Destruction sets the destroying flags first and then goes through the
 * same Refresh, which turns them into an OnDisable. Callbacks may re-enter this code, so a flag is
 * set before the callback it stands for, and released memory passes through a thread-local parking
 * list.
 */
#include "engine/Scenes/Lifecycle.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/TypeName.h"
#include "engine/Routines/RoutineScheduler.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/HierarchyVersion.h"
#include "engine/Scenes/SceneData.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/Detail/TaskState.h"

namespace Engine {

namespace {

// Built only once a callback has thrown, so the normal path formats no string.
std::string Describe(const Behaviour& behaviour, const char* callback) {
    return fmt::format("{}.{} on '{}'", TypeName(typeid(behaviour)), callback, behaviour.Name());
}

// While a DeferRelease lives, the objects and components destroyed are parked here instead
// of freed, and freed when the outermost one ends: an engine callback may destroy its own
// object and still return through it. A counter, not a reference per call, so the
// per-frame passes cost one increment each.
struct DeferredRelease {
    int depth = 0;
    std::vector<std::shared_ptr<const Object>> parked;
};
thread_local DeferredRelease t_deferred;

// With no scope open nothing is stored, and the reference passed in is simply dropped.
void Park(std::shared_ptr<const Object> object) {
    if (t_deferred.depth > 0 && object) t_deferred.parked.push_back(std::move(object));
}

// Runs one callback; the caller holds a DeferRelease.
template <typename F>
void GuardedInScope(const Behaviour& behaviour, const char* callback, F&& call) noexcept {
    try {
        call();
    } catch (...) {
        Log::Exception(std::current_exception(), Describe(behaviour, callback));
    }
}

template <typename F>
void Guarded(const Behaviour& behaviour, const char* callback, F&& call) noexcept {
    // Keeps the behaviour readable for the log message even if the callback destroyed it and then
    // threw.
    Lifecycle::DeferRelease scope;
    GuardedInScope(behaviour, callback, std::forward<F>(call));
}

// Pre-order: an object, then its children's subtrees in order.
void CollectPreOrder(const std::shared_ptr<GameObject>& object, std::vector<std::shared_ptr<GameObject>>& out) {
    out.push_back(object);
    for (int c = 0; c < object->ChildCount(); ++c)
        CollectPreOrder(std::static_pointer_cast<GameObject>(object->GetChild(c).shared_from_this()), out);
}

// The behaviours of `object` and its subtree, pre-order, appended to `out`.
void CollectBehaviours(const GameObject& object, std::vector<Behaviour*>& out) {
    // Collects plain pointers, so the caller must hold a DeferRelease for as long as it uses them.
    for (int i = 0, n = object.ComponentCount(); i < n; ++i)
        if (Behaviour* behaviour = Lifecycle::AsBehaviour(object.GetComponentAt(i))) out.push_back(behaviour);
    for (int c = 0, n = object.ChildCount(); c < n; ++c) CollectBehaviours(object.GetChild(c), out);
}

// One list shared by nested passes: a pass appends its behaviours past those of the pass that
// called it and cuts the list back when it ends.
thread_local std::vector<Behaviour*> t_refreshList;

// An owning copy: callbacks may add or remove components on the object while the copy is walked.
std::vector<std::shared_ptr<Component>> ComponentsOf(const GameObject& object) {
    std::vector<std::shared_ptr<Component>> components;
    components.reserve(static_cast<std::size_t>(object.ComponentCount()));
    for (int i = 0; i < object.ComponentCount(); ++i)
        components.push_back(std::static_pointer_cast<Component>(object.GetComponentAt(i).shared_from_this()));
    return components;
}

} // namespace

Behaviour* Lifecycle::AsBehaviour(Component& component) {
    return component.m_isBehaviour ? static_cast<Behaviour*>(&component) : nullptr;
}

Lifecycle::DeferRelease::DeferRelease() noexcept { ++t_deferred.depth; }

Lifecycle::DeferRelease::~DeferRelease() {
    // The list is moved to a local first, so destructors run with t_deferred already empty and may
    // open scopes or park objects of their own.
    if (--t_deferred.depth > 0 || t_deferred.parked.empty()) return;
    std::vector<std::shared_ptr<const Object>> parked = std::move(t_deferred.parked);
    t_deferred.parked.clear();
}

void Lifecycle::Refresh(Behaviour& behaviour) {
    GameObject* object = behaviour.m_gameObject;
    if (!object || behaviour.IsDestroyed()) return;
    DeferRelease scope; // Awake, OnEnable or OnDisable may destroy it; it is still read afterwards
    Detail::SceneData* scene = object->m_scene;
    // The start queue holds plain pointers: one being destroyed leaves it (one only disabled
    // keeps its place and is skipped while off).
    if (behaviour.m_destroying && scene && scene->manager) scene->manager->UnqueueStart(behaviour);
    if (scene && scene->live) {
        // A lambda because it is asked again after Awake, which may have deactivated or destroyed
        // the object.
        auto active = [&] { return object->m_activeInHierarchy && !object->m_destroying && !behaviour.m_destroying; };
        if (active() && !behaviour.m_awakened) {
            // Set before the call, so a Refresh nested inside Awake does not run Awake a second
            // time.
            behaviour.m_awakened = true;
            Guarded(behaviour, "Awake", [&] { behaviour.Awake(); });
            if (behaviour.IsDestroyed() || behaviour.m_gameObject != object) return;
        }
        SceneManager& scenes = *scene->manager;
        // A disabled behaviour on an active object gets its Awake above, but wanted is false and
        // m_onEnabled is still false, so neither branch below runs.
        bool wanted = active() && behaviour.m_enabled && behaviour.m_awakened;
        if (wanted && !behaviour.m_onEnabled) {
            // Flag and queue are settled before OnEnable. If OnEnable disables the behaviour, the
            // nested Refresh finds m_onEnabled true and takes the OnDisable branch.
            behaviour.m_onEnabled = true;
            // Start is still owed to a behaviour that has not started; one that has goes straight
            // back to the updates when it is enabled again.
            if (behaviour.m_started)
                scenes.AddToUpdate(behaviour);
            else
                scenes.QueueStart(behaviour);
            Guarded(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
        } else if (!wanted && behaviour.m_onEnabled) {
            behaviour.m_onEnabled = false;
            scenes.RemoveFromUpdate(behaviour);
            Guarded(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
        }
    }
    // Outside the live check and after the callbacks, so it also ends routines they started.
    // Disabling the behaviour alone does not end them: the object must be inactive or gone, or the
    // behaviour on its way out.
    if (!behaviour.m_routines.empty() &&
        (behaviour.m_destroying || !behaviour.m_gameObject || !behaviour.m_gameObject->m_activeInHierarchy))
        behaviour.m_routines.front()->scheduler->StopAll(behaviour);
}

// The pass holds a DeferRelease: a behaviour destroyed by another's callback stays in memory
// (and reads as destroyed) until the pass ends.
void Lifecycle::RefreshTree(GameObject& root) {
    DeferRelease scope;
    std::vector<Behaviour*>& list = t_refreshList;
    const std::size_t begin = list.size();
    CollectBehaviours(root, list);
    const std::size_t end = list.size();
    // Walks by index because a nested pass may grow the list and move its storage. With 5 entries
    // here, a nested pass that adds 3 uses places 5 to 7 and cuts back to 5.
    for (std::size_t i = begin; i < end; ++i) Refresh(*list[i]);
    list.resize(begin);
}

void Lifecycle::Inject(Behaviour& behaviour, DiContainer& container) {
    Guarded(behaviour, "Inject", [&] {
        DiContainer::ReceiverScope receiver(typeid(behaviour), TypeName(typeid(behaviour)));
        behaviour.Inject(container);
    });
}

void Lifecycle::InjectTree(GameObject& root, DiContainer& container) {
    std::vector<std::shared_ptr<GameObject>> objects;
    // The objects are fixed here but the components only when each object is reached: a child
    // created by an Inject is not visited, a component added to a later object is.
    CollectPreOrder(std::static_pointer_cast<GameObject>(root.shared_from_this()), objects);
    for (const auto& object : objects)
        for (const auto& component : ComponentsOf(*object))
            if (Behaviour* behaviour = AsBehaviour(*component)) Inject(*behaviour, container);
}

void Lifecycle::DestroyObjects(const std::vector<std::shared_ptr<GameObject>>& roots) {
    // Code awaiting what an OnDisable or OnDestroy ends (an effect's play) goes on once the
    // objects read as destroyed, so it starts nothing on them while they are half torn down.
    ::Engine::Detail::ScopedResumeBatch resumeAfterwards;
    std::vector<std::shared_ptr<GameObject>> all;
    std::vector<std::shared_ptr<GameObject>> destroyedRoots;
    for (const auto& root : roots) {
        // A root already being torn down is skipped, so a callback that destroys its own object
        // again does not start a second teardown.
        if (!root || root->IsDestroyed() || root->m_destroying) continue;
        destroyedRoots.push_back(root);
        CollectPreOrder(root, all);
    }
    // Marks the whole set before the first callback: Refresh then sees none of these objects as
    // active and can run no Awake or OnEnable on them.
    for (const auto& object : all) object->m_destroying = true;

    // Runs parallel to all: components[i] belongs to all[i], which the detaching loop below relies
    // on.
    std::vector<std::vector<std::shared_ptr<Component>>> components;
    components.reserve(all.size());
    for (const auto& object : all) components.push_back(ComponentsOf(*object));

    for (auto& list : components)
        for (auto& component : list)
            if (Behaviour* behaviour = AsBehaviour(*component)) {
                // Makes Refresh run the OnDisable that is due, take the behaviour out of the start
                // queue and end its routines.
                behaviour->m_destroying = true;
                Refresh(*behaviour);
            }
    // A separate pass, so the OnDisable calls are finished before the first OnDestroy. A behaviour
    // that never had its Awake gets no OnDestroy.
    for (auto& list : components)
        for (auto& component : list)
            if (Behaviour* behaviour = AsBehaviour(*component))
                if (behaviour->m_awakened && !behaviour->IsDestroyed())
                    Guarded(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });

    HierarchyVersion::Changed();
    // Only the roots are taken out of a sibling list; their descendants lose their links when
    // m_children is cleared below.
    for (const auto& root : destroyedRoots) {
        if (GameObject* parent = root->m_parent) {
            auto& siblings = parent->m_children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), root), siblings.end());
            // A parent that is itself being torn down is not told.
            if (!parent->m_destroying) parent->m_transform->OnChildrenChanged();
        } else if (root->m_scene) {
            auto& siblings = root->m_scene->roots;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), root), siblings.end());
        }
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (auto& component : components[i]) {
            component->m_gameObject = nullptr;
            component->MarkDestroyed();
        }
        GameObject& object = *all[i];
        object.m_components.clear();
        object.m_children.clear();
        object.m_parent = nullptr;
        object.m_transform = nullptr;
        object.MarkDestroyed();
    }
    // The callback that asked for this destruction may belong to one of these objects and still be
    // running, so the last references are parked.
    for (auto& list : components)
        for (auto& component : list) Park(std::move(component));
    for (auto& object : all) Park(std::move(object));
}

void Lifecycle::DestroyComponent(Component& component) {
    if (component.IsDestroyed()) return;
    GameObject* object = component.m_gameObject;
    // GetTransform dereferences m_transform unchecked, so an object must keep its Transform as
    // long as it lives.
    if (object && object->m_transform == &component) {
        Log::Error("Can't destroy the Transform of '{}'; destroy the game object instead.", object->Name());
        return;
    }
    // Holds the component through its removal from the object, since it is still written to
    // afterwards.
    std::shared_ptr<Object> keep = component.shared_from_this();
    if (Behaviour* behaviour = AsBehaviour(component)) {
        // Reached when the behaviour's own OnDisable or OnDestroy destroys it again; the outer
        // call finishes the work.
        if (behaviour->m_destroying) return;
        behaviour->m_destroying = true;
        Refresh(*behaviour);
        if (behaviour->m_awakened) Guarded(*behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
    }
    if (object) object->RemoveComponent(component);
    component.m_gameObject = nullptr;
    component.MarkDestroyed();
    Park(std::move(keep));
}

void Lifecycle::CallStart(Behaviour& behaviour) {
    Guarded(behaviour, "Start", [&] { behaviour.Start(); });
}
void Lifecycle::CallUpdate(Behaviour& behaviour) {
    GuardedInScope(behaviour, "Update", [&] { behaviour.Update(); });
}
void Lifecycle::CallLateUpdate(Behaviour& behaviour) {
    GuardedInScope(behaviour, "LateUpdate", [&] { behaviour.LateUpdate(); });
}
void Lifecycle::CallFixedUpdate(Behaviour& behaviour) {
    GuardedInScope(behaviour, "FixedUpdate", [&] { behaviour.FixedUpdate(); });
}
// This and the two calls below open their own scope through Guarded, so the caller need not hold
// one.
void Lifecycle::CallApplicationPause(Behaviour& behaviour, bool paused) {
    Guarded(behaviour, "OnApplicationPause", [&] { behaviour.OnApplicationPause(paused); });
}
void Lifecycle::CallApplicationFocus(Behaviour& behaviour, bool focused) {
    Guarded(behaviour, "OnApplicationFocus", [&] { behaviour.OnApplicationFocus(focused); });
}
void Lifecycle::CallApplicationQuit(Behaviour& behaviour) {
    Guarded(behaviour, "OnApplicationQuit", [&] { behaviour.OnApplicationQuit(); });
}

// m_enabled is not asked: a disabled behaviour still passes once it has had its Awake.
bool Lifecycle::IsAwakeAndActive(const Behaviour& behaviour) {
    return behaviour.m_awakened && !behaviour.IsDestroyed() && behaviour.m_gameObject &&
           behaviour.m_gameObject->m_activeInHierarchy && !behaviour.m_destroying;
}

} // namespace Engine
