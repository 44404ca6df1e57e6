#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Client::Runtime {

// A small map that keeps its entries in insertion order (the order of a record's
// JSON text). Lookups walk the entries; the maps of the hand generation hold a
// few dozen entries at most.
template <typename K, typename V>
class OrderedMap final {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Set(e.first, e.second);
    }

    std::size_t size() const noexcept { return m_entries.size(); }
    bool empty() const noexcept { return m_entries.empty(); }
    const_iterator begin() const noexcept { return m_entries.begin(); }
    const_iterator end() const noexcept { return m_entries.end(); }
    iterator begin() noexcept { return m_entries.begin(); }
    iterator end() noexcept { return m_entries.end(); }
    const Entry& operator[](std::size_t index) const { return m_entries[index]; }
    const Entry& front() const { return m_entries.front(); }
    const Entry& back() const { return m_entries.back(); }
    void reserve(std::size_t n) { m_entries.reserve(n); }
    void clear() noexcept { m_entries.clear(); }

    const V* Find(const K& key) const {
        for (const Entry& e : m_entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    V* Find(const K& key) {
        for (Entry& e : m_entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    // Replaces the value in its place, or appends a new entry.
    V& Set(const K& key, V value) {
        if (V* found = Find(key)) return *found = std::move(value);
        m_entries.emplace_back(key, std::move(value));
        return m_entries.back().second;
    }
    // Appends an entry for a key the caller knows is new.
    V& Append(K key, V value) {
        m_entries.emplace_back(std::move(key), std::move(value));
        return m_entries.back().second;
    }
    // Removes the key, keeping the order of the others; false when it is not there.
    bool Remove(const K& key) {
        const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
        if (it == m_entries.end()) return false;
        m_entries.erase(it);
        return true;
    }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<Entry> m_entries;
};

} // namespace Client::Runtime
