#pragma once

#include <string>

#include <memory>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scenes/Component.h"

namespace Engine {

class DiContainer;

// A component with an enabled flag and the lifecycle callbacks. The engine calls them:
// - Inject(container): once, when its scene is loaded (after the scene's installers, before
//   any Awake of the scene), or by DiContainer::InstantiateComponent / InstantiatePrefab.
// - Awake: once, the first time its object is active in the hierarchy (at once for a
//   component added to an active object, after every Inject of a loading scene).
// - OnEnable / OnDisable: each time it becomes / stops being enabled while its object is active
//   in the hierarchy (and when destroyed while enabled). OnEnable follows Awake directly.
// - Start: once, in the start phase after its first OnEnable, before its first Update.
// - Update, LateUpdate, FixedUpdate: in those phases, only once started and while enabled
//   and active.
// - OnDestroy: when destroyed, if it was awakened (after OnDisable).
// - OnApplicationPause, OnApplicationFocus, OnApplicationQuit: to every awakened behaviour
//   whose object is active in the hierarchy, enabled or not.
// An exception leaving a callback is logged; the engine goes on with the next one.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const noexcept { return m_enabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const noexcept { return m_onEnabled; }

    // Runs the routine at once to its first wait. On an object that is not active in the
    // hierarchy the routine is not started: an error is logged and the handle is empty.
    RoutineHandle StartCoroutine(Routine routine);
    // True when StartCoroutine would start a routine now: alive, not being destroyed, and
    // its object active in the hierarchy.
    bool CanStartCoroutine() const noexcept;
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

protected:
    Behaviour();
    Behaviour(const Behaviour& other); // enabled flag copied, lifecycle state fresh

    virtual void Inject(DiContainer& container);
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused);
    virtual void OnApplicationFocus(bool focused);
    virtual void OnApplicationQuit() {}
    // A message from native code (NativeMessages); true when this behaviour handles the method.
    virtual bool OnNativeMessage(const std::string& /*method*/, const std::string& /*text*/) { return false; }

private:
    friend struct Lifecycle;
    friend class RoutineScheduler;
    friend class DiContainer;
    friend class SceneManager;
    friend class NativeMessages;

    bool m_enabled = true;
    bool m_awakened = false;
    bool m_onEnabled = false;
    bool m_started = false;
    bool m_destroying = false;
    int m_updateSlot = -1;
    int m_startSlot = -1; // its place in the start queue until the queue reaches it
    std::vector<std::shared_ptr<Detail::RoutineRecord>> m_routines;
};

} // namespace Engine
