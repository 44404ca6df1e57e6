/*
 * Converts between UTF-8 and code points by way of UTF-16, and uses that to work on a font's
 * character set one code point at a time.
 */
#include "engine/Ui/LabelFont.h"

#include <algorithm>

#include "engine/Core/Text.h"

namespace Engine {

std::vector<char32_t> CodePoints(std::string_view utf8) {
    const std::u16string units = Strings::ToUtf16(utf8);
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // A high surrogate followed by a low one is one character above U+FFFF: D83D DE00 gives
        // 1F600. An unpaired surrogate falls to the else branch and is kept as it is.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            points.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            points.push_back(unit);
        }
    }
    return points;
}

std::string ToUtf8(char32_t character) {
    std::u16string units;
    if (character >= 0x10000) {
        const char32_t v = character - 0x10000;
        units.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else {
        units.push_back(static_cast<char16_t>(character));
    }
    return Strings::FromUtf16(units);
}

std::vector<char32_t> LabelFont::MissingCharacters(std::string_view utf8) const {
    std::vector<char32_t> missing;
    // Searching the result list, rather than using a set, keeps the order of first appearance.
    for (const char32_t character : CodePoints(utf8))
        if (!HasCharacter(character) && std::find(missing.begin(), missing.end(), character) == missing.end())
            missing.push_back(character);
    return missing;
}

std::shared_ptr<FixedSetFont> FixedSetFont::Headless() {
    std::set<char32_t> characters;
    // Control characters other than the newline are left out, so a tab counts as missing.
    for (char32_t c = 0x20; c < 0x7F; ++c) characters.insert(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) characters.insert(c);
    characters.insert(U'\n');
    characters.insert(U'\u20AC');
    return std::make_shared<FixedSetFont>(std::move(characters));
}

std::shared_ptr<FixedSetFont> FixedSetFont::Without(const FixedSetFont& font, std::string_view utf8) {
    // Works on a copy, so `font` keeps its characters.
    std::set<char32_t> characters = font.m_characters;
    for (const char32_t character : CodePoints(utf8)) characters.erase(character);
    return std::make_shared<FixedSetFont>(std::move(characters));
}

} // namespace Engine
