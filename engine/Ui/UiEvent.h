#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Core/Event.h"

namespace Engine {

// The event of a UI control (a click, a changed value). Listeners stay until removed or
// until the control dies; a copy of a control (Instantiate) starts without listeners, as
// listeners added by code belong to the original. Invoke calls the listeners in order; the
// first exception stops the raise and propagates (the event system logs it).
template <typename... Args>
class UiEvent final {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    // The listener stays for the control's lifetime.
    void AddListener(std::function<void(Args...)> listener) { m_event.Connect(std::move(listener)).Detach(); }
    // The listener stays until the returned connection is disconnected or destroyed.
    Connection Connect(std::function<void(Args...)> listener) { return m_event.Connect(std::move(listener)); }
    void RemoveAllListeners() { m_event.DisconnectAll(); }
    std::size_t ListenerCount() const noexcept { return m_event.ListenerCount(); }

    void Invoke(Args... args) const { m_event.Invoke(std::forward<Args>(args)...); }

private:
    Event<Args...> m_event;
};

} // namespace Engine
