#pragma once

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"

namespace SolVendar::PushNotifications {

// The one focus watcher of the push layer: a behaviour on the persistent object
// "PushNotificationsLifecycleHelper", made on the first read of Instance (again after its
// runtime ended), raising OnFocusChanged at every focus change the engine reports.
class PushNotificationsLifecycleHelper final : public Engine::Behaviour {
public:
    static constexpr const char* ObjectName = "PushNotificationsLifecycleHelper";
    static PushNotificationsLifecycleHelper& Instance();

    Engine::Event<bool> OnFocusChanged;

protected:
    void OnApplicationFocus(bool hasFocus) override;
};

} // namespace SolVendar::PushNotifications
