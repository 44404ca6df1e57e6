#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Core/Log.h"

namespace Engine {

namespace Detail {
struct SlotState {
    std::atomic<bool> connected{true};
};
} // namespace Detail

// A subscription token. Disconnects when destroyed unless Detach() was called;
// disconnecting twice, or after the event died, is harmless.
class [[nodiscard]] Connection final {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Detail::SlotState> slot) : m_slot(std::move(slot)) {}
    Connection(Connection&& other) noexcept : m_slot(std::exchange(other.m_slot, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            m_slot = std::exchange(other.m_slot, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() noexcept {
        if (auto slot = m_slot.lock()) slot->connected.store(false);
        m_slot.reset();
    }
    // Keeps the subscription for the event's whole lifetime.
    void Detach() noexcept { m_slot.reset(); }
    bool Connected() const noexcept {
        auto slot = m_slot.lock();
        return slot && slot->connected.load();
    }

private:
    std::weak_ptr<Detail::SlotState> m_slot;
};

// A multicast event. Raising iterates a snapshot, so handlers may connect,
// disconnect or destroy listeners during the raise; a handler disconnected
// during the raise is not called afterwards. Not thread-safe: raise and
// connect on the main thread.
template <typename... Args>
class Event final {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Connect(Handler handler) {
        Prune();
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        m_slots.push_back(slot);
        return Connection(std::weak_ptr<Detail::SlotState>(slot));
    }

    // Calls each handler in order; the first exception stops the raise and propagates.
    void Invoke(Args... args) const {
        for (const auto& slot : Snapshot())
            if (slot->connected.load()) slot->handler(args...);
    }

    // Calls each handler; exceptions are logged and the raise goes on.
    void SafeInvoke(Args... args) const noexcept {
        for (const auto& slot : Snapshot()) {
            if (!slot->connected.load()) continue;
            try {
                slot->handler(args...);
            } catch (...) {
                Log::Exception(std::current_exception(), "Event handler");
            }
        }
    }

    void DisconnectAll() noexcept {
        for (auto& slot : m_slots) slot->connected.store(false);
        m_slots.clear();
    }

    std::size_t ListenerCount() const noexcept {
        return static_cast<std::size_t>(std::count_if(m_slots.begin(), m_slots.end(),
                                                      [](const auto& s) { return s->connected.load(); }));
    }

    ~Event() { DisconnectAll(); }

private:
    struct Slot : Detail::SlotState {
        Handler handler;
    };

    std::vector<std::shared_ptr<Slot>> Snapshot() const { return m_slots; }

    void Prune() {
        std::erase_if(m_slots, [](const auto& s) { return !s->connected.load(); });
    }

    std::vector<std::shared_ptr<Slot>> m_slots;
};

} // namespace Engine
