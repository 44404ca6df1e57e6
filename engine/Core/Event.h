#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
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

// A multicast event. Handlers may connect, disconnect, raise again or destroy the event
// (or its owner) during a raise:
// - a handler connected during a raise is first called by the next raise;
// - a handler disconnected during a raise is not called afterwards;
// - the raise walks the list by index and removals only mark their slot, so the list keeps
//   its order until the outermost raise ends, which drops the marked slots (a Connect
//   outside any raise does so too). A raise allocates nothing.
// Not thread-safe: raise and connect on the main thread.
template <typename... Args>
class Event final {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Connect(Handler handler) {
        if (!m_list) m_list = std::make_shared<List>();
        const std::shared_ptr<List> list = m_list;
        list->Compact();
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        list->slots.push_back(slot);
        return Connection(std::weak_ptr<Detail::SlotState>(slot));
    }

    // Calls each handler in order; the first exception stops the raise and propagates.
    void Invoke(Args... args) const {
        if (!m_list) return;
        const std::shared_ptr<List> list = m_list; // outlives the event if a handler destroys it
        const Raise raise(*list);
        for (std::size_t i = 0; i < raise.count; ++i)
            if (Slot* slot = list->Live(i)) slot->handler(args...);
    }

    // Calls each handler; exceptions are logged and the raise goes on.
    void SafeInvoke(Args... args) const noexcept {
        if (!m_list) return;
        const std::shared_ptr<List> list = m_list;
        const Raise raise(*list);
        for (std::size_t i = 0; i < raise.count; ++i) {
            Slot* slot = list->Live(i);
            if (!slot) continue;
            try {
                slot->handler(args...);
            } catch (...) {
                Log::Exception(std::current_exception(), "Event handler");
            }
        }
    }

    void DisconnectAll() noexcept {
        if (!m_list) return;
        for (auto& slot : m_list->slots)
            if (slot) slot->connected.store(false);
        m_list->Compact();
    }

    std::size_t ListenerCount() const noexcept {
        if (!m_list) return 0;
        return static_cast<std::size_t>(std::count_if(m_list->slots.begin(), m_list->slots.end(),
                                                      [](const auto& s) { return s && s->connected.load(); }));
    }

    ~Event() {
        DisconnectAll();
        m_list.reset(); // a raise in progress keeps the list to its end
    }

private:
    struct Slot : Detail::SlotState {
        Handler handler;
    };

    struct List {
        std::vector<std::shared_ptr<Slot>> slots;
        int raising = 0; // raises in progress, nested ones included

        Slot* Live(std::size_t i) const noexcept {
            Slot* slot = slots[i].get();
            return slot && slot->connected.load() ? slot : nullptr;
        }

        // Drops the disconnected slots, unless a raise is walking the list. A dropped handler's
        // captures may run any code when destroyed (even connect or raise this event), so each
        // is destroyed while the list is consistent and marked as raising.
        void Compact() noexcept {
            if (raising > 0) return;
            ++raising;
            const std::size_t end = slots.size();
            std::size_t kept = 0;
            for (std::size_t i = 0; i < end; ++i) {
                if (!slots[i] || !slots[i]->connected.load()) continue;
                if (kept != i) slots[kept].swap(slots[i]);
                ++kept;
            }
            for (std::size_t i = kept; i < end; ++i) std::shared_ptr<Slot>(std::move(slots[i])).reset();
            // Slots connected by those destructors were appended after `end`; keep them.
            slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(kept),
                        slots.begin() + static_cast<std::ptrdiff_t>(end));
            --raising;
        }
    };

    // One raise: the handlers connected when it began; the list is compacted when the
    // outermost raise ends, by an exception too.
    struct Raise {
        List& list;
        std::size_t count;
        explicit Raise(List& l) noexcept : list(l), count(l.slots.size()) { ++list.raising; }
        ~Raise() {
            if (--list.raising == 0) list.Compact();
        }
        Raise(const Raise&) = delete;
        Raise& operator=(const Raise&) = delete;
    };

    std::shared_ptr<List> m_list; // made by the first Connect: an event nobody hears costs nothing
};

} // namespace Engine
