#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// A bundle's 128-bit content hash: the first 16 bytes of the SHA-256 of the bundle file,
// written as 32 lower-case hexadecimal digits. The zero hash means "no hash".
struct Hash128 {
    std::array<std::uint8_t, 16> bytes{};

    static Hash128 Of(std::span<const std::uint8_t> data);
    static Hash128 Of(std::string_view data);
    // Exactly 32 hexadecimal digits (either case); none for anything else.
    static std::optional<Hash128> Parse(std::string_view text);

    std::string ToString() const;
    bool IsZero() const noexcept;
    friend bool operator==(const Hash128&, const Hash128&) = default;
};

} // namespace Engine
