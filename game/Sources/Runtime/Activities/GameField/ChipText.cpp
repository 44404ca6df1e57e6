/*
 * Converts between UTF-8 text and UTF-16 units, where one Chip is one unit. Decode and Encode
 * handle single code points, AppendUnits splits large ones into surrogate pairs, and ToUtf8 joins
 * the pairs again. Malformed input does not throw in either direction but turns into U+FFFD. A
 * character above U+FFFF takes two chips.
 */
#include "game/Sources/Runtime/Activities/GameField/ChipText.h"

namespace Client::Runtime::ChipText {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Decodes one code point at text[i], advancing i; malformed input gives U+FFFD.
char32_t Decode(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // min is the smallest code point that needs this length. The bytes E2 82 AC start with cp 0x2,
    // then give 0x82 and 0x20AC.
    if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; min = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; min = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; min = 0x10000; }
    else return Replacement;
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size()) return Replacement;
        const auto next = static_cast<unsigned char>(text[i]);
        // The offending byte is not consumed, so it is decoded next as a lead byte: C3 41 gives
        // U+FFFD and then 'A'.
        if ((next & 0xC0) != 0x80) return Replacement;
        cp = (cp << 6) | (next & 0x3F);
        ++i;
    }
    // Rejects overlong forms (C0 80 gives 0, below 0x80), values past the Unicode range and
    // encoded surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return Replacement;
    return cp;
}

void Encode(char32_t cp, std::string& out) {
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

template <typename Out>
void AppendUnits(std::string_view text, Out& out) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t cp = Decode(text, i);
        if (cp >= 0x10000) {
            // U+1F600 leaves v = 0xF600, which gives the units 0xD83D and 0xDE00.
            const char32_t v = cp - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
}

} // namespace

ChipArray FromUtf8(std::string_view text) {
    ChipArray chips;
    // The byte count is enough, since no sequence yields more units than it has bytes.
    chips.reserve(text.size());
    AppendUnits(text, chips);
    return chips;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    AppendUnits(text, units);
    return units;
}

std::string ToUtf8(const Chip* chips, std::size_t count) {
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t unit = chips[i];
        // The bound on i + 1 is tested before the next unit is read; a half without its partner
        // falls through to the replacement.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count && chips[i + 1] >= 0xDC00 && chips[i + 1] <= 0xDFFF) {
            const char32_t cp = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (chips[i + 1] - 0xDC00);
            Encode(cp, out);
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            Encode(Replacement, out);
        } else {
            Encode(unit, out);
        }
    }
    return out;
}

// A single unit cannot form a pair, so a surrogate half passed here becomes U+FFFD.
std::string ToUtf8(Chip chip) { return ToUtf8(&chip, 1); }

} // namespace Client::Runtime::ChipText
