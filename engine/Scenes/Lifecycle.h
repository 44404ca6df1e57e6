#pragma once

#include <memory>
#include <vector>

namespace Engine {

class Behaviour;
class Component;
class DiContainer;
class GameObject;

// Engine internal: runs the lifecycle callbacks of behaviours. Each callback is guarded: an
// exception is logged with the callback, type and object, and the caller goes on.
struct Lifecycle {
    // While one lives, objects and components destroyed (DestroyImmediate, unloads) stay in
    // memory; they are freed when the outermost one ends. Every callback runs inside one (the
    // per-frame passes hold one for the whole pass), so a callback may destroy its own object
    // and still return through it.
    class DeferRelease {
    public:
        DeferRelease() noexcept;
        ~DeferRelease();
        DeferRelease(const DeferRelease&) = delete;
        DeferRelease& operator=(const DeferRelease&) = delete;
    };

    // The component as a behaviour, or null; decided once per dynamic type (each failed
    // dynamic_cast walks the type's whole class hierarchy, and the passes ask every component).
    static Behaviour* AsBehaviour(Component& component);

    // Brings one behaviour in line with its state: Awake when first active in the hierarchy,
    // OnEnable / OnDisable when "enabled and active" changed, routines ended when inactive.
    static void Refresh(Behaviour& behaviour);
    // Refresh of every behaviour of `root` and its subtree, pre-order (a snapshot is walked).
    static void RefreshTree(GameObject& root);
    static void InjectTree(GameObject& root, DiContainer& container);
    static void Inject(Behaviour& behaviour, DiContainer& container);

    // Destroys the objects with their subtrees: OnDisable across all of them first, then
    // OnDestroy, then the objects are detached and their handles read as destroyed; the
    // coroutines those callbacks resume run after that.
    static void DestroyObjects(const std::vector<std::shared_ptr<GameObject>>& roots);
    static void DestroyComponent(Component& component);

    static void CallStart(Behaviour& behaviour);
    // The three per-frame calls expect the caller to hold a DeferRelease over its pass.
    static void CallUpdate(Behaviour& behaviour);
    static void CallLateUpdate(Behaviour& behaviour);
    static void CallFixedUpdate(Behaviour& behaviour);
    static void CallApplicationPause(Behaviour& behaviour, bool paused);
    static void CallApplicationFocus(Behaviour& behaviour, bool focused);
    static void CallApplicationQuit(Behaviour& behaviour);
    // Awakened, alive, on an object active in the hierarchy (receives application messages).
    static bool IsAwakeAndActive(const Behaviour& behaviour);
};

} // namespace Engine
