#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine::Detail {

// The values of a settings store in memory: one typed value per key.
class SettingsValues final {
public:
    using Value = std::variant<int, float, std::string>;

    template <typename T>
    const T* Get(std::string_view key) const {
        auto it = m_values.find(key);
        return it == m_values.end() ? nullptr : std::get_if<T>(&it->second);
    }
    // The value of `key` when it holds a T, else `fallback` as a T.
    template <typename T, typename Fallback>
    T GetOr(std::string_view key, const Fallback& fallback) const {
        const T* value = Get<T>(key);
        return value ? *value : T(fallback);
    }
    void Set(std::string_view key, Value value) {
        auto it = m_values.find(key);
        if (it == m_values.end())
            m_values.emplace(std::string(key), std::move(value));
        else
            it->second = std::move(value);
    }
    bool Has(std::string_view key) const { return m_values.find(key) != m_values.end(); }
    bool Erase(std::string_view key) {
        auto it = m_values.find(key);
        if (it == m_values.end()) return false;
        m_values.erase(it);
        return true;
    }
    void Clear() { m_values.clear(); }
    std::size_t Count() const noexcept { return m_values.size(); }

private:
    std::map<std::string, Value, std::less<>> m_values;
};

} // namespace Engine::Detail
