/*
 * Holds one process-wide list of focus listeners and calls it on each focus change. Subscribing,
 * unsubscribing and raising are static, share that list, and each first checks the flag that marks
 * a walk in progress, so the list stays unchanged while it is iterated.
 */
#include "game/Sources/Runtime/System/Lifecycle/AppLifecycleHelper.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Transform.h"

namespace Client::Runtime {
namespace {

struct Entry {
    AppLifecycleHelper::FocusListener listener;
    int priority;
};

// Built on first use, so it exists however early the first subscriber comes.
std::vector<Entry>& Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}

bool s_walking = false;

void RefuseDuringWalk() {
    if (s_walking)
        throw Engine::InvalidOperationError("The focus listeners were changed while they were being called.");
}

} // namespace

AppLifecycleHelper::FocusListener AppLifecycleHelper::MakeListener(std::function<void(bool)> action) {
    return std::make_shared<const std::function<void(bool)>>(std::move(action));
}

void AppLifecycleHelper::SubscribeOnFocusChanged(const FocusListener& action, int priority) {
    RefuseDuringWalk();
    if (!action) throw Engine::ArgumentNullError("The focus listener is null.");
    auto& listeners = Listeners();
    listeners.push_back({action, priority});
    // Priorities 5, -1 and 0 are called as -1, 0, 5.
    std::sort(listeners.begin(), listeners.end(),
              [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
}

void AppLifecycleHelper::UnsubscribeOnFocusChanged(const FocusListener& action) {
    RefuseDuringWalk();
    // Handles are compared by pointer, so the caller must keep the one it subscribed; an unknown
    // handle removes nothing.
    std::erase_if(Listeners(), [&action](const Entry& entry) { return entry.listener == action; });
}

void AppLifecycleHelper::RaiseFocusChanged(bool hasFocus) {
    // A listener that raises a nested focus change is refused here too, before the guard exists,
    // so the outer walk's flag stays set.
    RefuseDuringWalk();
    // The destructor clears the flag even when a listener throws; otherwise each later call would
    // be refused.
    struct Walk {
        Walk() { s_walking = true; }
        ~Walk() { s_walking = false; }
    } walk;
    for (const Entry& entry : Listeners()) (*entry.listener)(hasFocus);
}

void AppLifecycleHelper::Awake() {
    Engine::GameObject& object = GetGameObject();
    object.GetTransform().SetParent(nullptr);
    Engine::GameObject::DontDestroyOnLoad(object);
}

} // namespace Client::Runtime
