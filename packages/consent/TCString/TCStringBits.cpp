/*
 * Converts between bit sequences and base64url text: Reader consumes bits through a cursor that
 * only moves forward, and Writer collects bits and turns each group of six into a character. Both
 * put the most significant bit first, so a field reads back correctly only with the width it was
 * written with.
 */
#include "packages/consent/TCString/TCStringBits.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"

namespace SolVendar::GoogleCMP::Bits {

namespace {
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
}

int Base64UrlValue(char c) noexcept {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

char Base64UrlChar(int value) noexcept { return Alphabet[static_cast<std::size_t>(value) & 63u]; }

std::uint64_t Reader::Read(int width, const char* field) {
    // m_at never passes the size, so the subtraction cannot wrap, and a failed read consumes
    // nothing.
    if (m_bits.size() - m_at < static_cast<std::size_t>(width))
        throw Engine::FormatError(fmt::format("The TC string ends inside its field {}", field));
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) value = (value << 1) | (m_bits[m_at++] ? 1u : 0u);
    return value;
}

void Reader::Skip(std::size_t width, const char* field) {
    if (m_bits.size() - m_at < width) throw Engine::FormatError(fmt::format("The TC string ends inside its field {}", field));
    m_at += width;
}

void Writer::Write(std::uint64_t value, int width) {
    // Only the low `width` bits are kept: Write(5, 2) stores 01.
    for (int i = width - 1; i >= 0; --i) m_bits.push_back(((value >> i) & 1u) != 0);
}

std::string Writer::Text() const {
    std::string text;
    for (std::size_t at = 0; at < m_bits.size(); at += 6) {
        int value = 0;
        // Positions past the end count as zero: a final 101 becomes 101000, which is 40 and gives
        // 'o'.
        for (std::size_t i = 0; i < 6; ++i) value = (value << 1) | (at + i < m_bits.size() && m_bits[at + i] ? 1 : 0);
        text.push_back(Base64UrlChar(value));
    }
    return text;
}

} // namespace SolVendar::GoogleCMP::Bits
