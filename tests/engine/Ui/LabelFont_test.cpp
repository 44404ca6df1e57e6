/*
 * Checks which characters of a UTF-8 text a font reports as missing, counted in whole code points,
 * and which font a label asks.
 */
#include <gtest/gtest.h>

#include "engine/Ui/LabelFont.h"
#include "engine/Ui/TextGraphic.h"

namespace Engine {
namespace {

TEST(LabelFontTest, TheHeadlessFontCoversItsFixedSetAndReportsEachMissingCharacterOnce) {
    const auto font = FixedSetFont::Headless();
    struct Case {
        const char* text;
        std::vector<char32_t> missing;
    };
    // Missing characters are listed in order of first appearance. When adding bytes, keep a hex
    // digit from directly following a hex escape, which would swallow it.
    const Case cases[] = {
        {"4.99 $", {}},
        {"4,99 \xE2\x82\xAC", {}},                       // €
        {"\xC2\xA3 5 \xC3\xA9", {}},                     // £, é
        {"\xE2\x82\xB9 99 \xE2\x82\xB9", {U'\u20B9'}},   // ₹ twice, reported once
        {"\xE5\x86\x86\xF0\x9F\x92\x8E", {U'\u5186', U'\U0001F48E'}}, // 円 and an emoji past U+FFFF
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(font->MissingCharacters(c.text), c.missing) << c.text;
}

TEST(LabelFontTest, AFontWithoutChosenGlyphsLacksOnlyThose) {
    const auto font = FixedSetFont::Without(*FixedSetFont::Headless(), "\xE2\x82\xAC$");
    // The result follows the order of the text, not that of the removed glyphs.
    EXPECT_EQ(font->MissingCharacters("$ 1 \xE2\x82\xAC"), (std::vector<char32_t>{U'$', U'\u20AC'}));
    EXPECT_TRUE(font->HasCharacter(U'1'));
    EXPECT_FALSE(font->AddsGlyphsOnDemand());
}

TEST(LabelFontTest, ALabelAsksItsOwnFontAndFallsBackToTheHeadlessOne) {
    TextLabel label;
    EXPECT_TRUE(label.MissingCharacters("\xE2\x82\xAC").empty());
    label.SetFont(FixedSetFont::Without(*FixedSetFont::Headless(), "\xE2\x82\xAC"));
    EXPECT_EQ(label.MissingCharacters("\xE2\x82\xAC"), std::vector<char32_t>{U'\u20AC'});
    // Null clears the label's own font, so the fallback answers again.
    label.SetFont(nullptr);
    EXPECT_TRUE(label.MissingCharacters("\xE2\x82\xAC").empty());
}

TEST(LabelFontTest, CodePointsRoundTripThroughUtf8) {
    // One character for each UTF-8 length, from one byte to four.
    for (const char32_t c : {U'A', U'\u00E9', U'\u20AC', U'\U0001F48E'}) {
        EXPECT_EQ(CodePoints(ToUtf8(c)), std::vector<char32_t>{c});
    }
}

} // namespace
} // namespace Engine
