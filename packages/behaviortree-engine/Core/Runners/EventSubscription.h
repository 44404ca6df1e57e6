#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <utility>

#include "engine/Core/Event.h"
#include "engine/Core/Log.h"

namespace BehaviorTree::Engine::Detail {

// The one listener an engine-event runner keeps on its event. A second Subscribe without
// Unsubscribe logs "Trying to subscribe without unsubscribe!" and replaces the first.
class EventSubscription final {
public:
    bool IsSubscribed() const noexcept { return m_subscribed; }

    template <typename Event, typename F>
    void Subscribe(Event& event, F&& handler) {
        if (m_subscribed) {
            ::Engine::Log::Warning("Trying to subscribe without unsubscribe!");
            Unsubscribe();
        }
        m_subscribed = true;
        m_connection = event.Connect(std::forward<F>(handler));
    }
    void Unsubscribe() noexcept {
        m_connection.Disconnect();
        m_subscribed = false;
    }

    EventSubscription() = default;
    // A copied component starts unsubscribed.
    EventSubscription(const EventSubscription&) noexcept {}
    EventSubscription& operator=(const EventSubscription&) = delete;

private:
    ::Engine::Connection m_connection;
    bool m_subscribed = false;
};

} // namespace BehaviorTree::Engine::Detail
