#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Invariant-culture number text, bool text and UTF-16 measures of UTF-8 text.
namespace Engine::Strings {

// ---- formatting ----
// Integers: decimal digits, '-' for negatives, no grouping.
std::string ToString(std::int64_t value);
std::string ToString(std::uint64_t value);
template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t> && !std::same_as<T, std::uint64_t>)
std::string ToString(T value) {
    if constexpr (std::is_signed_v<T>)
        return ToString(static_cast<std::int64_t>(value));
    else
        return ToString(static_cast<std::uint64_t>(value));
}
// Floating point: the shortest text that reads back to the same value; "NaN", "Infinity",
// "-Infinity", "-0". Scientific form ("1E+20", "1E-05", "1.5E+300") when the decimal exponent
// is past max(significant digits, 15) (7 for float) or the value is below 1E-04.
std::string ToString(double value);
std::string ToString(float value);
// "True" / "False"
std::string ToString(bool value);
inline std::string_view BoolText(bool value) noexcept { return value ? "True" : "False"; }

// ---- parsing ----
// Leading and trailing ASCII white space and a leading '+' are allowed. TryParse returns nullopt
// for bad text or a value out of range; Parse throws FormatError (bad text) or OverflowError
// (an integer out of range). Floating point accepts decimal and exponent forms and "NaN",
// "Infinity", "-Infinity" (any case); a value too large reads as an infinity, too small as zero.
template <typename T>
std::optional<T> TryParse(std::string_view text) noexcept;
template <typename T>
T Parse(std::string_view text);

template <> std::optional<std::int32_t> TryParse<std::int32_t>(std::string_view text) noexcept;
template <> std::optional<std::int64_t> TryParse<std::int64_t>(std::string_view text) noexcept;
template <> std::optional<std::uint32_t> TryParse<std::uint32_t>(std::string_view text) noexcept;
template <> std::optional<std::uint64_t> TryParse<std::uint64_t>(std::string_view text) noexcept;
template <> std::optional<double> TryParse<double>(std::string_view text) noexcept;
template <> std::optional<float> TryParse<float>(std::string_view text) noexcept;
// "True" / "False" in any case, with surrounding white space.
template <> std::optional<bool> TryParse<bool>(std::string_view text) noexcept;

template <> std::int32_t Parse<std::int32_t>(std::string_view text);
template <> std::int64_t Parse<std::int64_t>(std::string_view text);
template <> std::uint32_t Parse<std::uint32_t>(std::string_view text);
template <> std::uint64_t Parse<std::uint64_t>(std::string_view text);
template <> double Parse<double>(std::string_view text);
template <> float Parse<float>(std::string_view text);
template <> bool Parse<bool>(std::string_view text);

// ---- UTF-8 / UTF-16 ----
// Invalid UTF-8 (bad lead or continuation bytes, overlong forms, surrogates, values past
// U+10FFFF, a cut-off sequence) is read as one U+FFFD per maximal invalid subpart.

// UTF-16 code units of the text (a code point past U+FFFF counts 2).
std::size_t Utf16Length(std::string_view utf8) noexcept;
// The longest prefix of at most maxUnits UTF-16 units that does not split a code point.
// The result is always a byte prefix of the input (invalid bytes are kept, one unit each).
std::string_view TruncateUtf16(std::string_view utf8, std::size_t maxUnits) noexcept;
// Valid UTF-8: invalid parts replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view utf8);
bool IsValidUtf8(std::string_view utf8) noexcept;
std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16); // lone surrogates become U+FFFD

} // namespace Engine::Strings
