/*
 * Covers the Strings helpers: converting numbers and bools to text and back, and handling UTF-8
 * text measured in UTF-16 units. Number tables mostly check both directions, so the printed text
 * must parse back to the same value. Parse throws FormatError for malformed text and OverflowError
 * for integers out of range, while TryParse returns an empty optional. Invalid UTF-8 is never an
 * error here but is replaced with U+FFFD.
 */
#include "engine/Core/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Core/Errors.h"

using namespace Engine;

TEST(Text, DoubleTextIsShortestRoundTripInTheGeneralLayout) {
    struct Case {
        double value;
        const char* text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The text uses the fewest digits that read back as the same double, so 0.1 + 0.2 needs
    // seventeen. Plain layout runs from 1e-4 to 1e14 for these powers of ten; 1e-5 and 1e15 switch
    // to an exponent of at least two digits.
    for (const Case& c : {Case{0.0, "0"}, Case{-0.0, "-0"}, Case{1.0, "1"}, Case{-60.0, "-60"}, Case{0.1, "0.1"},
                          Case{1.5, "1.5"}, Case{1.0 / 3, "0.3333333333333333"}, Case{0.1 + 0.2, "0.30000000000000004"},
                          Case{123456.789, "123456.789"}, Case{1e-4, "0.0001"}, Case{1e-5, "1E-05"},
                          Case{1.25e-7, "1.25E-07"}, Case{1e14, "100000000000000"}, Case{1e15, "1E+15"}, Case{1e17, "1E+17"},
                          Case{1e20, "1E+20"}, Case{12345678901234567890.0, "1.2345678901234567E+19"},
                          Case{std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
                          Case{std::numeric_limits<double>::denorm_min(), "5E-324"},
                          Case{std::nan(""), "NaN"}, Case{inf, "Infinity"}, Case{-inf, "-Infinity"}}) {
        EXPECT_EQ(Strings::ToString(c.value), c.text);
        // NaN is not equal to itself, so it cannot go through the comparison below.
        if (!std::isnan(c.value)) {
            EXPECT_EQ(Strings::Parse<double>(c.text), c.value) << c.text;
        }
    }
}

TEST(Text, FloatTextUsesFloatDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // 1e7 switches to an exponent while 16777216, which needs all eight of its digits, stays
    // plain, so magnitude alone does not pick the layout.
    for (const Case& c : {Case{0.1f, "0.1"}, Case{1.0f / 3, "0.33333334"}, Case{16777216.0f, "16777216"}, Case{1e6f, "1000000"}, Case{1e7f, "1E+07"},
                          Case{1e9f, "1E+09"}, Case{3.4028235e38f, "3.4028235E+38"}, Case{-2.5e-5f, "-2.5E-05"}}) {
        EXPECT_EQ(Strings::ToString(c.value), c.text);
        EXPECT_EQ(Strings::Parse<float>(c.text), c.value) << c.text;
    }
}

TEST(Text, IntegersAndBools) {
    EXPECT_EQ(Strings::ToString(-12), "-12");
    EXPECT_EQ(Strings::ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Strings::ToString(4294967295u), "4294967295");
    // An int8_t is a character type to the standard streams, but it must print as a number here.
    EXPECT_EQ(Strings::ToString(static_cast<std::int8_t>(-128)), "-128");
    EXPECT_EQ(Strings::ToString(true), "True");
    EXPECT_EQ(Strings::ToString(false), "False");
    // Bools print capitalised but are read in any case and with outer spaces; digits such as 1 are
    // refused.
    EXPECT_EQ(Strings::TryParse<bool>(" true "), true);
    EXPECT_EQ(Strings::TryParse<bool>("FALSE"), false);
    EXPECT_EQ(Strings::TryParse<bool>("1"), std::nullopt);
    EXPECT_THROW(Strings::Parse<bool>("yes"), FormatError);
}

TEST(Text, IntegerParsingTellsBadTextFromOverflow) {
    EXPECT_EQ(Strings::Parse<std::int32_t>(" +42 "), 42);
    EXPECT_EQ(Strings::Parse<std::int32_t>("-2147483648"), std::numeric_limits<std::int32_t>::min());
    // Minus zero is a valid unsigned value, whereas -1 below is well-formed text out of range and
    // so counts as overflow.
    EXPECT_EQ(Strings::Parse<std::uint32_t>("-0"), 0u);
    EXPECT_EQ(Strings::Parse<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_THROW(Strings::Parse<std::int32_t>("2147483648"), OverflowError);
    EXPECT_THROW(Strings::Parse<std::uint32_t>("-1"), OverflowError);
    EXPECT_THROW(Strings::Parse<std::int64_t>("99999999999999999999"), OverflowError);
    for (const char* bad : {"", " ", "+", "-", "++1", "+-1", "1 2", "1.0", "0x10", "12a", "\xff"}) {
        EXPECT_THROW(Strings::Parse<std::int32_t>(bad), FormatError) << bad;
        EXPECT_EQ(Strings::TryParse<std::int64_t>(bad), std::nullopt) << bad;
    }
}

TEST(Text, FloatingParsingAcceptsNamesAndSaturates) {
    EXPECT_TRUE(std::isnan(Strings::Parse<double>("nan")));
    EXPECT_EQ(Strings::Parse<double>("-Infinity"), -std::numeric_limits<double>::infinity());
    // Unlike integers, floating values out of range do not throw: they become infinity, or zero
    // when too small. The next row has an exponent too long for a 64-bit integer and must still
    // saturate.
    EXPECT_EQ(Strings::Parse<double>("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Strings::Parse<double>("-1e99999999999999999999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Strings::Parse<double>("0.00000001e-400"), 0.0);
    // 1e39 would fit in a double, so the limit applied is that of the requested type.
    EXPECT_EQ(Strings::Parse<float>("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Strings::Parse<double>(" .5 "), 0.5);
    EXPECT_EQ(Strings::Parse<double>("+2.5E+3"), 2500.0);
    for (const char* bad : {"", "e5", "1e", "1..2", "--1", "1,5", "0x1p3", "Inf inity"})
        EXPECT_EQ(Strings::TryParse<double>(bad), std::nullopt) << bad;
    EXPECT_THROW(Strings::Parse<double>("abc"), FormatError);
}

TEST(Text, ParseErrorsNameTheTextAndTheType) {
    // Returns the message of whatever parse throws, or a fixed text if it throws nothing, so a
    // missing exception shows up as a readable mismatch.
    const auto messageOf = [](auto parse) {
        try {
            parse();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("(nothing raised)");
    };
    EXPECT_EQ(messageOf([] { return Strings::Parse<std::int32_t>("12a"); }), "The text '12a' is not a 32-bit integer.");
    EXPECT_EQ(messageOf([] { return Strings::Parse<std::uint32_t>("-1"); }), "The number '-1' does not fit in an unsigned 32-bit integer.");
    EXPECT_EQ(messageOf([] { return Strings::Parse<bool>("yes"); }), "The text 'yes' is not a bool (True or False).");
}

TEST(Text, Utf16MeasuresAndTruncationKeepCodePointsWhole) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"; // a é € 😀 z
    // The characters take 1 + 1 + 1 + 2 + 1 = 6 UTF-16 units and 1 + 2 + 3 + 4 + 1 = 11 bytes.
    EXPECT_EQ(Strings::Utf16Length(text), 6u);
    struct Case {
        std::size_t units;
        std::size_t bytes;
    };
    // A limit of 4 units falls inside the emoji's surrogate pair, so the cut moves back to 6
    // bytes; at 5 units the whole emoji fits and the result has 10.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 3}, Case{3, 6}, Case{4, 6}, Case{5, 10}, Case{6, 11},
                          Case{100, 11}})
        EXPECT_EQ(Strings::TruncateUtf16(text, c.units).size(), c.bytes) << c.units;
    EXPECT_EQ(Strings::FromUtf16(Strings::ToUtf16(text)), text);
    EXPECT_EQ(Strings::ToUtf16(text).size(), 6u);
}

TEST(Text, InvalidUtf8IsReplacedNotFatal) {
    struct Case {
        std::string input;
        std::string sanitized;
    };
    const std::string r = "\xEF\xBF\xBD"; // U+FFFD
    // A sequence that is merely cut short gives one replacement, as with E2 82. Bytes that can
    // never begin a valid sequence give one each: an encoded surrogate gives three, and a code
    // point above U+10FFFF gives four. The z after a broken sequence is kept.
    for (const Case& c : {Case{"\xff", r}, Case{"a\x80z", "a" + r + "z"}, Case{"\xC0\xAF", r + r},
                          Case{"\xED\xA0\x80", r + r + r}, Case{"\xF4\x90\x80\x80", r + r + r + r},
                          Case{"\xE2\x82", r}, Case{"\xF0\x9F\x98", r}, Case{"\xE2\x82z", r + "z"}}) {
        EXPECT_FALSE(Strings::IsValidUtf8(c.input));
        EXPECT_EQ(Strings::SanitizeUtf8(c.input), c.sanitized);
        EXPECT_TRUE(Strings::IsValidUtf8(Strings::SanitizeUtf8(c.input)));
        // Measuring raw input must agree with measuring its sanitized form, so callers need not
        // sanitize first.
        EXPECT_EQ(Strings::Utf16Length(c.input), Strings::Utf16Length(c.sanitized));
        EXPECT_LE(Strings::TruncateUtf16(c.input, 1).size(), c.input.size());
    }
    EXPECT_EQ(Strings::FromUtf16(u"\xD800x"), r + "x"); // lone surrogate
}
