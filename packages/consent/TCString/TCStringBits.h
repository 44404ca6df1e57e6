#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace SolVendar::GoogleCMP::Bits {

// The 6-bit value of a base64url character, or -1.
int Base64UrlValue(char c) noexcept;
char Base64UrlChar(int value) noexcept;

// Bits of a base64url text, most significant first; reading past the end throws
// Engine::FormatError naming the field.
class Reader final {
public:
    explicit Reader(std::vector<bool> bits) : m_bits(std::move(bits)) {}
    std::uint64_t Read(int width, const char* field);
    bool ReadBool(const char* field) { return Read(1, field) != 0; }
    void Skip(std::size_t width, const char* field);

private:
    std::vector<bool> m_bits;
    std::size_t m_at = 0;
};

class Writer final {
public:
    void Write(std::uint64_t value, int width);
    // The bits padded with zeros to whole characters.
    std::string Text() const;

private:
    std::vector<bool> m_bits;
};

} // namespace SolVendar::GoogleCMP::Bits
