/*
 * Keeps one focus-watching component alive on its own scene object and passes the engine's focus
 * changes on as an event.
 */
#include "packages/pushnotifications/Android/PushNotificationsLifecycleHelper.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"

namespace SolVendar::PushNotifications {

PushNotificationsLifecycleHelper& PushNotificationsLifecycleHelper::Instance() {
    static Engine::Ref<PushNotificationsLifecycleHelper> instance;
    // Also true once the earlier component is gone; handlers connected to its event are not
    // carried over to the new one.
    if (!instance) {
        Engine::GameObject& object = Engine::GameObject::Create(ObjectName);
        Engine::GameObject::DontDestroyOnLoad(object);
        instance = &object.AddComponent<PushNotificationsLifecycleHelper>();
    }
    return *instance.Get();
}

void PushNotificationsLifecycleHelper::OnApplicationFocus(bool hasFocus) {
    Engine::Behaviour::OnApplicationFocus(hasFocus);
    OnFocusChanged.SafeInvoke(hasFocus);
}

} // namespace SolVendar::PushNotifications
