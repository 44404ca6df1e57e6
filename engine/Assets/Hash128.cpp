/*
 * Builds a 128-bit hash from the front of a SHA-256 digest and converts it to and from hexadecimal
 * text.
 */
#include "engine/Assets/Hash128.h"

#include <algorithm>

#include "engine/Crypto/Crypto.h"

namespace Engine {

Hash128 Hash128::Of(std::span<const std::uint8_t> data) {
    return Of(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

Hash128 Hash128::Of(std::string_view data) {
    const Crypto::Digest digest = Crypto::Sha256(data);
    Hash128 hash;
    // A SHA-256 digest has 32 bytes; the first 16 are kept and the rest dropped.
    std::copy_n(digest.begin(), hash.bytes.size(), hash.bytes.begin());
    return hash;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    if (text.size() != 32) return std::nullopt;
    // The value of one digit, or -1 for any other character, which makes Parse return nothing.
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    Hash128 hash;
    for (std::size_t i = 0; i < hash.bytes.size(); ++i) {
        const int high = digit(text[2 * i]);
        const int low = digit(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make a byte, the high one first: "7f" gives 7 * 16 + 15 = 127.
        hash.bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return hash;
}

std::string Hash128::ToString() const {
    return Crypto::ToHex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Hash128::IsZero() const noexcept {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

} // namespace Engine
