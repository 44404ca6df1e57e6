#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Core/Event.h"

namespace Engine {

// The event of a UI control (a click, a changed value). Listeners stay until removed or
// until the control dies; a copy of a control (Instantiate) starts without listeners, as
// listeners added by code belong to the original, while a move keeps them. Invoke calls the
// listeners in order; the first exception stops the raise and propagates (the event system
// logs it).
template <typename... Args>
class UiEvent final {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }
    UiEvent(UiEvent&& other) noexcept : m_event(std::move(other.m_event)) {}
    UiEvent& operator=(UiEvent&& other) noexcept {
        m_event = std::move(other.m_event);
        return *this;
    }

    // The listener stays for the control's lifetime.
    void AddListener(std::function<void(Args...)> listener) { Get().Connect(std::move(listener)).Detach(); }
    // The listener stays until the returned connection is disconnected or destroyed.
    Connection Connect(std::function<void(Args...)> listener) { return Get().Connect(std::move(listener)); }
    void RemoveAllListeners() {
        if (m_event) m_event->DisconnectAll();
    }
    std::size_t ListenerCount() const noexcept { return m_event ? m_event->ListenerCount() : 0; }

    void Invoke(Args... args) const {
        if (m_event) m_event->Invoke(std::forward<Args>(args)...);
    }

private:
    Event<Args...>& Get() {
        if (!m_event) m_event = std::make_unique<Event<Args...>>();
        return *m_event;
    }

    std::unique_ptr<Event<Args...>> m_event;
};

} // namespace Engine
