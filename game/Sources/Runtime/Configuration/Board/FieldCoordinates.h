#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <fmt/format.h>

namespace Client::Runtime {

// A board cell by column X and row Y. Odd columns (lowest bit of X set, so -1 too)
// sit half a cell higher than the even columns beside them.
struct FieldCoordinates {
    // Positions read from outside (cell strings) lie within these bounds, so sums,
    // differences and neighbours of board coordinates never overflow an int.
    static constexpr int MinValue = -1'000'000;
    static constexpr int MaxValue = 1'000'000;

    int X = 0;
    int Y = 0;

    constexpr FieldCoordinates() = default;
    constexpr FieldCoordinates(int x, int y) : X(x), Y(y) {}

    friend constexpr bool operator==(const FieldCoordinates&, const FieldCoordinates&) = default;

    // Y + 1024 * X in wrapping 32-bit arithmetic.
    constexpr std::int32_t GetHashCode() const noexcept {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Y) + 1024u * static_cast<std::uint32_t>(X));
    }

    // "X, Y".
    std::string ToString() const { return fmt::format("{}, {}", X, Y); }
};

} // namespace Client::Runtime

template <>
struct std::hash<Client::Runtime::FieldCoordinates> {
    std::size_t operator()(const Client::Runtime::FieldCoordinates& c) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(c.GetHashCode()));
    }
};

template <>
struct fmt::formatter<Client::Runtime::FieldCoordinates> : fmt::formatter<std::string> {
    template <typename Context>
    auto format(const Client::Runtime::FieldCoordinates& c, Context& ctx) const {
        return fmt::formatter<std::string>::format(c.ToString(), ctx);
    }
};
