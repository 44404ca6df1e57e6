#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Core/Decimal.h"

// Numbers as text with a format text, the way ToStringAsProperty's format forms
// show them.
//
// Standard formats are a letter with an optional precision of 0 to 99 digits:
//   C currency, D integer digits (integers only), E exponential (E+000), F fixed,
//   G general (no precision: the shortest text that reads back, as ::Engine::Text),
//   N grouped number, P percent ("n %"), R round trip (floating point only),
//   X hexadecimal (integers only; negative values in two's complement).
// Any other text is a custom format: '0' and '#' digit places, '.' the decimal
// point, ',' grouping (between digit places) or scaling by 1000 (before the point or
// the end), '%' and '‰' multiply by 100 and 1000, "E+0", "E-0", "E0" (or 'e', with
// one or more zeros: the least exponent digits) an exponent form that shows the
// places' digits with an exponent ('+' shows the sign of positive exponents too),
// ';' separates the sections for positive, negative and zero values, '\' escapes a
// character, quotes enclose literal text; every other character is copied. Integer
// digits beyond the places go in front of the first place (or of the point).
// The section is chosen by the value as shown: one that rounds to zero takes the
// zero section, else the first, without a sign.
// Rounding is half away from zero: standard formats round the exact binary value
// (1.005 with F2 is "1.00"); custom formats round the shortest text that reads back
// to the same double or float (1.005 with "0.00" is "1.01"). A standard letter that
// the type does not take, or a precision past 99, raises FormatError. An empty format
// is the general format.
namespace BehaviorTree {

// The culture rules of a number's text. The default is the invariant culture, the
// only culture this system formats in unless a caller supplies another.
struct FormatProvider {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string percentSymbol = "%";
    std::string perMilleSymbol = "\xE2\x80\xB0";
    std::string currencySymbol = "\xC2\xA4";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";

    static const std::shared_ptr<const FormatProvider>& Invariant();
};

using FormatProviderPtr = std::shared_ptr<const FormatProvider>;

namespace NumberFormat {

// `bits` is the width of the integer type, for X of negative values.
std::string Format(std::int64_t value, int bits, std::string_view format, const FormatProvider& provider);
std::string Format(std::uint64_t value, std::string_view format, const FormatProvider& provider);
std::string Format(double value, std::string_view format, const FormatProvider& provider);
std::string Format(float value, std::string_view format, const FormatProvider& provider);
std::string Format(const ::Engine::Decimal& value, std::string_view format, const FormatProvider& provider);

} // namespace NumberFormat

} // namespace BehaviorTree
