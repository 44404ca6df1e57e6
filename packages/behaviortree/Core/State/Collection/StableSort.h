#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

namespace BehaviorTree::Detail {

inline constexpr std::size_t StableSortRun = 16;

// Sorts the positions order[0, n) stably by `less(a, b)` (a strictly before b),
// with scratch[0, n) as the merge buffer: positions that neither orders before the
// other keep their relative order. Whatever `less` answers, even an answer that is
// no order at all, every read and write stays inside the two ranges, and `order`
// ends as a permutation of what it held. Insertion sort over short runs, then a
// bottom-up merge.
template <typename Index, typename Less>
void StableSortOrder(Index* order, Index* scratch, std::size_t n, Less& less) {
    static_assert(std::is_integral_v<Index>, "positions are integers");
    for (std::size_t lo = 0; lo < n; lo += StableSortRun) {
        const std::size_t hi = std::min(lo + StableSortRun, n);
        for (std::size_t i = lo + 1; i < hi; ++i) {
            const Index moving = order[i];
            std::size_t j = i;
            while (j > lo && less(moving, order[j - 1])) {
                order[j] = order[j - 1];
                --j;
            }
            order[j] = moving;
        }
    }
    Index* from = order;
    Index* to = scratch;
    for (std::size_t width = StableSortRun; width < n; width *= 2) {
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            const std::size_t mid = std::min(lo + width, n);
            const std::size_t hi = std::min(lo + 2 * width, n);
            std::size_t i = lo;
            std::size_t j = mid;
            std::size_t k = lo;
            // The left run wins ties: stable.
            while (i < mid && j < hi) to[k++] = less(from[j], from[i]) ? from[j++] : from[i++];
            while (i < mid) to[k++] = from[i++];
            while (j < hi) to[k++] = from[j++];
        }
        std::swap(from, to);
    }
    if (from != order) std::copy(from, from + n, order);
}

// The positions 0 .. count - 1 of `count` elements, sorted stably by `less` as
// StableSortOrder does. One allocation: the merge works in the vector's upper half.
template <typename Index, typename Less>
std::vector<Index> StableSortedOrder(std::size_t count, Less&& less) {
    std::vector<Index> order(count > StableSortRun ? 2 * count : count);
    std::iota(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count), Index{0});
    StableSortOrder(order.data(), order.data() + count, count, less);
    order.resize(count);
    return order;
}

// Rearranges `items` so that position i holds what position order[i] held, and
// consumes `order`, which must be a permutation of the positions of `items`. Swaps
// along the permutation's cycles, so no element is copied.
template <typename Container, typename Index>
void ApplyOrder(Container& items, std::vector<Index>& order) {
    using std::swap;
    for (std::size_t start = 0; start < order.size(); ++start) {
        std::size_t at = start;
        while (static_cast<std::size_t>(order[at]) != start) {
            const auto from = static_cast<std::size_t>(order[at]);
            swap(items[at], items[from]);
            order[at] = static_cast<Index>(at);
            at = from;
        }
        order[at] = static_cast<Index>(at);
    }
}

} // namespace BehaviorTree::Detail
