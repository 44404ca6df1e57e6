/*
 * Pins Decimal's behaviour mostly through text: operands are parsed with D, one operation runs and
 * ToString is compared, so trailing zeros, which carry the scale, are checked along with the
 * value. Operator== could not do this, because it treats 1.0 and 1.00 as equal. Cases sit in
 * tables inside each test, and in the addition, multiplication and division tables a null expected
 * text means the operation must throw. Later tests cover rounding, comparison, conversion to
 * built-in types, text parsing and the 16-byte layout.
 */
#include "engine/Core/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/Core/Errors.h"

using namespace Engine;

namespace {

Decimal D(std::string_view text) { return Decimal::Parse(text); }

// This is 2^96 - 1, the largest magnitude that three 32-bit words can hold. It is odd, which
// decides how ties just above it round.
const std::string Max = "79228162514264337593543950335";
const std::string Min = "-" + Max;

// The pointers are borrowed: they refer to literals or to Max and Min, which outlive every table.
struct Binary {
    const char* a;
    const char* b;
    const char* expected; // nullptr: the operation throws
};

} // namespace

TEST(Decimal, AdditionAndSubtractionKeepTheLargerScaleAndRoundWhenTooLong) {
    // 10 plus 1e-28 would need 30 digits at scale 28, so the sum drops to scale 27 and the tiny
    // part is rounded away. Max + 0.4 rounds back to Max, but Max + 0.5 is a tie that goes to the
    // even neighbour 2^96, which no longer fits, so it throws.
    for (const Binary& c : {Binary{"1.50", "1", "2.50"}, Binary{"0.1", "0.2", "0.3"}, Binary{"0.5", "-0.5", "0.0"},
                            Binary{"-1.25", "-1.25", "-2.50"}, Binary{"0.0000000000000000000000000001", "1", "1.0000000000000000000000000001"},
                            Binary{"10", "0.0000000000000000000000000001", "10.000000000000000000000000000"},
                            Binary{Max.c_str(), "0.4", Max.c_str()}, Binary{Max.c_str(), "0.5", nullptr},
                            Binary{Max.c_str(), "1", nullptr}, Binary{Min.c_str(), "-1", nullptr}}) {
        if (c.expected) {
            EXPECT_EQ((D(c.a) + D(c.b)).ToString(), c.expected) << c.a << " + " << c.b;
            // Subtracting the negated operand must give the same digits and scale as adding it.
            EXPECT_EQ((D(c.a) - (-D(c.b))).ToString(), c.expected) << c.a << " - -" << c.b;
        } else {
            EXPECT_THROW(D(c.a) + D(c.b), OverflowError) << c.a << " + " << c.b;
        }
    }
    // A zero result still keeps the larger scale of its operands.
    EXPECT_EQ((D("1") - D("1.00")).ToString(), "0.00");
    EXPECT_EQ((D("3") - D("5.5")).ToString(), "-2.5");
}

TEST(Decimal, MultiplicationAddsScalesAndRoundsHalfToEvenPast28) {
    // Scales add up to at most 28, and further digits are rounded half to even: 5e-28 * 0.1 is
    // half of the last place and goes to 0, while 15e-28 * 0.1 is 1.5 places and goes to 2. The
    // product 3.33...3 * 3 is 29 nines, above Max as an integer, so one decimal is given up and
    // the rest rounds to 10 at scale 27. Max * 1.0 gives up its extra decimal in the same way
    // instead of overflowing.
    for (const Binary& c : {Binary{"1.50", "2", "3.00"}, Binary{"0.1", "0.1", "0.01"}, Binary{"1.1", "-1.1", "-1.21"},
                            Binary{"0.00000000000001", "0.000000000000001", "0.0000000000000000000000000000"},
                            Binary{"0.0000000000000000000000000005", "0.1", "0.0000000000000000000000000000"},
                            Binary{"0.0000000000000000000000000015", "0.1", "0.0000000000000000000000000002"},
                            Binary{"-2", "0", "0"}, Binary{"3.3333333333333333333333333333", "3", "10.000000000000000000000000000"},
                            Binary{Max.c_str(), "2", nullptr}, Binary{Max.c_str(), "1.0", Max.c_str()}}) {
        if (c.expected)
            EXPECT_EQ((D(c.a) * D(c.b)).ToString(), c.expected) << c.a << " * " << c.b;
        else
            EXPECT_THROW(D(c.a) * D(c.b), OverflowError) << c.a << " * " << c.b;
    }
}

TEST(Decimal, DivisionIsExactAtTheNaturalScaleOrRoundedToWhatFits) {
    // The natural scale is the dividend's minus the divisor's, not below zero: 1.00 / 1 stays
    // 1.00, and 10 / 0.25 gives 40. It grows only as far as an exact result needs, as in 1 / 2 =
    // 0.5. Endless quotients fill the available digits, so 10 / 3 gets 28 decimals and 100 / 3
    // only 27.
    for (const Binary& c : {Binary{"1", "3", "0.3333333333333333333333333333"}, Binary{"2", "3", "0.6666666666666666666666666667"},
                            Binary{"10", "3", "3.3333333333333333333333333333"}, Binary{"100", "3", "33.333333333333333333333333333"},
                            Binary{"1", "2", "0.5"}, Binary{"1.00", "1", "1.00"}, Binary{"10", "0.25", "40"},
                            Binary{"100", "0.01", "10000"}, Binary{"7", "-2", "-3.5"}, Binary{"0.00", "5", "0.00"},
                            Binary{"0", "5.00", "0"}, Binary{Max.c_str(), "0.1", nullptr}}) {
        if (c.expected)
            EXPECT_EQ((D(c.a) / D(c.b)).ToString(), c.expected) << c.a << " / " << c.b;
        else
            EXPECT_THROW(D(c.a) / D(c.b), OverflowError) << c.a << " / " << c.b;
    }
    // A zero divisor is recognised whatever its scale.
    EXPECT_THROW(D("1") / D("0.00"), DivideByZeroError);
}

TEST(Decimal, RemainderTakesTheDividendsSign) {
    // The quotient is cut toward zero, so -7 % 3 is -7 - (-2 * 3) = -1. The result takes the
    // larger scale, as in 5.00 % 3 = 2.00, and a zero remainder prints without a minus sign.
    for (const Binary& c : {Binary{"7", "3", "1"}, Binary{"-7", "3", "-1"}, Binary{"7", "-3", "1"}, Binary{"7.5", "2", "1.5"},
                            Binary{"5.00", "3", "2.00"}, Binary{"1", "0.3", "0.1"}, Binary{"-6", "3", "0"}})
        EXPECT_EQ((D(c.a) % D(c.b)).ToString(), c.expected) << c.a << " % " << c.b;
    EXPECT_THROW(D("1") % D("0"), DivideByZeroError);
}

TEST(Decimal, RoundingModes) {
    struct Case {
        const char* value;
        int decimals;
        MidpointRounding mode;
        const char* expected;
    };
    using M = MidpointRounding;
    // ToEven matters only on exact ties: 1.225 goes to 1.22, but 1.2251 is past the middle and
    // goes to 1.23. Asking for more decimals than the value has adds no zeros, so 1.5 at 3
    // decimals stays 1.5.
    for (const Case& c : {Case{"2.5", 0, M::ToEven, "2"}, Case{"3.5", 0, M::ToEven, "4"}, Case{"-2.5", 0, M::ToEven, "-2"},
                          Case{"2.5", 0, M::AwayFromZero, "3"}, Case{"-2.5", 0, M::AwayFromZero, "-3"},
                          Case{"2.4999", 0, M::AwayFromZero, "2"}, Case{"1.2345", 2, M::ToEven, "1.23"},
                          Case{"1.235", 2, M::ToEven, "1.24"}, Case{"1.225", 2, M::ToEven, "1.22"},
                          Case{"1.2251", 2, M::ToEven, "1.23"}, Case{"1.5", 3, M::ToEven, "1.5"},
                          Case{"-0.4", 0, M::ToEven, "0"}, Case{"1.21", 1, M::ToPositiveInfinity, "1.3"},
                          Case{"-1.21", 1, M::ToNegativeInfinity, "-1.3"}, Case{"-1.29", 1, M::ToZero, "-1.2"}})
        EXPECT_EQ(Decimal::Round(D(c.value), c.decimals, c.mode).ToString(), c.expected) << c.value;

    EXPECT_EQ(Decimal::Truncate(D("-1.99")).ToString(), "-1");
    EXPECT_EQ(Decimal::Floor(D("-1.5")).ToString(), "-2");
    EXPECT_EQ(Decimal::Floor(D("1.0")).ToString(), "1");
    EXPECT_EQ(Decimal::Ceiling(D("1.01")).ToString(), "2");
    // Rounding a negative value up to zero must not leave a minus sign in the text.
    EXPECT_EQ(Decimal::Ceiling(D("-0.5")).ToString(), "0");
    // 28 is the largest scale, so a request for 29 decimals is an argument error even though the
    // value 1 would need no rounding.
    EXPECT_THROW(Decimal::Round(D("1"), 29), ArgumentOutOfRangeError);
}

TEST(Decimal, EqualityIgnoresScaleAndTheSignOfZero) {
    EXPECT_EQ(D("1.0"), D("1.00"));
    EXPECT_EQ(D("-0.00"), Decimal(0));
    EXPECT_EQ(-Decimal(), Decimal());
    EXPECT_LT(D("1.5"), D("1.51"));
    EXPECT_LT(D("-2"), D("-1.5"));
    // The operands differ in scale by 28, so the comparison has to cope with values that cannot be
    // brought to one scale within 96 bits.
    EXPECT_GT(D("0.0000000000000000000000000001"), D(Min));
    // Values that compare equal must hash equal, or lookups in unordered containers would miss
    // them.
    EXPECT_EQ(std::hash<Decimal>{}(D("1.0")), std::hash<Decimal>{}(D("1.000")));
    EXPECT_EQ(D("5"), 5);
    Decimal counter = 1;
    ++counter;
    EXPECT_EQ(counter, 2);
}

TEST(Decimal, ConversionsFromAndToBuiltInTypes) {
    struct Case {
        double value;
        const char* expected;
    };
    // Doubles are taken at 15 significant digits, so 123456789.123456789 keeps nine digits before
    // the point and six after. Values below the last decimal place round: 6e-29 goes up to 1e-28
    // and 1e-30 becomes 0.
    for (const Case& c : {Case{0.1, "0.1"}, Case{1.0 / 3, "0.333333333333333"}, Case{-2.5, "-2.5"}, Case{100.0, "100"},
                          Case{1e20, "100000000000000000000"}, Case{1e-30, "0"}, Case{6e-29, "0.0000000000000000000000000001"},
                          Case{123456789.123456789, "123456789.123457"}})
        EXPECT_EQ(Decimal::FromDouble(c.value).ToString(), c.expected) << c.value;
    // 1e29 is finite but lies above Max, about 7.9e28, so it fails like NaN and infinity.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 1e29, -1e29})
        EXPECT_THROW(Decimal::FromDouble(bad), OverflowError) << bad;
    EXPECT_EQ(Decimal::FromFloat(0.1f).ToString(), "0.1");
    // Floats keep seven significant digits, which also hides the binary error of 0.1f.
    EXPECT_EQ(Decimal::FromFloat(1.0f / 3).ToString(), "0.3333333");

    // The fraction is dropped before the range check, so 2147483647.9 still fits in an int.
    EXPECT_EQ(D("2147483647.9").ToInt32(), 2147483647);
    EXPECT_EQ(D("-2147483648.5").ToInt32(), -2147483648);
    EXPECT_THROW(D("2147483648").ToInt32(), OverflowError);
    // The magnitude of this value is 2^63, one more than the largest int64, so the sign needs care
    // in both directions.
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).ToInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Decimal(std::numeric_limits<std::uint64_t>::max()).ToString(), "18446744073709551615");
    EXPECT_THROW(Decimal::MaxValue().ToInt64(), OverflowError);
    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("0.3333333333333333333333333333").ToDouble(), 1.0 / 3);
    EXPECT_EQ(D("0.1").ToFloat(), 0.1f);
}

TEST(Decimal, TextRoundTripsAndBadTextIsReported) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Decimals past the 28th are rounded half to even while parsing: a 29th digit of 5 after a 0
    // is dropped, but after a 1 it gives 2. Surrounding spaces, a plus sign and a missing digit
    // run on one side of the point are accepted.
    for (const Case& c : {Case{"1.50", "1.50"}, Case{" -0.0050 ", "-0.0050"}, Case{"+.5", "0.5"}, Case{"5.", "5"},
                          Case{"-0", "0"}, Case{"007", "7"}, Case{Max.c_str(), Max.c_str()},
                          Case{"0.12345678901234567890123456789", "0.1234567890123456789012345679"},
                          Case{"1.00000000000000000000000000005", "1.0000000000000000000000000000"},
                          Case{"1.00000000000000000000000000015", "1.0000000000000000000000000002"},
                          Case{"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
                               "0.0000000000000000000000000000"}})
        EXPECT_EQ(D(c.text).ToString(), c.expected) << c.text;
    for (const char* bad : {"", " ", ".", "-", "1e5", "1,000", "--1", "1.2.3", "0x10", "1 2", "\xff"}) {
        EXPECT_THROW(D(bad), FormatError) << bad;
        EXPECT_FALSE(Decimal::TryParse(bad).has_value()) << bad;
    }
    // This is 2^96: well-formed text that is one too large, so the error is overflow and not
    // format. TryParse folds both failures into an empty result.
    EXPECT_THROW(D("79228162514264337593543950336"), OverflowError);
    EXPECT_THROW(D(("1" + std::string(100, '0')).c_str()), OverflowError);
    EXPECT_FALSE(Decimal::TryParse("79228162514264337593543950336").has_value());
}

TEST(Decimal, SixteenByteLayoutRoundTripsAndIsValidated) {
    const Decimal value = D("-1.50");
    const auto bits = value.GetBits();
    EXPECT_EQ(bits[0], 150);
    EXPECT_EQ(bits[1], 0);
    EXPECT_EQ(bits[2], 0);
    // The flags word holds the sign in bit 31 and the scale from bit 16 up, so -1.50 gives
    // 0x80000000 plus 2 << 16. The cast avoids comparing a negative int.
    EXPECT_EQ(static_cast<std::uint32_t>(bits[3]), 0x80020000u);
    EXPECT_EQ(Decimal::MaxValue().GetBits(), (std::array<std::int32_t, 4>{-1, -1, -1, 0}));

    for (const char* text : {"0", "-1.50", "0.0000000000000000000000000001", "123456789012345.678901234567", Max.c_str()}) {
        const Decimal d = D(text);
        const Decimal fromBits = Decimal::FromBits(d.GetBits());
        const Decimal fromBytes = Decimal::FromBytes(d.ToBytes());
        EXPECT_EQ(fromBits.ToString(), d.ToString());
        // Comparing the raw words is stricter than operator==, since a lost scale would show here.
        EXPECT_EQ(fromBytes.GetBits(), d.GetBits());
    }
    const auto bytes = D("1.5").ToBytes();
    EXPECT_EQ(bytes[0], 15);
    EXPECT_EQ(bytes[14], 1); // scale byte of the little-endian flags word

    // Scale 29 is out of range, and the next two rows set flag bits that belong to neither the
    // sign nor the scale.
    EXPECT_THROW(Decimal::FromBits({1, 0, 0, 29 << 16}), ArgumentError);
    EXPECT_THROW(Decimal::FromBits({1, 0, 0, 1}), ArgumentError);
    EXPECT_THROW(Decimal::FromBits({1, 0, 0, 0x40000000}), ArgumentError);
    EXPECT_THROW(Decimal::FromBytes(std::array<std::uint8_t, 15>{}), ArgumentError);
    EXPECT_THROW(Decimal(1, 0, 0, false, 29), ArgumentOutOfRangeError);
    // The constructor takes the low, middle and high words, then the sign and the scale: 150 at
    // scale 2, negated, is -1.50.
    EXPECT_EQ(Decimal(150, 0, 0, true, 2).ToString(), "-1.50");
}
