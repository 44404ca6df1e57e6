/*
 * Turns integers, doubles, floats and decimals into text by a format text and a provider's
 * symbols. Each Format overload lets ParseStandard choose between a letter form and a custom
 * format. Both paths work on Number, a sign with decimal digits and an exponent: the From
 * functions build it, Round cuts it, and FormatStandard or Custom writes it out. Forms that need
 * no rounding, such as D, X and G without a precision, skip Number. Scaling has to come before
 * Round, and Round before the writers, because the writers copy digits and never round.
 */
#include "packages/behaviortree/Extensions/Linq/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Text.h"

namespace BehaviorTree {

// The function-local static is built once, on the first call, and every caller gets a reference to
// the same pointer. WithProvider relies on that single address to recognise the invariant
// provider.
const std::shared_ptr<const FormatProvider>& FormatProvider::Invariant() {
    static const std::shared_ptr<const FormatProvider> invariant = std::make_shared<const FormatProvider>();
    return invariant;
}

namespace NumberFormat {
namespace {

// Being noreturn, it can end a switch case or a value-returning function without a return after
// it.
[[noreturn]] void ThrowBadFormat(std::string_view format) {
    std::string message = "The format text '";
    message.append(format).append("' is not a number format that this type takes.");
    throw ::Engine::FormatError(message);
}

// Round is the one place that reads the kind, and it treats Integer and Decimal alike.
enum class Kind { Integer, Floating, Decimal };

// value = 0.d1 d2 d3 ... x 10^exponent; digits has no leading or trailing zeros
// and is empty for zero.
struct Number {
    bool negative = false;
    std::string digits;
    int exponent = 0;
    Kind kind = Kind::Integer;
};

// Restores the rule that digits neither starts nor ends with '0'. Dropping a leading zero moves
// the point, so the exponent falls with it; dropping a trailing zero changes nothing else. "0.05"
// arrives as digits "005" with exponent 1 and leaves as "5" with exponent -1.
void Normalize(Number& n) {
    std::size_t lead = 0;
    while (lead < n.digits.size() && n.digits[lead] == '0') ++lead;
    n.digits.erase(0, lead);
    n.exponent -= static_cast<int>(lead);
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    // Zero has one form, no digits and exponent 0, so later code can test for it with
    // digits.empty().
    if (n.digits.empty()) n.exponent = 0;
}

// From "123.450" (no sign).
Number FromPlainText(std::string_view text, bool negative, Kind kind) {
    Number n;
    n.negative = negative;
    n.kind = kind;
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    // The digits on both sides of the point are joined, and the exponent records where the point
    // was: "123.450" becomes "123450" with exponent 3, then "12345". Without a point, substr(0,
    // npos) takes the whole text. Nothing here parses an exponent or a sign.
    n.digits.assign(whole);
    if (dot != std::string_view::npos) n.digits.append(text.substr(dot + 1));
    n.exponent = static_cast<int>(whole.size());
    Normalize(n);
    return n;
}

// From "1.2345e+67" (no sign).
Number FromScientificText(std::string_view text, bool negative) {
    const std::size_t e = text.find('e');
    Number n = FromPlainText(text.substr(0, e), negative, Kind::Floating);
    // The mantissa "1.2345" already gives exponent 1, so e+67 makes it 68. Zero is left out
    // because its exponent has to stay 0.
    if (!n.digits.empty()) n.exponent += std::stoi(std::string(text.substr(e + 1)));
    return n;
}

// The exact value, correctly rounded 30 digits past what the format shows, so that
// rounding half away from zero at the shown digit decides as on the exact value.
Number FromDouble(double value, std::optional<int> decimals, int significant) {
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    // In fixed form a double has at most 309 digits before the point, so 400 plus the requested
    // digits and 40 more holds the number, its 30 guard digits and the point. The scientific form
    // is shorter.
    std::vector<char> buffer(static_cast<std::size_t>(400 + (decimals ? *decimals : significant) + 40));
    if (decimals) {
        const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, *decimals + 30);
        return FromPlainText(std::string_view(buffer.data(), static_cast<std::size_t>(r.ptr - buffer.data())), negative, Kind::Floating);
    }
    // Here `significant` counts from the first nonzero digit, so a tiny value gets as many useful
    // digits as a large one.
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific, significant + 30);
    return FromScientificText(std::string_view(buffer.data(), static_cast<std::size_t>(r.ptr - buffer.data())), negative);
}

Number FromInteger(bool negative, std::uint64_t magnitude) {
    return FromPlainText(::Engine::Strings::ToString(magnitude), negative, Kind::Integer);
}

Number FromDecimal(const ::Engine::Decimal& value) {
    // The sign is cut off first because FromPlainText takes every character except the point as a
    // digit.
    std::string text = value.ToString();
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    return FromPlainText(text, negative, Kind::Decimal);
}

// Keeps `keep` significant digits, rounding half away from zero. A zero result of an
// integer or decimal loses its sign; a floating-point one keeps it (-0.00).
void Round(Number& n, int keep) {
    // A negative `keep` means the first digit lies at least two places below the last shown one,
    // so it cannot round up. 0.0001 with two decimals has exponent -3, so keep is -1 and the
    // result is zero.
    if (keep < 0) {
        n.digits.clear();
    } else if (n.digits.size() > static_cast<std::size_t>(keep)) {
        // The first dropped digit decides alone, since '5' or more goes away from zero. It has to
        // be read before resize removes it. With keep 0, 0.6 has the digit '6', rounds up and
        // becomes "1" with exponent 1.
        const bool up = n.digits[static_cast<std::size_t>(keep)] >= '5';
        n.digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && n.digits[static_cast<std::size_t>(i)] == '9') n.digits[static_cast<std::size_t>(i--)] = '0';
            // The carry ran past the first digit, so the number gains a place. 0.996 kept to two
            // digits goes from "99" to "00" to "100", the exponent rises from 0 to 1, and
            // stripping zeros leaves "1", which is 1.00.
            if (i < 0) {
                n.digits.insert(n.digits.begin(), '1');
                ++n.exponent;
            } else {
                ++n.digits[static_cast<std::size_t>(i)];
            }
        }
    }
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    // Rounding can remove every digit, so the zero form is restored here as in Normalize.
    if (n.digits.empty()) {
        n.exponent = 0;
        if (n.kind != Kind::Floating) n.negative = false;
    }
}

// The digits before the point, filled with the zeros that Normalize removed: "12" with exponent 4
// gives "1200". A value below 1 gives "0"; Custom avoids that zero by checking the exponent
// itself.
std::string IntegerDigits(const Number& n) {
    if (n.exponent <= 0) return "0";
    std::string digits = n.digits.substr(0, std::min(n.digits.size(), static_cast<std::size_t>(n.exponent)));
    digits.append(static_cast<std::size_t>(n.exponent) - digits.size(), '0');
    return digits;
}

// Exactly `count` digits after the point.
std::string FractionDigits(const Number& n, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) {
        // Index of the digit in this fraction place. It is negative for zeros between the point
        // and the first digit and past the end for trailing zeros; both give '0'. For 0.05 (digits
        // "5", exponent -1) and count 3 the result is "050".
        const int at = n.exponent + i;
        digits.push_back(at >= 0 && static_cast<std::size_t>(at) < n.digits.size() ? n.digits[static_cast<std::size_t>(at)] : '0');
    }
    return digits;
}

std::string Grouped(const std::string& digits, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        out.push_back(digits[i]);
        // Groups are counted from the right, so a separator follows a digit when a nonzero
        // multiple of three digits remains: "1234567" becomes "1,234,567".
        const std::size_t left = digits.size() - i - 1;
        if (left > 0 && left % 3 == 0) out += separator;
    }
    return out;
}

// The magnitude with `decimals` fraction digits (already rounded).
std::string Fixed(const Number& n, int decimals, bool group, const FormatProvider& provider) {
    std::string text = IntegerDigits(n);
    if (group) text = Grouped(text, provider.groupSeparator);
    if (decimals > 0) text += provider.decimalSeparator + FractionDigits(n, decimals);
    return text;
}

// Writes the letter, the sign and at least `minDigits` digits: 4 with 'E', 2 and a plus sign gives
// "E+04". The signs are literal characters and do not come from the provider.
std::string ExponentText(int exponent, char letter, std::size_t minDigits, bool plusSign) {
    // The widening to long long keeps the negation defined even for the smallest int.
    std::string digits = std::to_string(exponent < 0 ? -static_cast<long long>(exponent) : exponent);
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    std::string text(1, letter);
    if (exponent < 0) {
        text += '-';
    } else if (plusSign) {
        text += '+';
    }
    return text + digits;
}

// G with `precision` significant digits (the number already rounded to them).
std::string General(const Number& n, int precision, char exponentLetter, const FormatProvider& provider) {
    if (n.digits.empty()) return "0";
    // This exponent is one more than the scientific one, so the test switches form when the
    // integer part needs more than `precision` digits or the value is below 0.0001. 12345 at
    // precision 3 arrives as "123" with exponent 5 and shows "1.23E+04"; 0.0001 has exponent -3
    // and stays fixed.
    if (n.exponent > precision || n.exponent < -3) {
        std::string text(1, n.digits[0]);
        if (n.digits.size() > 1) text += provider.decimalSeparator + n.digits.substr(1);
        return text + ExponentText(n.exponent - 1, exponentLetter, 2, true);
    }
    std::string text = IntegerDigits(n);
    // Digits left for the fraction. With a negative exponent this also counts the zeros after the
    // point: "5" with exponent -1 needs 2 places, giving 0.05.
    const int fraction = static_cast<int>(n.digits.size()) - n.exponent;
    if (fraction > 0) text += provider.decimalSeparator + FractionDigits(n, fraction);
    return text;
}

std::string Exponential(const Number& n, int precision, char exponentLetter, const FormatProvider& provider) {
    std::string text(1, n.digits.empty() ? '0' : n.digits[0]);
    if (precision > 0) {
        std::string rest = n.digits.size() > 1 ? n.digits.substr(1) : std::string();
        // The caller has rounded to precision + 1 digits, so this pads with zeros and never cuts a
        // digit.
        rest.resize(static_cast<std::size_t>(precision), '0');
        text += provider.decimalSeparator + rest;
    }
    return text + ExponentText(n.digits.empty() ? 0 : n.exponent - 1, exponentLetter, 3, true);
}

// Puts the sign before finished text. The writers above ignore n.negative, so each caller has to
// add the sign once.
std::string Signed(const Number& n, std::string text, const FormatProvider& provider) {
    return n.negative ? provider.negativeSign + text : text;
}

// The invariant shortest text with the provider's sign and separator.
std::string WithProvider(std::string text, const FormatProvider& provider) {
    // Compares addresses, not symbols. Another provider with equal symbols takes the loop below
    // and gets the same text.
    if (&provider == FormatProvider::Invariant().get()) return text;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Just a leading '-' is the number's sign. One further on belongs to an exponent, as in
        // "1E-05", and is copied unchanged.
        if (text[i] == '-' && i == 0) {
            out += provider.negativeSign;
        } else if (text[i] == '.') {
            out += provider.decimalSeparator;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// A precision of -1 differs from 0: "F" falls back to two decimals, while "F0" shows none.
struct Standard {
    char letter;      // upper case
    bool lower;       // the letter was given in lower case
    int precision;    // -1: none
};

// nullopt: a custom format.
std::optional<Standard> ParseStandard(std::string_view format) {
    // The empty format becomes G without a precision, so it takes the same path as "G" in every
    // overload.
    if (format.empty()) return Standard{'G', false, -1};
    const char first = format[0];
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return std::nullopt;
    const std::string_view rest = format.substr(1);
    // A letter counts as standard when nothing but digits follows it. "E0" is therefore standard
    // with precision 0, while "E+0" goes to the custom path.
    if (!std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int precision = -1;
    if (!rest.empty()) {
        // The limit is on the number of characters, so "F07" means 7 and "F007" raises. It also
        // keeps std::stoi within range. Letters that no type takes pass here and are rejected
        // later.
        if (rest.size() > 2) ThrowBadFormat(format);
        precision = std::stoi(std::string(rest));
    }
    const bool lower = first >= 'a';
    return Standard{static_cast<char>(lower ? first - 'a' + 'A' : first), lower, precision};
}

// The number formats shared by every type: C, E, F, G (with a precision), N, P.
// `source` gives the number with enough digits for `decimals` fraction digits, or
// (decimals < 0) for `significant` digits.
template <typename Source>
std::string FormatStandard(const Standard& s, std::string_view format, Source source, const FormatProvider& provider) {
    // Shared by F, N, P and C. `shift` is the power of ten the value is multiplied by, so the
    // source has to supply that many more decimals. For 0.12345 with P1 the exponent goes from 0
    // to 2, Round keeps 2 + 1 digits, "123", and the text is "12.3 %".
    const auto fixedForm = [&](int defaultDecimals, int shift) {
        const int decimals = s.precision < 0 ? defaultDecimals : s.precision;
        Number n = source(decimals + shift, -1);
        n.exponent += n.digits.empty() ? 0 : shift;
        Round(n, n.exponent + decimals);
        return std::make_pair(n, decimals);
    };
    switch (s.letter) {
    case 'F': {
        auto [n, decimals] = fixedForm(2, 0);
        return Signed(n, Fixed(n, decimals, false, provider), provider);
    }
    case 'N': {
        auto [n, decimals] = fixedForm(2, 0);
        return Signed(n, Fixed(n, decimals, true, provider), provider);
    }
    case 'P': {
        auto [n, decimals] = fixedForm(2, 2);
        return Signed(n, Fixed(n, decimals, true, provider) + " " + provider.percentSymbol, provider);
    }
    case 'C': {
        auto [n, decimals] = fixedForm(2, 0);
        const std::string text = provider.currencySymbol + Fixed(n, decimals, true, provider);
        // A negative amount is marked by parentheses around symbol and number, so negativeSign is
        // not used here.
        return n.negative ? "(" + text + ")" : text;
    }
    case 'E': {
        const int precision = s.precision < 0 ? 6 : s.precision;
        // One more digit than the precision, for the digit before the point: 1234.5 with E2 keeps
        // "123" and shows "1.23E+003".
        Number n = source(-1, precision + 1);
        Round(n, precision + 1);
        return Signed(n, Exponential(n, precision, s.lower ? 'e' : 'E', provider), provider);
    }
    case 'G': {
        // The precision is at least 1 here, because every Format overload handles G with none or 0
        // before calling this.
        Number n = source(-1, s.precision);
        Round(n, s.precision);
        return Signed(n, General(n, s.precision, s.lower ? 'e' : 'E', provider), provider);
    }
    default:
        ThrowBadFormat(format);
    }
}

// ---- custom formats ----

// Splits at ';' outside quotes and escapes; at most three sections.
std::vector<std::string_view> Sections(std::string_view format) {
    // The views point into `format`, which has to outlive them. There is always at least one
    // section, possibly empty.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            // Skips the escaped character. Inside quotes a backslash is ordinary text; Scan and
            // Custom follow the same rule, and the three have to agree or places would be counted
            // that are not written.
            ++i;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';' && sections.size() < 2) {
            // After two splits a further ';' stays in the third section, where Custom copies it as
            // literal text.
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// What Scan learns about a section before anything is written. Rounding and digit alignment need
// the totals, so a single pass could not place the first digit.
struct Layout {
    int integerPlaces = 0;
    int firstIntegerZero = -1; // index among the integer places
    int fractionPlaces = 0;
    int lastFractionZero = 0;  // 1 + index of the last '0' after the point
    bool grouping = false;
    int scaling = 0;
    int shift = 0;             // powers of ten from % and ‰
    bool scientific = false;   // an exponent form ("E+00", "e-0", "E0") follows the places
};

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// The length of the exponent form at `at` ('E' or 'e', an optional sign, one or more
// '0'), or 0 when there is none (a plain 'E' is literal text).
std::size_t ExponentForm(std::string_view section, std::size_t at) {
    // Scan and Custom both skip the length returned here, so its zeros are neither counted nor
    // filled as places. "E+00" gives 4, and "E+" without a zero gives 0.
    if (section[at] != 'E' && section[at] != 'e') return 0;
    std::size_t end = at + 1;
    if (end < section.size() && (section[end] == '+' || section[end] == '-')) ++end;
    if (end >= section.size() || section[end] != '0') return 0;
    while (end < section.size() && section[end] == '0') ++end;
    return end - at;
}

// Makes the first pass over a section; Custom walks it again with the same quote, escape and
// per-mille handling. In "#,##0,," the first comma turns on grouping, the last two give scaling 2,
// and there are four integer places.
Layout Scan(std::string_view section) {
    Layout layout;
    bool afterPoint = false;
    int pendingCommas = 0;
    bool placeSeen = false;
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (section.substr(i, kPerMille.size()) == kPerMille) {
            layout.shift += 3;
            // The symbol takes several bytes in UTF-8; the loop's own ++i covers the last one.
            i += kPerMille.size() - 1;
            continue;
        }
        if (const std::size_t length = ExponentForm(section, i)) {
            layout.scientific = true; // its zeros are exponent digits, not places
            i += length - 1;
            continue;
        }
        switch (c) {
        case '0':
        case '#':
            if (afterPoint) {
                ++layout.fractionPlaces;
                if (c == '0') layout.lastFractionZero = layout.fractionPlaces;
            } else {
                // A comma means grouping once a place follows it. Commas before the first place
                // are dropped by the reset below.
                if (pendingCommas > 0 && placeSeen) layout.grouping = true;
                pendingCommas = 0;
                if (c == '0' && layout.firstIntegerZero < 0) layout.firstIntegerZero = layout.integerPlaces;
                ++layout.integerPlaces;
                placeSeen = true;
            }
            break;
        case ',':
            if (!afterPoint) ++pendingCommas;
            break;
        case '.':
            if (!afterPoint) {
                // Commas still pending at the point had no place after them, so each one divides
                // by 1000. Later points are ignored.
                layout.scaling += placeSeen ? pendingCommas : 0;
                pendingCommas = 0;
                afterPoint = true;
            }
            break;
        case '%':
            layout.shift += 2;
            break;
        default:
            break;
        }
    }
    // Without a point, the end of the section closes the integer part and its pending commas
    // scale.
    if (!afterPoint && placeSeen) layout.scaling += pendingCommas;
    return layout;
}

// The number scaled and rounded as the section shows it: to the fraction places, or
// with an exponent form to as many significant digits as the section has places.
Number Rounded(Number n, const Layout& layout) {
    // Moving the exponent multiplies or divides without touching the digits. 0.256 with "0%"
    // becomes "256" with exponent 2 and rounds to 26; 1234567 with "0,," drops from exponent 7 to
    // 1 and shows 1.
    if (!n.digits.empty()) n.exponent += layout.shift - 3 * layout.scaling;
    Round(n, layout.scientific ? layout.integerPlaces + layout.fractionPlaces : n.exponent + layout.fractionPlaces);
    return n;
}

// The section is chosen by the value as shown: a value that rounds to zero takes the
// zero section (or the first), and shows no sign when the format has sections for
// signs; with one section a floating-point zero keeps its sign ("-0"), as F does.
std::string Custom(const Number& value, std::string_view format, const FormatProvider& provider) {
    const std::vector<std::string_view> sections = Sections(format);
    // An empty section counts as absent: -5 with "0;;zero" uses the first section and shows "-5".
    const auto present = [&](std::size_t index) { return index < sections.size() && !sections[index].empty(); };
    const std::size_t zeroSection = present(2) ? 2 : 0;
    std::size_t chosen = value.digits.empty() ? zeroSection : (value.negative && present(1) ? 1 : 0);
    Layout layout = Scan(sections[chosen]);
    Number n = Rounded(value, layout);
    // Rounding may have turned a nonzero value into zero. -0.001 with "0.00;(0.00);zero" first
    // takes the second section, loses its digits and moves to the third. The number is already
    // zero, so the new layout needs no second rounding.
    if (n.digits.empty() && chosen != zeroSection) {
        chosen = zeroSection;
        layout = Scan(sections[chosen]);
    }
    const std::string_view section = sections[chosen];
    // The second section gets no automatic sign, as its own text has to mark negative values.
    const bool showSign = n.negative && chosen == 0 && (!n.digits.empty() || sections.size() == 1);

    int exponent = 0;
    if (layout.scientific && !n.digits.empty()) {
        // The point moves behind the integer places and the exponent makes up the difference.
        // 12345 with "0.00E+00" rounds to "123" with exponent 5, so the exponent shown is 5 - 1 =
        // 4 and the text "1.23E+04".
        exponent = n.exponent - layout.integerPlaces;
        n.exponent = layout.integerPlaces; // the places take the leading digits
    }
    // Below 1 the integer part stays empty instead of "0", so 0.5 with "#.##" shows ".5".
    std::string integer = n.exponent > 0 ? IntegerDigits(n) : std::string();
    // Every place from the first '0' to the point has to show a digit, even a '#': "0###" requires
    // four, so 5 shows "0005".
    int minInteger = layout.firstIntegerZero < 0 ? 0 : layout.integerPlaces - layout.firstIntegerZero;
    // Matters for zero, whose integer part is empty: "#E+0" then shows "0E+0".
    if (layout.scientific && layout.integerPlaces > 0) minInteger = std::max(minInteger, 1);
    if (static_cast<int>(integer.size()) < minInteger) integer.insert(0, static_cast<std::size_t>(minInteger) - integer.size(), '0');
    // Trailing zeros are removed down to the last '0' place, so 1.5 with "0.0##" keeps one digit.
    std::string fraction = FractionDigits(n, layout.fractionPlaces);
    while (static_cast<int>(fraction.size()) > layout.lastFractionZero && fraction.back() == '0') fraction.pop_back();

    std::string out;
    const int total = static_cast<int>(integer.size());
    const auto emitDigit = [&](int at) {
        out.push_back(integer[static_cast<std::size_t>(at)]);
        // Groups are counted over all integer digits, including those beyond the places, so
        // separators stay right when the number is longer than the format.
        const int left = total - at - 1;
        if (layout.grouping && left > 0 && left % 3 == 0) out += provider.groupSeparator;
    };
    // Digits beyond the integer places go before the first place, or before the point
    // when the section has no integer place.
    bool leadingDone = false;
    // Runs at the first integer place or at the point, whichever comes first; the flag stops a
    // second run. 12345 with "##-##" writes the extra '1' before the first place, giving "123-45".
    const auto emitLeading = [&] {
        if (leadingDone) return;
        leadingDone = true;
        for (int at = 0; at < total - layout.integerPlaces; ++at) emitDigit(at);
    };
    int integerPlace = 0;
    int fractionPlace = 0;
    bool afterPoint = false;
    bool exponentDone = false;
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else {
                out.push_back(c);
            }
            continue;
        }
        if (c == '\\') {
            // A backslash at the very end of the section has nothing to escape and writes nothing.
            if (i + 1 < section.size()) out.push_back(section[++i]);
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (section.substr(i, kPerMille.size()) == kPerMille) {
            out += provider.perMilleSymbol;
            i += kPerMille.size() - 1;
            continue;
        }
        if (const std::size_t length = ExponentForm(section, i)) {
            const std::string_view form = section.substr(i, length);
            if (exponentDone) {
                out.append(form); // only the first exponent form shows the exponent
            } else {
                exponentDone = true;
                // The zeros set the least number of exponent digits. form[1] always exists, since
                // a form has at least its letter and one zero.
                const auto zeros = static_cast<std::size_t>(std::count(form.begin(), form.end(), '0'));
                out += ExponentText(exponent, form[0], zeros, form[1] == '+');
            }
            i += length - 1;
            continue;
        }
        switch (c) {
        case '0':
        case '#':
            if (afterPoint) {
                // Places whose zeros were stripped write nothing.
                if (fractionPlace < static_cast<int>(fraction.size())) out.push_back(fraction[static_cast<std::size_t>(fractionPlace)]);
                ++fractionPlace;
            } else {
                emitLeading();
                // Digits are aligned to the right end of the places. With fewer digits than places
                // the first indexes are negative and write nothing: 7 with "##00" has "07" for
                // four places and starts at -2.
                const int aligned = total - layout.integerPlaces + integerPlace;
                if (aligned >= 0) emitDigit(aligned);
                ++integerPlace;
            }
            break;
        case ',':
            break;
        case '.':
            if (!afterPoint) {
                emitLeading();
                afterPoint = true;
                // The separator is left out when no fraction digit remains, so 2 with "0.##" shows
                // "2".
                if (!fraction.empty()) out += provider.decimalSeparator;
            }
            break;
        case '%':
            out += provider.percentSymbol;
            break;
        default:
            out.push_back(c);
            break;
        }
    }
    // The sign goes before literal text as well: -5 with "(0)" shows "-(5)".
    if (showSign) out = provider.negativeSign + out;
    return out;
}

// The shortest digits that read back to the same double (or float), so that a custom
// format rounds what the number says (1.005 shows as 1.01 with "0.00").
Number FromShortest(double value, bool single) {
    std::array<char, 64> buffer{};
    // The cast back to float makes the shortest digits those of the float, so 0.1f gives 1e-01 and
    // not the longer digits of its double value.
    const auto r = single ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(static_cast<float>(value)), std::chars_format::scientific)
                          : std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::scientific);
    return FromScientificText(std::string_view(buffer.data(), static_cast<std::size_t>(r.ptr - buffer.data())), std::signbit(value));
}

} // namespace

std::string Format(std::int64_t value, int bits, std::string_view format, const FormatProvider& provider) {
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude does not
    // fit a signed value.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const auto standard = ParseStandard(format);
    if (!standard) return Custom(FromInteger(negative, magnitude), format, provider);
    const Standard& s = *standard;
    switch (s.letter) {
    case 'D':
    case 'G': {
        // G with a precision may need rounding or an exponent, so it goes on to FormatStandard.
        if (s.letter == 'G' && s.precision > 0) break;
        std::string digits = ::Engine::Strings::ToString(magnitude);
        // The sign is not counted: -5 with D3 gives "-005". The size is cast to int because the
        // precision can be -1, which an unsigned comparison would turn into a huge number.
        if (s.letter == 'D' && static_cast<int>(digits.size()) < s.precision) digits.insert(0, static_cast<std::size_t>(s.precision) - digits.size(), '0');
        return negative ? provider.negativeSign + digits : digits;
    }
    case 'X': {
        std::uint64_t bitsValue = static_cast<std::uint64_t>(value);
        // Drops the sign extension above the type's own width: -1 with 8 bits gives "FF". A width
        // of 64 skips the mask, since shifting by 64 is undefined.
        if (bits < 64) bitsValue &= (std::uint64_t{1} << bits) - 1;
        std::array<char, 16> buffer{};
        const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bitsValue, 16);
        std::string digits(buffer.data(), r.ptr);
        // std::to_chars writes hexadecimal letters in lower case, so the upper-case form needs
        // this step.
        if (!s.lower) std::transform(digits.begin(), digits.end(), digits.begin(), [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
        if (static_cast<int>(digits.size()) < s.precision) digits.insert(0, static_cast<std::size_t>(s.precision) - digits.size(), '0');
        return digits;
    }
    case 'R':
        ThrowBadFormat(format);
    default:
        break;
    }
    // An integer's digits are exact and complete, so the source ignores the requested counts and
    // Round does the cutting.
    return FormatStandard(s, format, [&](int, int) { return FromInteger(negative, magnitude); }, provider);
}

std::string Format(std::uint64_t value, std::string_view format, const FormatProvider& provider) {
    const auto standard = ParseStandard(format);
    // The cast keeps the bit pattern and width 64 leaves it unmasked, so large values show their
    // full hexadecimal digits.
    if (standard && standard->letter == 'X') return Format(static_cast<std::int64_t>(value), 64, format, provider);
    if (!standard) return Custom(FromInteger(false, value), format, provider);
    if (standard->letter == 'D' || (standard->letter == 'G' && standard->precision <= 0)) {
        std::string digits = ::Engine::Strings::ToString(value);
        if (standard->letter == 'D' && static_cast<int>(digits.size()) < standard->precision)
            digits.insert(0, static_cast<std::size_t>(standard->precision) - digits.size(), '0');
        return digits;
    }
    if (standard->letter == 'R') ThrowBadFormat(format);
    return FormatStandard(*standard, format, [&](int, int) { return FromInteger(false, value); }, provider);
}

namespace {

std::string FormatFloating(double value, bool single, std::string_view format, const FormatProvider& provider) {
    // NaN and infinities return before the format is parsed, so with them no format text raises an
    // error. The digit conversions below need a finite value.
    if (std::isnan(value)) return provider.nanSymbol;
    if (std::isinf(value)) return value > 0 ? provider.positiveInfinitySymbol : provider.negativeInfinitySymbol;
    const auto standard = ParseStandard(format);
    // Standard formats take their digits from the exact binary value, while the custom path below
    // starts from the shortest text. Swapping the two would change results such as 1.005 at two
    // decimals.
    const auto source = [value](int decimals, int significant) {
        return decimals >= 0 ? FromDouble(value, decimals, 0) : FromDouble(value, std::nullopt, std::max(significant, 1));
    };
    if (!standard) return Custom(FromShortest(value, single), format, provider);
    const Standard& s = *standard;
    if (s.letter == 'D' || s.letter == 'X') ThrowBadFormat(format);
    if (s.letter == 'R' || (s.letter == 'G' && s.precision <= 0)) {
        std::string text = single ? ::Engine::Strings::ToString(static_cast<float>(value)) : ::Engine::Strings::ToString(value);
        // Lower-case "g" or "r" also means a lower-case exponent letter.
        if (s.lower) std::replace(text.begin(), text.end(), 'E', 'e');
        return WithProvider(std::move(text), provider);
    }
    return FormatStandard(s, format, source, provider);
}

} // namespace

std::string Format(double value, std::string_view format, const FormatProvider& provider) {
    return FormatFloating(value, false, format, provider);
}

std::string Format(float value, std::string_view format, const FormatProvider& provider) {
    // Widening to double is exact; the flag remembers that the shortest text has to be that of a
    // float.
    return FormatFloating(static_cast<double>(value), true, format, provider);
}

std::string Format(const ::Engine::Decimal& value, std::string_view format, const FormatProvider& provider) {
    const auto standard = ParseStandard(format);
    if (!standard) return Custom(FromDecimal(value), format, provider);
    const Standard& s = *standard;
    if (s.letter == 'D' || s.letter == 'X' || s.letter == 'R') ThrowBadFormat(format);
    if (s.letter == 'G' && s.precision <= 0) return WithProvider(value.ToString(), provider);
    // The decimal's digits are taken whole, as for integers, and rounded later in FormatStandard.
    return FormatStandard(s, format, [&](int, int) { return FromDecimal(value); }, provider);
}

} // namespace NumberFormat

} // namespace BehaviorTree
