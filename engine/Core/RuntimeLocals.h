#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

// State kept per engine runtime by code below the runtime's layer (the behaviour-tree
// core stands on the base library only and cannot see the runtime). The runtime owns one
// set and makes it current while it is the current runtime; with no runtime a process-wide
// set serves. So two runtimes in one process never share such state.
// Get<T>() is thread-safe; a value lives as long as its set (hold the returned pointer,
// or a weak one, to reach it after the current set has changed).
class RuntimeLocals final {
public:
    RuntimeLocals() = default;
    ~RuntimeLocals() { Clear(); }
    RuntimeLocals(const RuntimeLocals&) = delete;
    RuntimeLocals& operator=(const RuntimeLocals&) = delete;

    // This set's T, made with T's default constructor at the first call.
    template <typename T>
    std::shared_ptr<T> Get() {
        return GetOrMake<T>([] { return std::make_shared<T>(); });
    }
    // This set's T, made by `make` at the first call. `make` runs outside the set's lock, so
    // it may reach other values of the set; when two threads race, the first value stored wins.
    template <typename T, typename Make>
    std::shared_ptr<T> GetOrMake(Make&& make) {
        const std::type_index type(typeid(T));
        {
            std::lock_guard lock(m_mutex);
            auto it = m_values.find(type);
            if (it != m_values.end()) return std::static_pointer_cast<T>(it->second);
        }
        std::shared_ptr<T> made = make();
        std::lock_guard lock(m_mutex);
        auto [it, added] = m_values.emplace(type, made);
        if (added) m_order.push_back(made);
        return std::static_pointer_cast<T>(it->second);
    }
    // Destroys the values, the last made first (a value's destructor may still reach the
    // values made before it).
    void Clear();

    // The current runtime's set, or the process-wide one.
    static RuntimeLocals& Current() noexcept;
    // For the runtime: makes `locals` current (null: the process-wide set); returns the
    // previous current set (null for the process-wide one).
    static RuntimeLocals* MakeCurrent(RuntimeLocals* locals) noexcept;

private:
    std::mutex m_mutex;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_values;
    std::vector<std::shared_ptr<void>> m_order; // in the order made
};

} // namespace Engine
