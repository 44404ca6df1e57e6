#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Core/Event.h"

namespace Client::Runtime {

// An event whose handler list may be changed from any thread while it is raised: Connect and
// disconnect swap in a new list under a lock, a raise calls the list it found. Raised on the
// main thread; a handler disconnected before the raise reaches it is not called; the first
// exception stops the raise and propagates.
template <typename... Args>
class ProfileEvent final {
public:
    using Handler = std::function<void(Args...)>;

    ProfileEvent() = default;
    ProfileEvent(const ProfileEvent&) = delete;
    ProfileEvent& operator=(const ProfileEvent&) = delete;
    ~ProfileEvent() {
        const auto slots = Snapshot();
        for (const auto& slot : *slots) slot->connected.store(false);
    }

    Engine::Connection Connect(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        std::lock_guard lock(m_mutex);
        auto next = std::make_shared<List>();
        next->reserve(m_slots->size() + 1);
        for (const auto& s : *m_slots)
            if (s->connected.load()) next->push_back(s);
        next->push_back(slot);
        m_slots = std::move(next);
        return Engine::Connection(std::weak_ptr<Engine::Detail::SlotState>(slot));
    }

    void Invoke(Args... args) const {
        // The snapshot is held for the whole raise: a range-for over *Snapshot() would drop
        // the list at once, and a Connect on another thread could free it mid-raise.
        const auto slots = Snapshot();
        for (const auto& slot : *slots)
            if (slot->connected.load()) slot->handler(args...);
    }

    std::size_t ListenerCount() const {
        const auto slots = Snapshot();
        return static_cast<std::size_t>(std::count_if(slots->begin(), slots->end(), [](const auto& s) { return s->connected.load(); }));
    }

private:
    struct Slot : Engine::Detail::SlotState {
        Handler handler;
    };
    using List = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(m_mutex);
        return m_slots;
    }

    mutable std::mutex m_mutex;
    std::shared_ptr<const List> m_slots = std::make_shared<List>();
};

} // namespace Client::Runtime
