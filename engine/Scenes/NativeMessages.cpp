/*
 * Carries messages from other threads to named scene objects through one queue behind a mutex.
 * Send only appends; Deliver takes the whole queue in one step and calls the handlers with the
 * lock released.
 */
#include "engine/Scenes/NativeMessages.h"

#include <mutex>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Scene.h"
#include "engine/Scenes/SceneManager.h"

namespace Engine {

namespace {

struct NativeMessage {
    std::string objectName;
    std::string method;
    std::string text;
};

// Never destroyed: a runtime held in a static may drop the queue after other statics are gone.
std::mutex& QueueMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::vector<NativeMessage>& Queue() {
    static auto* queue = new std::vector<NativeMessage>;
    return *queue;
}

// Default search rules apply: inactive objects are skipped, disabled behaviours are found. The
// result holds Refs, because a handler may destroy a behaviour further down the list.
std::vector<Ref<Behaviour>> BehavioursNamed(SceneManager& scenes, const std::string& name) {
    std::vector<Ref<Behaviour>> found;
    const auto collect = [&](const Scene& scene) {
        if (!scene.IsValid()) return;
        for (const Ref<GameObject>& root : scene.GetRootGameObjects())
            for (const Ref<Behaviour>& behaviour : root->GetComponentsInChildren<Behaviour>())
                if (!behaviour->GetGameObject().IsDestroyPending() && behaviour->GetGameObject().Name() == name) found.push_back(behaviour);
    };
    for (int i = 0; i < scenes.SceneCount(); ++i) collect(scenes.GetSceneAt(i));
    // The persistent scene is not in the scene list, so it is asked separately, last.
    collect(scenes.PersistentScene());
    return found;
}

} // namespace

void NativeMessages::Send(std::string objectName, std::string method, std::string text) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back(NativeMessage{std::move(objectName), std::move(method), std::move(text)});
}

void NativeMessages::DropPending() {
    std::lock_guard lock(QueueMutex());
    Queue().clear();
}

void NativeMessages::Deliver(SceneManager& scenes) {
    std::vector<NativeMessage> due;
    {
        std::lock_guard lock(QueueMutex());
        // Swapping keeps the lock short and lets a handler call Send without blocking on it; such
        // a message waits for the next Deliver.
        due.swap(Queue());
    }
    for (const NativeMessage& message : due) {
        bool handled = false;
        // Looked up anew for each message, so an object made while handling one can receive the
        // next.
        for (const Ref<Behaviour>& behaviour : BehavioursNamed(scenes, message.objectName)) {
            if (!behaviour || behaviour->IsDestroyPending() || behaviour->GetGameObject().IsDestroyPending()) continue; // by an earlier handler
            try {
                // The call stands left of the || so that it runs even when an earlier behaviour
                // has already handled the message.
                handled = behaviour->OnNativeMessage(message.method, message.text) || handled;
            } catch (...) {
                // A handler that threw did take the message, so the warning below is not added to
                // the logged exception.
                handled = true;
                Log::Exception(std::current_exception(), "Delivering a native message");
            }
        }
        if (!handled) Log::Warning("Native message dropped: no active object \"{}\" handles \"{}\"", message.objectName, message.method);
    }
}

} // namespace Engine
