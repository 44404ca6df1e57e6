#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The characters a label's font can draw. Fallback fonts are not searched.
class LabelFont {
public:
    virtual ~LabelFont() = default;

    virtual bool HasCharacter(char32_t character) const = 0;
    // True for a font that rasterises new glyphs when asked to (AddCharacters).
    virtual bool AddsGlyphsOnDemand() const noexcept { return false; }
    // Adds what it can of the text's characters; a fixed font adds nothing.
    virtual void AddCharacters(std::string_view) {}

    // The characters of `utf8` the font lacks, each once, in order of appearance.
    std::vector<char32_t> MissingCharacters(std::string_view utf8) const;
};

// A font over a fixed set of characters.
class FixedSetFont final : public LabelFont {
public:
    explicit FixedSetFont(std::set<char32_t> characters) : m_characters(std::move(characters)) {}
    // The headless font: printable ASCII, Latin-1 and "€".
    static std::shared_ptr<FixedSetFont> Headless();
    // `font`'s set without the characters of `utf8`.
    static std::shared_ptr<FixedSetFont> Without(const FixedSetFont& font, std::string_view utf8);

    bool HasCharacter(char32_t character) const override { return m_characters.count(character) != 0; }

private:
    std::set<char32_t> m_characters;
};

// The code points of UTF-8 text (invalid parts read as U+FFFD).
std::vector<char32_t> CodePoints(std::string_view utf8);
// One code point as UTF-8.
std::string ToUtf8(char32_t character);

} // namespace Engine
