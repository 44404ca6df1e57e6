#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace SolVendar::Ads {

// A unit's handler slot: several handlers, each under its owner's key, called in the order
// added. Assigning a callable replaces every handler by that one (no key); assigning nullptr
// clears the slot. A raise calls a snapshot, so handlers may add or remove during it.
template <typename... Args>
class HandlerList final {
public:
    using Handler = std::function<void(Args...)>;

    HandlerList() = default;
    template <typename F>
        requires(std::invocable<F&, Args...> && !std::same_as<std::decay_t<F>, HandlerList>)
    HandlerList(F handler) { // NOLINT: assigned like the callable it holds
        Handler h(std::move(handler));
        if (h) m_entries.push_back({nullptr, std::move(h)});
    }
    HandlerList(std::nullptr_t) {} // NOLINT

    void Add(const void* key, Handler handler) {
        if (handler) m_entries.push_back({key, std::move(handler)});
    }
    // Removes every handler added under the key.
    void Remove(const void* key) {
        std::erase_if(m_entries, [key](const Entry& entry) { return entry.key == key; });
    }
    std::size_t Count(const void* key) const {
        std::size_t n = 0;
        for (const Entry& entry : m_entries) n += entry.key == key;
        return n;
    }
    std::size_t Size() const noexcept { return m_entries.size(); }
    explicit operator bool() const noexcept { return !m_entries.empty(); }

    void operator()(Args... args) const {
        const std::vector<Entry> snapshot = m_entries;
        for (const Entry& entry : snapshot) entry.handler(args...);
    }

private:
    struct Entry {
        const void* key;
        Handler handler;
    };
    std::vector<Entry> m_entries;
};

} // namespace SolVendar::Ads
