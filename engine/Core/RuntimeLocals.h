#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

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
    RuntimeLocals(const RuntimeLocals&) = delete;
    RuntimeLocals& operator=(const RuntimeLocals&) = delete;

    // This set's T, made with T's default constructor at the first call.
    template <typename T>
    std::shared_ptr<T> Get() {
        std::lock_guard lock(m_mutex);
        std::shared_ptr<void>& slot = m_values[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return std::static_pointer_cast<T>(slot);
    }

    // The current runtime's set, or the process-wide one.
    static RuntimeLocals& Current() noexcept;
    // For the runtime: makes `locals` current (null: the process-wide set); returns the
    // previous current set (null for the process-wide one).
    static RuntimeLocals* MakeCurrent(RuntimeLocals* locals) noexcept;

private:
    std::mutex m_mutex;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_values;
};

} // namespace Engine
