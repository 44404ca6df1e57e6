#pragma once

#include <functional>
#include <memory>

#include "engine/Scenes/Behaviour.h"

namespace Client::Runtime {

// The process-wide focus hub. Listeners are handles (C++ callables have no equality), kept
// with their priority in one list sorted lowest first; equal priorities have no fixed order.
// - A focus change calls every listener in order with the new flag (true = has focus); an
//   exception stops the walk and is passed on.
// - Subscribing or unsubscribing during the walk raises InvalidOperationError and leaves
//   the list as it was.
// - On Awake the component moves its object to the root and keeps it across scene unloads.
class AppLifecycleHelper final : public Engine::Behaviour {
public:
    using FocusListener = std::shared_ptr<const std::function<void(bool)>>;

    static FocusListener MakeListener(std::function<void(bool)> action);
    static void SubscribeOnFocusChanged(const FocusListener& action, int priority);
    // Removes every entry of `action`.
    static void UnsubscribeOnFocusChanged(const FocusListener& action);
    // Calls the listeners as a focus change does.
    static void RaiseFocusChanged(bool hasFocus);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<AppLifecycleHelper>(*this); }

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override { RaiseFocusChanged(hasFocus); }
};

} // namespace Client::Runtime
