#pragma once

#include <concepts>

namespace BehaviorTree {

// A dictionary the dictionary builders accept: a standard map type (std::map,
// std::unordered_map, or one with the same members), held by std::shared_ptr.
// Key equality is the map's own.
template <typename M>
concept Dictionary = requires(M& m, const typename M::key_type& k, const typename M::mapped_type& v) {
    typename M::key_type;
    typename M::mapped_type;
    m.find(k) != m.end();
    m.erase(k);
    m.insert_or_assign(k, v);
};

} // namespace BehaviorTree
