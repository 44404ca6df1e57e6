#pragma once

#include <string>

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"

namespace SolVendar::PushNotifications {

// The plug-in's answers, reached through the native message delivery on the scene object of
// the same name: each method raises its event.
class NotificationManagerCallbacksBehaviour final : public Engine::Behaviour {
public:
    Engine::Event<const std::string&> MessageReceived;
    Engine::Event<const std::string&> TokenReceived;
    Engine::Event<> TokenFailedToReceive;

    void OnMessageReceived(const std::string& data) { MessageReceived.Invoke(data); }
    void OnTokenReceived(const std::string& token) { TokenReceived.Invoke(token); }
    void OnTokenFailedToReceive() { TokenFailedToReceive.Invoke(); }

protected:
    bool OnNativeMessage(const std::string& method, const std::string& text) override;
};

} // namespace SolVendar::PushNotifications
