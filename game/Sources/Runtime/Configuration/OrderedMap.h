#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Client::Runtime {

// A map that keeps its entries in insertion order, as the game's records and configurations
// list them (reward maps are granted in that order, configuration maps are read by position).
// Lookups are linear: the maps held are small.
template <typename K, typename V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using key_type = K;
    using mapped_type = V;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    std::size_t size() const noexcept { return m_entries.size(); }
    bool empty() const noexcept { return m_entries.empty(); }
    iterator begin() noexcept { return m_entries.begin(); }
    iterator end() noexcept { return m_entries.end(); }
    const_iterator begin() const noexcept { return m_entries.begin(); }
    const_iterator end() const noexcept { return m_entries.end(); }

    iterator find(const K& key) {
        return std::find_if(m_entries.begin(), m_entries.end(), [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(m_entries.begin(), m_entries.end(), [&](const value_type& e) { return e.first == key; });
    }
    bool Contains(const K& key) const { return find(key) != end(); }
    // The value of key, or null.
    const V* TryGet(const K& key) const {
        const auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    V* TryGet(const K& key) {
        const auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    // Replaces the value of a present key in its place, else appends the entry.
    void Set(const K& key, V value) {
        if (V* present = TryGet(key)) *present = std::move(value);
        else m_entries.emplace_back(key, std::move(value));
    }
    // The value of key, appended with a default value when absent.
    V& operator[](const K& key) {
        if (V* present = TryGet(key)) return *present;
        return m_entries.emplace_back(key, V{}).second;
    }
    bool Remove(const K& key) {
        const auto it = find(key);
        if (it == end()) return false;
        m_entries.erase(it);
        return true;
    }
    void clear() noexcept { m_entries.clear(); }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<value_type> m_entries;
};

} // namespace Client::Runtime
