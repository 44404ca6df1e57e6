/*
 * Checks the text that ToStringAsProperty gives for values, collections, dates and time spans,
 * with and without a format string or provider. The result is itself a property: building it
 * stores the source and format, and reading Value() converts the current value, so changes show
 * and bad formats fail at the read. The numeric formats are rows of a table, each run as its own
 * test; the other tests cover plain text, null sources, collections, refused formats and
 * separators.
 */
#include "packages/behaviortree/Extensions/Linq/ToStringExtension.h"

#include "tests/packages/behaviortree/Extensions/Linq/LinqTestSupport.h"

#include "engine/Core/Decimal.h"
#include "engine/Core/Enum.h"
#include "packages/behaviortree/Core/State/Collection/FuncStateCollection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

using namespace BehaviorTree;
using namespace BehaviorTree::ToStringExtension;
using namespace LinqTest;
using Engine::Decimal;

namespace TextTest {
// The enum's text depends on its declared names: the value 1 reads "Shuffle", while 7 has no
// enumerator and reads as its number.
HEX_ENUM(Booster, int, (Hammer, 0), (Shuffle, 1), (Hand, 2));
}

namespace {

// It has no ToString(), so its text has to fall back on the type's name.
struct Plain {
    int v = 0;
};

// Some rows guard particular conversions. 4000000000 is beyond the range of a signed 32-bit int
// and would turn negative there; 3.0f loses its fraction, but the decimal "1.50" keeps its
// trailing zero. An empty optional gives empty text, unlike a null reference, which raises an
// error when read.
TEST(ToString, ValuesInTheirInvariantText) {
    EXPECT_EQ(ToStringAsProperty(P(-42))->Value(), "-42");
    EXPECT_EQ(ToStringAsProperty(P(3.0f))->Value(), "3");
    EXPECT_EQ(ToStringAsProperty(P(0.75))->Value(), "0.75");
    EXPECT_EQ(ToStringAsProperty(P(std::uint32_t{4000000000u}))->Value(), "4000000000");
    EXPECT_EQ(ToStringAsProperty(P(true))->Value(), "True");
    EXPECT_EQ(ToStringAsProperty(P(std::string("Lobby")))->Value(), "Lobby");
    EXPECT_EQ(ToStringAsProperty(P(TextTest::Booster::Shuffle))->Value(), "Shuffle");
    EXPECT_EQ(ToStringAsProperty(P(static_cast<TextTest::Booster>(7)))->Value(), "7");
    EXPECT_EQ(ToStringAsProperty(P(std::optional<int>()))->Value(), "");
    EXPECT_EQ(ToStringAsProperty(P(std::optional<int>(5)))->Value(), "5");
    EXPECT_EQ(ToStringAsProperty(P(std::make_pair(7, std::string("x"))))->Value(), "[7, x]");
    EXPECT_EQ(ToStringAsProperty(P(Decimal::Parse("1.50")))->Value(), "1.50");
    EXPECT_EQ(ToStringAsProperty(P(std::make_shared<Decimal>(2)))->Value(), "2") << "a reference shows its object";
    EXPECT_NE(ToStringAsProperty(P(Plain{}))->Value().find("Plain"), std::string::npos) << "no text of its own: the type's name";
}

// One text property is read twice around a change, which would show a cached first result.
TEST(ToString, EveryReadReadsTheProperty) {
    const auto coins = P(10);
    const auto text = ToStringAsProperty(coins);
    EXPECT_EQ(text->Value(), "10");
    coins->SetValue(1250);
    EXPECT_EQ(text->Value(), "1250");
}

// The first text is built outside EXPECT_THROW, so the error has to come from Value(). The checks
// cover a property that holds a null reference, a null property and a null list.
TEST(ToString, NullReferencesAndNullPropertiesFailAtTheRead) {
    const auto text = ToStringAsProperty(P(std::shared_ptr<Decimal>())); // builds
    EXPECT_THROW(text->Value(), Engine::NullReferenceError);
    EXPECT_THROW(ToStringAsProperty(std::shared_ptr<StateProperty<int>>())->Value(), Engine::NullReferenceError);
    EXPECT_THROW(ToStringAsProperty(std::shared_ptr<StateList<int>>())->Value(), Engine::NullReferenceError);
}

// Its own ToString() takes the place of the type name that a plain list shows.
struct NamedList final : StateList<int> {
    std::string ToString() const { return "Scores (ComponentStateList)"; }
};

// The text of a collection comes from its type, so adding an element leaves it unchanged. The
// search for '1' makes sure that no element slipped into it.
TEST(ToString, TheCollectionFormShowsTheCollectionNotItsElements) {
    const auto list = Ints({1, 2});
    const auto text = ToStringAsProperty(list);
    const std::string first = text->Value();
    list->Add(3);
    EXPECT_EQ(text->Value(), first) << "the same whatever the collection holds";
    EXPECT_NE(first.find("StateList"), std::string::npos);
    EXPECT_EQ(first.find('1'), std::string::npos);

    const auto computed = std::make_shared<FuncStateCollection<int>>([] { return Seq<int>{1}; });
    EXPECT_NE(ToStringAsProperty(computed)->Value().find("FuncStateCollection"), std::string::npos);
    EXPECT_EQ(ToStringAsProperty(std::make_shared<NamedList>())->Value(), "Scores (ComponentStateList)");
}

// The text is a callable so that rows over int, double, float and Decimal share one type. It also
// delays the conversion until the row's own test runs, after the table has been set up.
struct FormatCase {
    const char* name;
    std::function<std::string()> text;
    std::string expected;
};

// T is deduced from the argument, so the way a literal is written selects the type under test: -1
// is an int and gives eight F digits in hex, while std::int64_t{-1} gives sixteen. Value and
// format are captured by copy because the callable outlives this call.
template <typename T>
std::function<std::string()> F(T value, std::string format) {
    return [value, format] { return ToStringAsProperty(P(value), format)->Value(); };
}

// Standard formats round the exact binary value, custom patterns the shortest text: 1.005 is
// stored slightly below itself, so "F2" gives 1.00 but "0.00" gives 1.01. Sections are chosen
// after rounding: -0.4 under "0;(0);zero" becomes 0 and takes the third, and without a third it
// takes the first, unsigned. Each comma ending "0,," divides by 1000, so 1234567 shows 1. Two
// integer places lower the exponent, making 12345.678 read 12.35E+3. The currency texts are split
// into two literals because a hex escape would absorb the digit 1 after it.
const FormatCase kFormatCases[] = {
    {"GroupedNoDecimals", F(1234567, "N0"), "1,234,567"},
    {"GroupedDefault", F(1234567, "N"), "1,234,567.00"},
    {"GroupedNegative", F(-1234.5, "N1"), "-1,234.5"},
    {"DigitsPadded", F(1234567, "D8"), "01234567"},
    {"DigitsNegative", F(-42, "D5"), "-00042"},
    {"Hex", F(255, "X"), "FF"},
    {"HexLowerPadded", F(255, "x4"), "00ff"},
    {"HexNegativeInt", F(-1, "X"), "FFFFFFFF"},
    {"HexNegativeLong", F(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF"},
    {"HexUnsigned", F(std::uint64_t{0xABCDEF0123456789ULL}, "X"), "ABCDEF0123456789"},
    {"FixedHalfAwayFromZero", F(0.125, "F2"), "0.13"},
    {"FixedHalfToWhole", F(2.5, "F0"), "3"},
    {"FixedExactValueBelowHalf", F(1.005, "F2"), "1.00"},
    {"FixedFloat", F(3.0f, "F1"), "3.0"},
    {"FixedNegativeZeroOfADouble", F(-0.001, "F2"), "-0.00"},
    {"FixedDecimal", F(Decimal::Parse("1.55"), "F1"), "1.6"},
    {"FixedDecimalZeroLosesItsSign", F(Decimal::Parse("-0.001"), "F2"), "0.00"},
    {"FixedInteger", F(7, "F3"), "7.000"},
    {"Percent", F(0.1234, "P1"), "12.3 %"},
    {"Currency", F(1234.5, "C"), "\xC2\xA4" "1,234.50"},
    {"CurrencyNegative", F(-1234.5, "C"), "(\xC2\xA4" "1,234.50)"},
    {"Exponential", F(12345.6789, "E2"), "1.23E+004"},
    {"ExponentialLower", F(12345.6789, "e3"), "1.235e+004"},
    {"ExponentialDefault", F(-0.5, "E"), "-5.000000E-001"},
    {"GeneralPrecision", F(12345.6789, "G3"), "1.23E+04"},
    {"GeneralSmall", F(0.0001234, "G2"), "0.00012"},
    {"GeneralSmaller", F(0.00001234, "G2"), "1.2E-05"},
    {"GeneralInteger", F(12345, "G2"), "1.2E+04"},
    {"GeneralDefault", F(2.5, "G"), "2.5"},
    {"Empty", F(1234567, ""), "1234567"},
    {"RoundTrip", F(0.1, "R"), "0.1"},
    {"NaN", F(std::numeric_limits<double>::quiet_NaN(), "F2"), "NaN"},
    {"CustomFixed", F(123.456, "0.00"), "123.46"},
    {"CustomGrouped", F(1234567.891, "#,##0.0"), "1,234,567.9"},
    {"CustomOptionalDigits", F(0.5, "#.##"), ".5"},
    {"CustomZeroWithOptionalDigits", F(0, "#.##"), ""},
    {"CustomLeadingZeros", F(5, "000"), "005"},
    {"CustomNegativeSection", F(-5, "0;(0)"), "(5)"},
    {"CustomZeroSection", F(0, "0;(0);zero"), "zero"},
    {"CustomPercent", F(0.256, "0%"), "26%"},
    {"CustomScaling", F(1234567, "0,,"), "1"},
    {"CustomLiteral", F(12, "'#'0 \"pts\""), "#12 pts"},
    {"CustomEscape", F(12, "\\#0"), "#12"},
    {"CustomNegative", F(-3.5, "0.0"), "-3.5"},
    // Integer digits without an integer place go before the point.
    {"CustomNoIntegerPlace", F(12.345, ".00"), "12.35"},
    {"CustomNoIntegerPlaceBelowOne", F(0.345, ".00"), ".35"},
    {"CustomNoIntegerPlaceOfAnInteger", F(1234, ".0"), "1234.0"},
    {"CustomNoIntegerPlacePercent", F(1.5, ".0%"), "150.0%"},
    {"CustomDigitsBeyondThePlacesGrouped", F(1234567, "#,#"), "1,234,567"},
    // Exponent forms.
    {"CustomExponentPlus", F(12345.678, "0.00E+00"), "1.23E+04"},
    {"CustomExponentPlusOfANegativeExponent", F(0.00012345, "0.00E+00"), "1.23E-04"},
    {"CustomExponentMinusShowsOnlyNegatives", F(12345.678, "0.0E-0"), "1.2E4"},
    {"CustomExponentMinusOfANegativeExponent", F(0.00012345, "0.0E-0"), "1.2E-4"},
    {"CustomExponentBare", F(0.00012345, "0.0E0"), "1.2E-4"},
    {"CustomExponentLowerPlus", F(0.5, "0e+0"), "5e-1"},
    {"CustomExponentLowerMinusTwoDigits", F(123456, "0.##e-00"), "1.23e05"},
    {"CustomExponentTwoIntegerPlaces", F(12345.678, "00.00E+0"), "12.35E+3"},
    {"CustomExponentFillsTheIntegerPlaces", F(5, "00.0E+0"), "50.0E-1"},
    {"CustomExponentOfANegative", F(-12345.678, "0.00E+00"), "-1.23E+04"},
    {"CustomExponentOfZero", F(0.0, "0.00E+00"), "0.00E+00"},
    {"CustomExponentRoundsUp", F(9.99, "0.0E+0"), "1.0E+1"},
    {"CustomExponentOfADecimal", F(Decimal::Parse("1234.5"), "0.0E+0"), "1.2E+3"},
    {"CustomExponentWithLiteralText", F(1500, "0.0E+00 'pts'"), "1.5E+03 pts"},
    {"CustomPlainEIsText", F(5, "0E"), "5E"},
    {"CustomEFollowedByALetterIsText", F(5, "0 Ex"), "5 Ex"},
    {"CustomSecondExponentFormIsText", F(5, "0E+0 E+0"), "5E+0 E+0"},
    // Sections by the value as shown.
    {"CustomRoundsToZeroTakesTheZeroSection", F(0.001, "0;(0);zero"), "zero"},
    {"CustomNegativeRoundingToZeroTakesTheZeroSection", F(-0.4, "0;(0);zero"), "zero"},
    {"CustomNegativeRoundingToZeroTakesTheFirstSection", F(-0.4, "0;(0)"), "0"},
    {"CustomNegativeRoundingToZeroInTheFirstSectionsPlaces", F(-0.004, "0.00;(0.00)"), "0.00"},
    {"CustomZeroAfterRoundingIsNotRoundedAgain", F(-0.4, "0.00;(0)"), "0.00"},
    {"CustomNegativeZeroWithSignSections", F(-0.0, "0.0;(0.0)"), "0.0"},
    {"CustomNegativeRoundingAwayFromZero", F(-0.6, "0;(0)"), "(1)"},
    {"CustomNegativeRoundingToZeroOneSection", F(-0.4, "0"), "-0"},
    {"CustomEmptyNegativeSectionUsesTheFirstWithSign", F(-5, "0;;zero"), "-5"},
    {"CustomIntegerZeroWithoutAZeroSection", F(0, "0;(0)"), "0"},
    // The shortest text that reads back is rounded, not the binary value.
    {"CustomRoundsTheShortestText", F(1.005, "0.00"), "1.01"},
    {"CustomRoundsTheShortestTextHalfUp", F(2.675, "0.00"), "2.68"},
    {"CustomRoundsANegativesShortestText", F(-1.005, "0.00"), "-1.01"},
    {"CustomRoundsAFloatsOwnShortestText", F(1.005f, "0.00"), "1.01"},
    {"CustomFloatShowsItsOwnDigits", F(0.1f, "0.000000000"), "0.100000000"},
    {"CustomPercentOfTheShortestText", F(0.01005, "0.00%"), "1.01%"},
};

class FormatCases : public testing::TestWithParam<FormatCase> {};

// text() both builds the property and reads it, so an exception from a row is reported under that
// row's name and the remaining rows still run.
TEST_P(FormatCases, FormatsInvariantly) { EXPECT_EQ(GetParam().text(), GetParam().expected); }

// Row names end up in the test names, so they must be unique and contain no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Linq, FormatCases, testing::ValuesIn(kFormatCases),
                         [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

// Whether a format is accepted depends on the type: "D" is refused for a double, "R" for an int
// and "X" for a Decimal, though other types take them. "Q" is refused as a letter and "F100" for
// its precision. The first property is built outside the checks to show that building does not
// look at the format.
TEST(ToString, FormatsTheTypeDoesNotTakeFailAtTheRead) {
    const auto digitsOfADouble = ToStringAsProperty(P(1.5), "D"); // builds
    EXPECT_THROW(digitsOfADouble->Value(), Engine::FormatError);
    EXPECT_THROW(ToStringAsProperty(P(1), "R")->Value(), Engine::FormatError);
    EXPECT_THROW(ToStringAsProperty(P(1), "Q")->Value(), Engine::FormatError);
    EXPECT_THROW(ToStringAsProperty(P(Decimal(1)), "X")->Value(), Engine::FormatError);
    EXPECT_THROW(ToStringAsProperty(P(1), "F100")->Value(), Engine::FormatError);
    // EXPECT_THROW cannot look at the message, so the same read is repeated and caught here. That
    // it throws at all is already checked above.
    try {
        digitsOfADouble->Value();
    } catch (const Engine::FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("'D'"), std::string::npos) << "names the format";
    }
}

TEST(ToString, DatesAndTimeSpansTakeFormats) {
    const auto when = P(Engine::DateTime(2026, 3, 1, 14, 5, 9));
    const auto text = ToStringAsProperty(when, "ddd dd MMM yyyy HH:mm");
    EXPECT_EQ(text->Value(), "Sun 01 Mar 2026 14:05");
    // A date built without a time stands at midnight, hence the 00:00 in the next text.
    when->SetValue(Engine::DateTime(2026, 12, 24));
    EXPECT_EQ(text->Value(), "Thu 24 Dec 2026 00:00") << "read again at every read";
    EXPECT_EQ(ToStringAsProperty(when, "")->Value(), when->Value().ToString()) << "empty: the general text";
    auto german = std::make_shared<FormatProvider>();
    german->decimalSeparator = ",";
    EXPECT_EQ(ToStringAsProperty(when, "d", german)->Value(), "12/24/2026") << "dates are invariant";

    // The arguments are days, hours, minutes, seconds and milliseconds. The "g" text leaves out
    // the zero days and the last zero of 450, giving 1:02:03.45.
    const auto left = P(Engine::TimeSpan(0, 1, 2, 3, 450));
    EXPECT_EQ(ToStringAsProperty(left, "mm\\:ss")->Value(), "02:03");
    EXPECT_EQ(ToStringAsProperty(left, "g")->Value(), "1:02:03.45");
    EXPECT_EQ(ToStringAsProperty(P(Engine::DateTimeOffset(Engine::DateTime(2026, 3, 1), Engine::TimeSpan())), "yyyy zzz")->Value(), "2026 +00:00");

    // A time span's format needs its colon escaped, as in "mm\\:ss" above. The bare colon is
    // refused here, although the date format "HH:mm" takes it.
    const auto bad = ToStringAsProperty(left, "mm:ss"); // builds
    EXPECT_THROW(bad->Value(), Engine::FormatError);
}

// The provider changes the output, not the pattern language: in "#,##0.00" the comma still asks
// for grouping and the point still marks the decimals, yet the result is 1.234,50. "G" does not
// group, so only its decimal separator changes.
TEST(ToString, AProviderSuppliesTheSeparators) {
    auto german = std::make_shared<FormatProvider>();
    german->decimalSeparator = ",";
    german->groupSeparator = ".";
    const auto value = P(1234.5);
    EXPECT_EQ(ToStringAsProperty(value, "N1", german)->Value(), "1.234,5");
    EXPECT_EQ(ToStringAsProperty(value, "G", german)->Value(), "1234,5");
    EXPECT_EQ(ToStringAsProperty(value, "#,##0.00", german)->Value(), "1.234,50");
    EXPECT_EQ(ToStringAsProperty(value, "N1", nullptr)->Value(), "1,234.5") << "no provider: invariant";
}

} // namespace
