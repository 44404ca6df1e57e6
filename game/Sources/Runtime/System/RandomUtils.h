#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "engine/Math/Random.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"

// Weighted picks and shuffles over the engine's random source. Every draw of the
// hand generation goes through here, so the order and the ranges of the draws are
// part of the contract:
// - a weighted pick sums the weights (ints in wrapping 32-bit arithmetic, floats in
//   single precision), draws first (an int in [0, total) or a float in [0, total];
//   a total of 0 gives 0 without a draw), then returns -1 for no weights, else the
//   first index whose running sum is strictly above the draw, else the last index;
// - a shuffle is the descending Fisher-Yates: while n > 1, draw k in [0, n), n -= 1,
//   swap n and k. Lists of 0 or 1 elements draw nothing.
namespace Client::Runtime::RandomUtils {

int GetRandomIndexByWeights(std::span<const int> weights);
int GetRandomIndexByWeights(std::span<const float> weights);

template <typename T, typename Selector>
int GetRandomIndexByWeights(const std::vector<T>& items, Selector weight) {
    float total = 0.0f;
    for (const T& item : items) total += static_cast<float>(weight(item));
    const float r = Engine::Random::Range(0.0f, total);
    if (items.empty()) return -1;
    float running = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        running += static_cast<float>(weight(items[i]));
        if (running > r) return static_cast<int>(i);
    }
    return static_cast<int>(items.size()) - 1;
}

template <typename T>
void ShuffleList(std::span<T> list) {
    std::size_t n = list.size();
    while (n > 1) {
        const int k = Engine::Random::Range(0, static_cast<int>(n));
        --n;
        std::swap(list[n], list[static_cast<std::size_t>(k)]);
    }
}

template <typename T>
void ShuffleList(std::vector<T>& list) {
    ShuffleList(std::span<T>(list));
}

template <typename T, std::size_t N>
void ShuffleArray(std::array<T, N>& array) {
    ShuffleList(std::span<T>(array));
}

template <typename K, typename V>
OrderedMap<K, V> ShuffleDictionary(const OrderedMap<K, V>& dictionary) {
    // Shuffling positions draws as shuffling the keys would, without a look-up per key.
    std::vector<std::size_t> order(dictionary.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    ShuffleList(order);
    OrderedMap<K, V> shuffled;
    shuffled.reserve(order.size());
    for (std::size_t i : order) shuffled.Append(dictionary[i].first, dictionary[i].second);
    return shuffled;
}

// What the draws made while it lives are for (shown by tools that trace draws).
// Nests; the innermost wins.
class DrawPurpose final {
public:
    explicit DrawPurpose(const char* purpose) noexcept;
    ~DrawPurpose();
    DrawPurpose(const DrawPurpose&) = delete;
    DrawPurpose& operator=(const DrawPurpose&) = delete;

    // The purpose in force on this thread; "" outside any.
    static const char* Current() noexcept;

private:
    const char* m_previous;
};

} // namespace Client::Runtime::RandomUtils
