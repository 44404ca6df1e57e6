/*
 * Keeps a behaviour's enabled flag and starts and stops its routines. A change of the flag is
 * handed to Lifecycle, and routines are handed to a RoutineScheduler. The records in m_routines
 * lead back to that scheduler for stopping, and lose their owner when the behaviour goes.
 */
#include "engine/Scenes/Behaviour.h"

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Routines/RoutineScheduler.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/HierarchyVersion.h"
#include "engine/Scenes/Lifecycle.h"
#include "engine/Scenes/SceneData.h"
#include "engine/Scenes/SceneManager.h"

namespace Engine {

Behaviour::Behaviour() { m_isBehaviour = true; }

// Component's copy constructor does not copy m_isBehaviour, so it is set again here.
Behaviour::Behaviour(const Behaviour& other) : Component(other), m_enabled(other.m_enabled) { m_isBehaviour = true; }

Behaviour::~Behaviour() {
    // Routines normally end with the behaviour's destruction; any left lose their owner and
    // end at their next resume.
    for (auto& record : m_routines) record->owner = nullptr;
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    HierarchyVersion::Changed();
    Lifecycle::Refresh(*this);
}

void Behaviour::Inject(DiContainer&) {}
void Behaviour::OnApplicationPause(bool) {}
void Behaviour::OnApplicationFocus(bool) {}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!routine.IsValid()) return {};
    // IsAttached is tested before GetGameObject is called, because that throws for a detached
    // component.
    if (IsDestroyed() || !IsAttached() || m_destroying) {
        Log::Error("A routine was not started: its {} is destroyed.", TypeName(typeid(*this)));
        return {};
    }
    if (!GetGameObject().ActiveInHierarchy()) {
        Log::Error("A routine was not started: the object '{}' is inactive.", Name());
        return {};
    }
    Detail::SceneData* scene = GetGameObject().SceneDataOf();
    // The object's own scene decides the manager; the current one serves only when there is no
    // scene or it has no manager.
    SceneManager& scenes = scene && scene->manager ? *scene->manager : SceneManager::Current();
    return scenes.GetRuntime().Routines().Start(*this, std::move(routine));
}

// The order of the tests matters: GetGameObject throws when detached, and an exception leaving a
// noexcept function ends the program.
bool Behaviour::CanStartCoroutine() const noexcept {
    return !IsDestroyed() && IsAttached() && !m_destroying && GetGameObject().ActiveInHierarchy();
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    // The scheduler is reached through the first record, so an empty list has to return before
    // front() is used.
    if (m_routines.empty()) return;
    m_routines.front()->scheduler->Stop(*this, handle);
}

void Behaviour::StopAllCoroutines() {
    if (m_routines.empty()) return;
    m_routines.front()->scheduler->StopAll(*this);
}

} // namespace Engine
