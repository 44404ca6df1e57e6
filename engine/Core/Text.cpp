/*
 * Converts numbers and bools to text and back, and decodes, measures, cuts and repairs UTF-8 and
 * UTF-16 text. The number parsers share one core: ParseInteger and ParseFloat return a Status,
 * which TryParse turns into nullopt and Parse into a thrown FormatError or OverflowError. White
 * space around a number is ignored, but the rest must be consumed whole, so "12x" fails. The
 * functions that read UTF-8 step through it with DecodeOne, so they agree on where each code point
 * or invalid part ends.
 */
#include "engine/Core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/Core/Errors.h"

namespace Engine::Strings {

namespace {

// ---- formatting ----

// Shortest round-trip digits from to_chars' scientific form, laid out as the general format:
// fixed notation unless the decimal exponent passes max(digits, roundTripDigits) or the value is
// below 1E-04. roundTripDigits is the type's general precision (15 / 7), so short values such as -60 stay fixed.
template <typename F>
std::string FormatFloat(F value, int roundTripDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Zero compares equal to -0.0, so the sign bit has to be asked for.
    if (value == 0) return std::signbit(value) ? "-0" : "0";

    char buffer[64];
    // With no precision given, to_chars writes the fewest digits that read back as the same value:
    // 1234.5 gives "1.2345e+03".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const bool negative = text.front() == '-';
    const std::size_t e = text.find('e');
    std::string digits;
    // Collects the digits without sign and point: "12345" for 1234.5.
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    int exponent = 0;
    // from_chars rejects a leading '+', so it is skipped; a '-' stays and is parsed.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);

    const int count = static_cast<int>(digits.size());
    // For 1234.5 the exponent 3 gives scale 4, so the point goes after the fourth digit. A scale
    // of zero or less means a value below 1.
    const int scale = exponent + 1; // digits before the decimal point
    // A value with more digits than the general precision raises the limit: the float 16777216 has
    // 8 digits and stays fixed although 7 is passed in.
    const int maxDigits = std::max(count, roundTripDigits);
    std::string out;
    if (negative) out += '-';
    // As a double, 1e15 has scale 16, above 15, and becomes "1E+15". 0.0001 has scale -3 and stays
    // fixed; 0.00001 has -4 and becomes "1E-05".
    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        // The exponent has at least two digits.
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (scale <= 0) {
        // 0.05 has digits "5" and scale -1, so one zero follows the point.
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out += digits;
    } else if (scale >= count) {
        // A whole number whose trailing zeros to_chars left out: 60 has digits "6" and scale 2, so
        // one '0' is added.
        out += digits;
        out.append(static_cast<std::size_t>(scale - count), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(scale));
        out += '.';
        out.append(digits, static_cast<std::size_t>(scale));
    }
    return out;
}

// ---- parsing ----

constexpr bool IsSpace(char c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) noexcept {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Overflow means well-formed text whose value does not fit; Format means anything else that fails.
enum class Status { Ok, Format, Overflow };

template <typename T>
Status ParseInteger(std::string_view text, T& value) noexcept {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        // from_chars takes no '+', so one is removed here. The checks after it keep "+-5", "++5"
        // and "+ 5" from passing.
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return Status::Format;
    }
    if (text.empty() || text.front() == '+' || IsSpace(text.front())) return Status::Format;
    // from_chars takes no '-' for unsigned types; "-0" is still zero.
    if constexpr (std::is_unsigned_v<T>) {
        // For unsigned types "-5" is a number out of range (Overflow), while "-" and "-x" are not
        // numbers (Format).
        if (text.front() == '-') {
            std::string_view rest = text.substr(1);
            if (rest.empty()) return Status::Format;
            for (char c : rest)
                if (c < '0' || c > '9') return Status::Format;
            for (char c : rest)
                if (c != '0') return Status::Overflow;
            value = 0;
            return Status::Ok;
        }
    }
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Tested before the range error, so too many digits followed by a letter count as Format and
    // not Overflow.
    if (ptr != text.data() + text.size()) {
        // from_chars stops at the first non-digit; a range error still consumes all digits.
        return Status::Format;
    }
    if (error == std::errc::result_out_of_range) return Status::Overflow;
    if (error != std::errc()) return Status::Format;
    return Status::Ok;
}

// Folds ASCII letters only; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Decimal exponent of the leading significant digit of a valid decimal text, to tell an overflow
// from an underflow when from_chars reports a range error.
long LeadingExponent(std::string_view text) noexcept {
    // index counts digits on both sides of the point, and firstSignificant is the index of the
    // first nonzero one, -1 until it is found.
    long integerDigits = 0, index = 0, firstSignificant = -1;
    bool seenPoint = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        if (!seenPoint) ++integerDigits;
        if (firstSignificant < 0 && c != '0') firstSignificant = index;
        ++index;
    }
    long exponent = 0;
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // Steps over the 'e' and a '+', which from_chars would reject.
        const std::size_t start = i + 1 + (text[i + 1] == '+' ? 1 : 0);
        const auto parsed = std::from_chars(text.data() + start, text.data() + text.size(), exponent);
        // An exponent too large even for long is replaced by a big one of the same sign, as the
        // caller needs just the direction.
        if (parsed.ec == std::errc::result_out_of_range) exponent = text[start] == '-' ? -1'000'000 : 1'000'000;
    }
    if (firstSignificant < 0) return 0;
    // "1234.5" gives 4 - 1 - 0 = 3, and "0.00123" gives 1 - 1 - 3 = -3.
    return integerDigits - 1 - firstSignificant + exponent;
}

template <typename F>
Status ParseFloat(std::string_view text, F& value) noexcept {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        // The sign is taken off here and applied at the end, so from_chars sees an unsigned
        // number.
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return Status::Format;
    if (EqualsIgnoreCase(text, "NaN")) {
        // A sign before NaN is accepted and ignored.
        value = std::numeric_limits<F>::quiet_NaN();
        return Status::Ok;
    }
    if (EqualsIgnoreCase(text, "Infinity") || EqualsIgnoreCase(text, "inf") || text == "\xE2\x88\x9E") {
        value = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return Status::Ok;
    }
    const char first = text.front();
    // Rejects a second sign, as in "+-1", and the special forms from_chars would accept by itself,
    // such as "nan(1)".
    if (!((first >= '0' && first <= '9') || first == '.')) return Status::Format;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ptr != text.data() + text.size()) return Status::Format;
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value unset on a range error. "1e999" becomes infinity and
        // "1e-999" zero, and both count as Ok, so ParseFloat does not report Overflow.
        value = LeadingExponent(text) > 0 ? std::numeric_limits<F>::infinity() : F(0);
    } else if (error != std::errc()) {
        return Status::Format;
    }
    // Also applies to zero and infinity: "-0" gives -0.0 and "-1e999" gives -Infinity.
    if (negative) value = -value;
    return Status::Ok;
}

// Call it with a failed status; anything but Overflow is reported as a format error. The message
// quotes the text as the caller passed it, untrimmed.
[[noreturn]] void Throw(Status status, std::string_view text, const char* type) {
    if (status == Status::Overflow)
        throw OverflowError("The number '" + std::string(text) + "' does not fit in " + type + ".");
    throw FormatError("The text '" + std::string(text) + "' is not " + type + ".");
}

template <typename T>
std::optional<T> TryInteger(std::string_view text) noexcept {
    T value{};
    if (ParseInteger(text, value) != Status::Ok) return std::nullopt;
    return value;
}

template <typename T>
T ParseIntegerOrThrow(std::string_view text, const char* type) {
    T value{};
    const Status status = ParseInteger(text, value);
    if (status != Status::Ok) Throw(status, text, type);
    return value;
}

template <typename F>
std::optional<F> TryFloat(std::string_view text) noexcept {
    F value{};
    if (ParseFloat(text, value) != Status::Ok) return std::nullopt;
    return value;
}

// ---- UTF-8 decoding ----

struct Decoded {
    char32_t codePoint; // U+FFFD for an invalid part
    std::size_t length; // bytes consumed (>= 1)
    // Needed because U+FFFD can also be properly encoded in the input, and then it is valid with
    // length 3.
    bool valid;
};

// One code point, or the maximal invalid subpart as one replacement (Unicode's recommended practice).
Decoded DecodeOne(std::string_view text, std::size_t pos) noexcept {
    // pos must lie inside the text. The cast matters: where char is signed, bytes from 0x80 up
    // would compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return {lead, 1, true};
    int need = 0;
    // Allowed range of the next byte. Some lead bytes narrow it below for the second byte alone.
    unsigned char low = 0x80, high = 0xBF;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;       // no overlong forms
        else if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;       // no overlong forms
        else if (lead == 0xF4) high = 0x8F; // nothing past U+10FFFF
    } else {
        // A stray continuation byte, or a lead that no valid sequence starts with (0xC0, 0xC1,
        // 0xF5 and up).
        return {0xFFFD, 1, false};
    }
    std::size_t length = 1;
    for (int i = 0; i < need; ++i) {
        // Text that ends early consumes the bytes that did fit: E2 82 alone is one invalid part of
        // length 2.
        if (pos + length >= text.size()) return {0xFFFD, length, false};
        const unsigned char next = byte(pos + length);
        // The offending byte is not consumed, as it may start the next code point.
        if (next < low || next > high) return {0xFFFD, length, false};
        low = 0x80;
        high = 0xBF;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
        ++length;
    }
    return {cp, length, true};
}

// Expects a code point up to U+10FFFF that is no surrogate; it does not check. The callers here
// replace lone surrogates first.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string ToString(std::int64_t value) {
    // The longest 64-bit values take 20 characters, sign included. to_chars writes no terminating
    // zero, hence the end pointer in the return.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ToString(std::uint64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The second argument is the least number of digits kept in fixed notation, not a rounding: 0.1 +
// 0.2 still prints all 17 digits.
std::string ToString(double value) { return FormatFloat(value, 15); }
std::string ToString(float value) { return FormatFloat(value, 7); }
std::string ToString(bool value) { return std::string(BoolText(value)); }

template <> std::optional<std::int32_t> TryParse<std::int32_t>(std::string_view text) noexcept { return TryInteger<std::int32_t>(text); }
template <> std::optional<std::int64_t> TryParse<std::int64_t>(std::string_view text) noexcept { return TryInteger<std::int64_t>(text); }
template <> std::optional<std::uint32_t> TryParse<std::uint32_t>(std::string_view text) noexcept { return TryInteger<std::uint32_t>(text); }
template <> std::optional<std::uint64_t> TryParse<std::uint64_t>(std::string_view text) noexcept { return TryInteger<std::uint64_t>(text); }
template <> std::optional<double> TryParse<double>(std::string_view text) noexcept { return TryFloat<double>(text); }
template <> std::optional<float> TryParse<float>(std::string_view text) noexcept { return TryFloat<float>(text); }

// Accepts the two words in any case and with white space around them; "1" and "0" give nullopt.
template <> std::optional<bool> TryParse<bool>(std::string_view text) noexcept {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "True")) return true;
    if (EqualsIgnoreCase(text, "False")) return false;
    return std::nullopt;
}

template <> std::int32_t Parse<std::int32_t>(std::string_view text) { return ParseIntegerOrThrow<std::int32_t>(text, "a 32-bit integer"); }
template <> std::int64_t Parse<std::int64_t>(std::string_view text) { return ParseIntegerOrThrow<std::int64_t>(text, "a 64-bit integer"); }
template <> std::uint32_t Parse<std::uint32_t>(std::string_view text) { return ParseIntegerOrThrow<std::uint32_t>(text, "an unsigned 32-bit integer"); }
template <> std::uint64_t Parse<std::uint64_t>(std::string_view text) { return ParseIntegerOrThrow<std::uint64_t>(text, "an unsigned 64-bit integer"); }

template <> double Parse<double>(std::string_view text) {
    double value = 0;
    const Status status = ParseFloat(text, value);
    if (status != Status::Ok) Throw(status, text, "a double");
    return value;
}

template <> float Parse<float>(std::string_view text) {
    float value = 0;
    const Status status = ParseFloat(text, value);
    if (status != Status::Ok) Throw(status, text, "a float");
    return value;
}

template <> bool Parse<bool>(std::string_view text) {
    if (auto value = TryParse<bool>(text)) return *value;
    throw FormatError("The text '" + std::string(text) + "' is not a bool (True or False).");
}

std::size_t Utf16Length(std::string_view utf8) noexcept {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Decoded d = DecodeOne(utf8, pos);
        // Code points past U+FFFF need a surrogate pair. An invalid part counts as one unit, which
        // matches the length of ToUtf16's result.
        units += d.codePoint > 0xFFFF ? 2 : 1;
        pos += d.length;
    }
    return units;
}

// Cuts between code points, so a surrogate pair is not split: a four-byte character after "a" is
// dropped when maxUnits is 2. The result is a view into the caller's text, and invalid bytes stay
// in it.
std::string_view TruncateUtf16(std::string_view utf8, std::size_t maxUnits) noexcept {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const Decoded d = DecodeOne(utf8, pos);
        const std::size_t width = d.codePoint > 0xFFFF ? 2 : 1;
        if (units + width > maxUnits) break;
        units += width;
        pos += d.length;
    }
    return utf8.substr(0, pos);
}

bool IsValidUtf8(std::string_view utf8) noexcept {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Decoded d = DecodeOne(utf8, pos);
        if (!d.valid) return false;
        pos += d.length;
    }
    return true;
}

std::string SanitizeUtf8(std::string_view utf8) {
    if (IsValidUtf8(utf8)) return std::string(utf8);
    std::string out;
    // A replacement takes three bytes and may stand for one, so the result can outgrow its input.
    out.reserve(utf8.size() + 8);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Decoded d = DecodeOne(utf8, pos);
        if (d.valid)
            out.append(utf8, pos, d.length);
        else
            AppendUtf8(out, 0xFFFD);
        pos += d.length;
    }
    return out;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Decoded d = DecodeOne(utf8, pos);
        if (d.codePoint > 0xFFFF) {
            // Leaves 20 bits, split in two halves of ten: U+1F600 gives v = 0xF600, then D83D and
            // DE00.
            const char32_t v = d.codePoint - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(d.codePoint);
        }
        pos += d.length;
    }
    return out;
}

std::string FromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        // A high surrogate counts as half of a pair only when a low one follows; the length test
        // comes first so the look ahead stays inside the text.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            // Skips the low half, which is already used.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A surrogate without its partner has no UTF-8 form and becomes U+FFFD, so such text
            // does not survive a round trip.
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace Engine::Strings
