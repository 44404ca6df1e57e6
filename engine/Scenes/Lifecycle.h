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
    // Brings one behaviour in line with its state: Awake when first active in the hierarchy,
    // OnEnable / OnDisable when "enabled and active" changed, routines ended when inactive.
    static void Refresh(Behaviour& behaviour);
    // Refresh of every behaviour of `root` and its subtree, pre-order (a snapshot is walked).
    static void RefreshTree(GameObject& root);
    static void InjectTree(GameObject& root, DiContainer& container);
    static void Inject(Behaviour& behaviour, DiContainer& container);

    // Destroys the objects with their subtrees: OnDisable across all of them first, then
    // OnDestroy, then the objects are detached and their handles read as destroyed.
    static void DestroyObjects(const std::vector<std::shared_ptr<GameObject>>& roots);
    static void DestroyComponent(Component& component);

    static void CallStart(Behaviour& behaviour);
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
