/*
 * Checks RichText::Strip alone against a table of markup and expected text, then Escape followed
 * by Strip as a round trip that must give back the typed string.
 */
#include "engine/Ui/RichText.h"

#include <string>

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RichText, StripRemovesKnownTagsAndKeepsNoParseTextAsIs) {
    struct Case {
        const char* markup;
        const char* shown;
    };
    // The upper-case row shows that tag names match in either case: the i tag inside the block
    // stays, the one after it goes.
    for (const Case c : {Case{"<b>Hi</b>", "Hi"}, Case{"<color=#FF0000>x</color>", "x"}, Case{"a<br>b", "a\nb"},
                         Case{"1 < 2 <unknown>", "1 < 2 <unknown>"}, Case{"<noparse><b>x</b></noparse>", "<b>x</b>"},
                         Case{"<NOPARSE><i></NOPARSE><i>y", "<i>y"}, Case{"<noparse><b>open", "<b>open"}}) {
        EXPECT_EQ(RichText::Strip(c.markup), c.shown) << c.markup;
    }
}

// A player's text in a rich-text label shows as typed, whatever markup it holds.
TEST(RichText, EscapedTextShowsAsTyped) {
    for (const char* text : {"<color=#FF0000>x", "<b>bold</b>", "</noparse><b>x", "<noparse>", "a<br>b", "plain", "<<>>", ""}) {
        const std::string typed = text;
        EXPECT_EQ(RichText::Strip(RichText::Escape(typed)), typed) << typed;
        // Escaped text must not leave a noparse block open, or the closing b tag added here would
        // show up in the result.
        EXPECT_EQ(RichText::Strip("<b>" + RichText::Escape(typed) + "</b>"), typed) << "inside the label's own markup";
    }
}

} // namespace
} // namespace Engine
