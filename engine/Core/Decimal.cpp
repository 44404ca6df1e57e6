/*
 * Does exact decimal arithmetic on integer coefficients and rounds once at the end. Sums,
 * products, remainders and parsed text are built in a 256-bit Wide, where they cannot overflow,
 * and Normalize then cuts them back to 96 bits and scale 28 or throws. Division instead produces
 * its quotient digit by digit in 128 bits and rounds from the remainder. DecimalAccess is the
 * bridge between these helpers and the private words of Decimal. Rounding to a chosen number of
 * decimals goes through Drop, which shares the RoundsUp decision with Normalize.
 */
#include "engine/Core/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <ostream>

#include "engine/Core/Errors.h"

namespace Engine {

using U128 = unsigned __int128;

namespace {

constexpr U128 Max96 = (static_cast<U128>(1) << 96) - 1;
constexpr int MaxScale = 28;

[[noreturn]] void ThrowOverflow() { throw OverflowError("The value does not fit in a decimal."); }

// n must be at most 19: 10^19 is the largest power of ten that fits in 64 bits, which is why
// MulPow10 steps by 19.
constexpr std::uint64_t Pow10U64(int n) {
    std::uint64_t value = 1;
    for (int i = 0; i < n; ++i) value *= 10;
    return value;
}

// An unsigned 256-bit integer, enough for every exact intermediate (aligned sums, products,
// parsed digit runs) before it is rounded back to 96 bits.
struct Wide {
    std::uint64_t limb[4] = {0, 0, 0, 0}; // little-endian

    Wide() = default;
    explicit Wide(U128 value) {
        limb[0] = static_cast<std::uint64_t>(value);
        limb[1] = static_cast<std::uint64_t>(value >> 64);
    }

    bool IsZero() const { return (limb[0] | limb[1] | limb[2] | limb[3]) == 0; }
    bool IsOdd() const { return (limb[0] & 1) != 0; }
    bool Fits96() const { return limb[3] == 0 && limb[2] == 0 && (limb[1] >> 32) == 0; }
    U128 Low128() const { return (static_cast<U128>(limb[1]) << 64) | limb[0]; }

    // A carry out of the top limb is lost, so callers must keep the product below 2^256. Within a
    // limb nothing overflows: the largest product plus carry is still below 2^128.
    void MulSmall(std::uint64_t factor) {
        U128 carry = 0;
        for (auto& l : limb) {
            const U128 product = static_cast<U128>(l) * factor + carry;
            l = static_cast<std::uint64_t>(product);
            carry = product >> 64;
        }
    }
    void MulPow10(int n) {
        while (n > 0) {
            const int step = std::min(n, 19);
            MulSmall(Pow10U64(step));
            n -= step;
        }
    }
    // Divides in place; returns the remainder.
    std::uint64_t DivSmall(std::uint64_t divisor) {
        U128 rest = 0;
        // Goes from the top limb down, like long division by hand. The rest is always below the
        // divisor, so each partial quotient fits in one limb. The divisor must not be zero.
        for (int i = 3; i >= 0; --i) {
            const U128 current = (rest << 64) | limb[i];
            limb[i] = static_cast<std::uint64_t>(current / divisor);
            rest = current % divisor;
        }
        return static_cast<std::uint64_t>(rest);
    }
    void AddOne() {
        // A limb that wraps to zero passes the carry on; the first one that does not ends the
        // loop.
        for (auto& l : limb)
            if (++l != 0) break;
    }
    void Add(const Wide& other) {
        U128 carry = 0;
        for (int i = 0; i < 4; ++i) {
            const U128 sum = static_cast<U128>(limb[i]) + other.limb[i] + carry;
            limb[i] = static_cast<std::uint64_t>(sum);
            carry = sum >> 64;
        }
    }
    void Sub(const Wide& other) { // requires *this >= other
        std::uint64_t borrow = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint64_t a = limb[i], b = other.limb[i];
            const std::uint64_t diff = a - b - borrow;
            // With equal limbs the borrow from below still has to be passed up, since a - b - 1
            // wraps.
            borrow = (a < b || (a == b && borrow)) ? 1 : 0;
            limb[i] = diff;
        }
    }
    void ShiftLeft1() {
        for (int i = 3; i > 0; --i) limb[i] = (limb[i] << 1) | (limb[i - 1] >> 63);
        limb[0] <<= 1;
    }
    bool Bit(int index) const { return (limb[index / 64] >> (index % 64)) & 1; }

    static int Compare(const Wide& a, const Wide& b) {
        for (int i = 3; i >= 0; --i)
            if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
        return 0;
    }
    static Wide Multiply(U128 a, U128 b) { // a, b < 2^128; the result has at most 256 bits
        const std::uint64_t a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
        const std::uint64_t b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
        Wide result;
        const U128 p00 = static_cast<U128>(a0) * b0;
        const U128 p01 = static_cast<U128>(a0) * b1;
        const U128 p10 = static_cast<U128>(a1) * b0;
        const U128 p11 = static_cast<U128>(a1) * b1;
        result.limb[0] = static_cast<std::uint64_t>(p00);
        // Three values below 2^64 are added, so the sum cannot overflow 128 bits; its upper half
        // carries into the next limb.
        U128 middle = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
        result.limb[1] = static_cast<std::uint64_t>(middle);
        U128 high = (middle >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<std::uint64_t>(p11);
        result.limb[2] = static_cast<std::uint64_t>(high);
        result.limb[3] = static_cast<std::uint64_t>((high >> 64) + (p11 >> 64));
        return result;
    }
    // Binary long division that keeps only the remainder. The rest is below b before each shift,
    // so it is below 2b after it and one subtraction is enough. For 7 mod 3 the rest goes 1, then
    // 3 to 0, then 1. b must stay below 2^255 so that the shift loses no bit; aligned operands are
    // below 2^190.
    static Wide Mod(const Wide& a, const Wide& b) { // b != 0
        Wide rest;
        for (int i = 255; i >= 0; --i) {
            rest.ShiftLeft1();
            if (a.Bit(i)) rest.limb[0] |= 1;
            if (Compare(rest, b) >= 0) rest.Sub(b);
        }
        return rest;
    }
};

// Decides whether a truncated magnitude grows by one. lastDigit is the highest dropped digit,
// sticky tells whether a nonzero digit was dropped below it, and odd describes the kept part.
// ToEven turns 2.5 into 2 and 3.5 into 4, but 2.51 into 3 because sticky breaks the tie. The two
// infinity modes look at the sign because the caller adds to the magnitude: -2.1 toward negative
// infinity becomes 3 with a minus sign.
bool RoundsUp(std::uint64_t lastDigit, bool sticky, bool odd, bool negative, MidpointRounding mode) {
    const bool inexact = lastDigit != 0 || sticky;
    switch (mode) {
    case MidpointRounding::ToEven: return lastDigit > 5 || (lastDigit == 5 && (sticky || odd));
    case MidpointRounding::AwayFromZero: return lastDigit >= 5;
    case MidpointRounding::ToZero: return false;
    case MidpointRounding::ToNegativeInfinity: return negative && inexact;
    case MidpointRounding::ToPositiveInfinity: return !negative && inexact;
    }
    return false;
}

void AppendU128(std::string& out, U128 value) {
    char digits[48];
    int count = 0;
    // Digits come out lowest first and are copied back in reverse. Testing after the first pass
    // makes zero give "0"; 128 bits need at most 39 digits.
    do {
        digits[count++] = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    while (count > 0) out += digits[--count];
}

} // namespace

// Internal access to the representation for the helpers below.
struct DecimalAccess {
    static U128 Coefficient(const Decimal& d) {
        return (static_cast<U128>(d.m_hi) << 64) | (static_cast<U128>(d.m_mid) << 32) | d.m_lo;
    }
    static Decimal Make(U128 coefficient, int scale, bool negative) {
        Decimal d;
        d.m_lo = static_cast<std::uint32_t>(coefficient);
        d.m_mid = static_cast<std::uint32_t>(coefficient >> 32);
        d.m_hi = static_cast<std::uint32_t>(coefficient >> 64);
        d.m_scale = static_cast<std::uint8_t>(scale);
        // A zero result drops its sign here, so arithmetic that goes through Make yields no -0.
        // The coefficient must already fit in 96 bits, as higher bits are cut off.
        d.m_negative = negative && coefficient != 0;
        return d;
    }
    // Rounds an exact magnitude at `scale` (any size, any scale >= 0) half to even into range.
    // `sticky` says nonzero digits were already dropped below the magnitude.
    static Decimal Normalize(Wide magnitude, int scale, bool negative, bool sticky = false) {
        std::uint64_t lastDigit = 0;
        bool dropped = false;
        // Drops one digit per pass until both limits hold. For 2501 at scale 31 it drops 1, 0 and
        // 5 and leaves 2 at scale 28; the early 1 set sticky, so this is more than half and rounds
        // up to 3.
        while (scale > MaxScale || !magnitude.Fits96()) {
            // With no fraction digits left to give up, the integer part itself is too large.
            if (scale == 0) ThrowOverflow();
            // Must run before lastDigit is overwritten: the previous digit now lies below the new
            // one and only matters as being nonzero.
            if (dropped) sticky = sticky || lastDigit != 0;
            lastDigit = magnitude.DivSmall(10);
            --scale;
            dropped = true;
        }
        if (dropped && RoundsUp(lastDigit, sticky, magnitude.IsOdd(), negative, MidpointRounding::ToEven)) {
            magnitude.AddOne();
            // Rounding can carry only to exactly 2^96, which ends in 6, so dropping that digit and
            // adding one rounds correctly.
            if (!magnitude.Fits96()) { // 2^96: one digit more has to go (it rounds up again)
                if (scale == 0) ThrowOverflow();
                magnitude.DivSmall(10);
                magnitude.AddOne();
                --scale;
            }
        }
        return Make(magnitude.Low128(), scale, negative);
    }
    // Rescales the coefficient without changing the value: 1.5 at scale 3 becomes 1500. The scale
    // must not be below the operand's own. The result stays below 2^190, leaving room for one
    // addition.
    static Wide Aligned(const Decimal& d, int scale) {
        Wide w(Coefficient(d));
        w.MulPow10(scale - d.m_scale);
        return w;
    }
    // Subtraction is addition with b's sign flipped. Equal signs add the magnitudes; otherwise the
    // smaller is taken from the larger, whose sign wins. For 1.50 - 2 the magnitudes are 150 and
    // 200, giving 50 at scale 2 with b's flipped sign: -0.50.
    static Decimal AddSigned(const Decimal& a, const Decimal& b, bool negateB) {
        const bool bNegative = b.m_negative != negateB;
        const int scale = std::max(a.m_scale, b.m_scale);
        Wide x = Aligned(a, scale);
        const Wide y = Aligned(b, scale);
        bool negative = a.m_negative;
        if (a.m_negative == bNegative) {
            x.Add(y);
        } else if (Wide::Compare(x, y) >= 0) {
            x.Sub(y);
        } else {
            // Sub needs the larger value on the left, so the operands swap.
            Wide z = y;
            z.Sub(x);
            x = z;
            negative = bNegative;
        }
        return Normalize(x, scale, negative);
    }
    // Cuts to the given number of decimals, rounding by mode. 2.345 to two decimals leaves 234
    // with last digit 5, so ToEven gives 2.34 and AwayFromZero 2.35. A value with no more decimals
    // than asked returns unchanged, not padded with zeros.
    static Decimal Drop(const Decimal& d, int decimals, MidpointRounding mode) {
        if (d.m_scale <= decimals) return d;
        Wide magnitude(Coefficient(d));
        std::uint64_t lastDigit = 0;
        bool sticky = false;
        for (int i = d.m_scale; i > decimals; --i) {
            sticky = sticky || lastDigit != 0;
            lastDigit = magnitude.DivSmall(10);
        }
        // Adding one cannot leave 96 bits, because at least one digit was divided away before.
        if (RoundsUp(lastDigit, sticky, magnitude.IsOdd(), d.m_negative, mode)) magnitude.AddOne();
        return Make(magnitude.Low128(), decimals, d.m_negative);
    }
};

Decimal::Decimal(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale)
    : m_lo(lo), m_mid(mid), m_hi(hi), m_negative(negative) {
    // The sign is stored as given, so a zero coefficient can hold -0 here, unlike in values built
    // by Make.
    if (scale < 0 || scale > MaxScale) throw ArgumentOutOfRangeError("A decimal's scale must be 0 to 28.");
    m_scale = static_cast<std::uint8_t>(scale);
}

Decimal Decimal::MaxValue() noexcept { return DecimalAccess::Make(Max96, 0, false); }
Decimal Decimal::MinValue() noexcept { return DecimalAccess::Make(Max96, 0, true); }

namespace {

// Prints the value with the wanted number of significant digits and reads those digits back as an
// integer coefficient. With precision 15, 0.1 prints as 1.00000000000000e-01: coefficient 10^14
// and scale 15, which shrink to 1 and scale 1. Precision must be small enough for the digits to
// fit in 64 bits; the callers pass 15 and 7.
Decimal FromSignificantDigits(double value, int precision) {
    if (!std::isfinite(value)) ThrowOverflow();
    if (value == 0) return Decimal();
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const bool negative = text.front() == '-';
    const std::size_t e = text.find('e');
    std::uint64_t coefficient = 0;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') coefficient = coefficient * 10 + static_cast<std::uint64_t>(text[i] - '0');
    int exponent = 0;
    // from_chars does not accept a leading plus, so it is skipped, while a minus is left for it to
    // read.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    int scale = precision - 1 - exponent;
    // Stripping may take the scale below zero: 1500 becomes 15 with scale -2, and the next step
    // multiplies the 100 back in.
    while (coefficient % 10 == 0 && coefficient != 0) {
        coefficient /= 10;
        --scale;
    }
    Wide magnitude(coefficient);
    if (scale < 0) {
        // The coefficient is at least 1, so 10^30 or more cannot fit. Stopping here also keeps the
        // multiplication inside 256 bits; smaller overflows are caught by Normalize.
        if (scale < -29) ThrowOverflow();
        magnitude.MulPow10(-scale);
        scale = 0;
    }
    const Decimal d = DecimalAccess::Normalize(magnitude, scale, negative);
    // A value that rounded away would otherwise be a zero with scale 28 and print a long row of
    // zeros.
    return d.IsZero() ? Decimal() : d;
}

} // namespace

Decimal Decimal::FromDouble(double value) { return FromSignificantDigits(value, 15); }
// Widening to double is exact, so seven digits hide the binary tail: 0.1f gives 0.1.
Decimal Decimal::FromFloat(float value) { return FromSignificantDigits(static_cast<double>(value), 7); }

Decimal Decimal::operator+(const Decimal& other) const { return DecimalAccess::AddSigned(*this, other, false); }
Decimal Decimal::operator-(const Decimal& other) const { return DecimalAccess::AddSigned(*this, other, true); }

Decimal Decimal::operator*(const Decimal& other) const {
    // Two 96-bit coefficients give at most 192 bits, and the scales add up to at most 56;
    // Normalize brings both back into range.
    const Wide product = Wide::Multiply(DecimalAccess::Coefficient(*this), DecimalAccess::Coefficient(other));
    return DecimalAccess::Normalize(product, m_scale + other.m_scale, m_negative != other.m_negative);
}

Decimal Decimal::operator/(const Decimal& other) const {
    const U128 divisor = DecimalAccess::Coefficient(other);
    if (divisor == 0) throw DivideByZeroError();
    const bool negative = m_negative != other.m_negative;
    const U128 dividend = DecimalAccess::Coefficient(*this);
    // Dividing the coefficients subtracts the scales. 1 / 0.05 is 1 over 5 at scale -2, so two
    // more digits are needed before the result is 20 at scale 0.
    int scale = m_scale - other.m_scale;
    if (dividend == 0) return DecimalAccess::Make(0, std::max(scale, 0), false);

    // Long division one decimal digit at a time: q and r stay below 2^100.
    U128 q = dividend / divisor;
    U128 r = dividend % divisor;
    while (scale < 0) { // the quotient needs at least scale 0
        const U128 r10 = r * 10;
        q = q * 10 + r10 / divisor;
        r = r10 % divisor;
        ++scale;
        // Checking every turn keeps q within 96 bits before the next multiplication by ten, so 128
        // bits suffice.
        if (q > Max96) ThrowOverflow();
    }
    // Adds fraction digits until the division comes out even or no digit fits. 1 / 8 gives 1, 2, 5
    // and stops at 0.125; 1 / 3 runs on to scale 28.
    while (r != 0 && scale < MaxScale) {
        const U128 r10 = r * 10;
        const U128 next = q * 10 + r10 / divisor;
        // Leaves q and r as they were, so the remainder still describes everything after the last
        // kept digit.
        if (next > Max96) break;
        q = next;
        r = r10 % divisor;
        ++scale;
    }
    if (r != 0) {
        // Comparing twice the remainder with the divisor tests for more than half or exactly half
        // without working out another digit; an exact half goes to the even quotient.
        const U128 twice = r * 2;
        if (twice > divisor || (twice == divisor && (q & 1) != 0)) ++q;
        if (q > Max96) {
            if (scale == 0) ThrowOverflow();
            q = q / 10 + 1; // q was 2^96; its last digit 6 rounds up
            --scale;
        }
    }
    return DecimalAccess::Make(q, scale, negative);
}

Decimal Decimal::operator%(const Decimal& other) const {
    if (other.IsZero()) throw DivideByZeroError();
    const int scale = std::max(m_scale, other.m_scale);
    // At a common scale the remainder of the coefficients is the remainder of the values: 5.5 % 2
    // is 55 mod 20 = 15, so 1.5. Only magnitudes enter, so the divisor's sign has no effect and
    // -5.5 % 2 is -1.5.
    const Wide rest = Wide::Mod(DecimalAccess::Aligned(*this, scale), DecimalAccess::Aligned(other, scale));
    return DecimalAccess::Normalize(rest, scale, m_negative);
}

Decimal Decimal::operator-() const noexcept {
    Decimal d = *this;
    // Flips the sign of zero too, giving a -0 that still compares equal to 0.
    d.m_negative = !m_negative;
    return d;
}

// Signs settle the order first, with both zeros counted as 0. Otherwise the magnitudes are
// compared at a common scale, so 1.0 and 1.00 are both 100. The aligned values fit in 256 bits, so
// nothing is rounded and nothing throws.
int Decimal::Compare(const Decimal& a, const Decimal& b) noexcept {
    const int signA = a.IsZero() ? 0 : (a.m_negative ? -1 : 1);
    const int signB = b.IsZero() ? 0 : (b.m_negative ? -1 : 1);
    if (signA != signB) return signA < signB ? -1 : 1;
    if (signA == 0) return 0;
    const int scale = std::max(a.m_scale, b.m_scale);
    const int magnitude = Wide::Compare(DecimalAccess::Aligned(a, scale), DecimalAccess::Aligned(b, scale));
    // Among negative values the larger magnitude is the smaller number.
    return signA < 0 ? -magnitude : magnitude;
}

Decimal Decimal::Round(const Decimal& value, int decimals, MidpointRounding mode) {
    if (decimals < 0 || decimals > MaxScale)
        throw ArgumentOutOfRangeError("A decimal rounds to 0 to 28 fraction digits.");
    return DecimalAccess::Drop(value, decimals, mode);
}

Decimal Decimal::Truncate(const Decimal& value) { return DecimalAccess::Drop(value, 0, MidpointRounding::ToZero); }
Decimal Decimal::Floor(const Decimal& value) { return DecimalAccess::Drop(value, 0, MidpointRounding::ToNegativeInfinity); }
Decimal Decimal::Ceiling(const Decimal& value) { return DecimalAccess::Drop(value, 0, MidpointRounding::ToPositiveInfinity); }

Decimal Decimal::Abs(const Decimal& value) noexcept {
    Decimal d = value;
    d.m_negative = false;
    return d;
}

std::int64_t Decimal::ToInt64() const {
    const U128 whole = DecimalAccess::Coefficient(Truncate(*this));
    constexpr U128 limit = static_cast<U128>(INT64_MAX);
    if (m_negative) {
        // The negative range reaches one further, to 2^63.
        if (whole > limit + 1) throw OverflowError("The decimal does not fit in a 64-bit integer.");
        // Negating in unsigned arithmetic avoids signed overflow for 2^63, whose positive value
        // has no int64 form.
        return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(whole));
    }
    if (whole > limit) throw OverflowError("The decimal does not fit in a 64-bit integer.");
    return static_cast<std::int64_t>(whole);
}

std::int32_t Decimal::ToInt32() const {
    const U128 whole = DecimalAccess::Coefficient(Truncate(*this));
    constexpr U128 limit = static_cast<U128>(INT32_MAX);
    if (whole > (m_negative ? limit + 1 : limit)) throw OverflowError("The decimal does not fit in a 32-bit integer.");
    // 64 bits hold 2147483648, so the lowest int32 can be negated before narrowing.
    const auto magnitude = static_cast<std::int64_t>(whole);
    return static_cast<std::int32_t>(m_negative ? -magnitude : magnitude);
}

double Decimal::ToDouble() const noexcept {
    // The decimal text read back is correctly rounded.
    const std::string text = ToString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

float Decimal::ToFloat() const noexcept {
    const std::string text = ToString();
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Decimal::ToString() const {
    std::string digits;
    AppendU128(digits, DecimalAccess::Coefficient(*this));
    // Pads so that at least one digit stands before the point: coefficient 5 at scale 3 becomes
    // 0005 and prints as 0.005.
    if (digits.size() <= m_scale) digits.insert(0, m_scale + 1 - digits.size(), '0');
    std::string out;
    // -0 prints without a sign, though GetBits still keeps it.
    if (m_negative && !IsZero()) out += '-';
    const std::size_t whole = digits.size() - m_scale;
    out.append(digits, 0, whole);
    if (m_scale > 0) {
        out += '.';
        out.append(digits, whole);
    }
    return out;
}

namespace {

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
constexpr std::size_t KeptDigits = 70; // well past the 29 that can survive, well inside 256 bits

enum class ParseStatus { Ok, Format, Overflow };

// Gathers the digits into one integer and counts those after the point as the scale: "1.50" gives
// 150 and 2. Digits may be absent on one side of the point, so "5." and ".5" pass, but a lone
// point does not. The result is written only when Normalize succeeds.
ParseStatus ParseDecimal(std::string_view text, Decimal& result) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Wide magnitude;
    std::size_t kept = 0, anyDigits = 0;
    long scale = 0;
    bool sticky = false, seenPoint = false;
    for (const char c : text) {
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        // A second point also ends up here and is rejected.
        if (c < '0' || c > '9') return ParseStatus::Format;
        ++anyDigits;
        if (seenPoint) ++scale;
        // They still count toward the scale: "0.05" keeps the digit 5 with scale 2.
        if (kept == 0 && c == '0') continue; // leading zeros carry no digits
        if (kept < KeptDigits) {
            magnitude.MulSmall(10);
            magnitude.Add(Wide(static_cast<U128>(c - '0')));
            ++kept;
        } else {
            sticky = sticky || c != '0';
            --scale; // the digit is dropped: one power of ten less precision
        }
    }
    if (anyDigits == 0) return ParseStatus::Format;
    if (scale < 0) return ParseStatus::Overflow; // more than 70 integer digits
    try {
        // The cap bounds the rounding loop for text with a very long run of fraction zeros. At
        // most 70 digits are kept, so at scale 10000 the value has already become zero.
        result = DecimalAccess::Normalize(magnitude, static_cast<int>(std::min<long>(scale, 10'000)), negative, sticky);
    } catch (const OverflowError&) {
        return ParseStatus::Overflow;
    }
    return ParseStatus::Ok;
}

} // namespace

Decimal Decimal::Parse(std::string_view text) {
    Decimal result;
    switch (ParseDecimal(text, result)) {
    case ParseStatus::Ok: return result;
    // ThrowOverflow does not return, so control cannot fall into the next case.
    case ParseStatus::Overflow: ThrowOverflow();
    case ParseStatus::Format: break;
    }
    throw FormatError("The text '" + std::string(text) + "' is not a decimal number.");
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) noexcept {
    Decimal result;
    if (ParseDecimal(text, result) != ParseStatus::Ok) return std::nullopt;
    return result;
}

std::array<std::int32_t, 4> Decimal::GetBits() const noexcept {
    // -1.50 has scale 2 and the sign set, so its flags are 0x80020000.
    const std::uint32_t flags = (static_cast<std::uint32_t>(m_scale) << 16) | (m_negative ? 0x80000000u : 0u);
    return {static_cast<std::int32_t>(m_lo), static_cast<std::int32_t>(m_mid), static_cast<std::int32_t>(m_hi),
            static_cast<std::int32_t>(flags)};
}

Decimal Decimal::FromBits(const std::array<std::int32_t, 4>& bits) {
    const auto flags = static_cast<std::uint32_t>(bits[3]);
    const std::uint32_t scale = (flags >> 16) & 0xFF;
    // The mask covers bits 0 to 15 and 24 to 30, which must be zero; the scale byte is checked
    // separately.
    if ((flags & 0x7F00FFFFu) != 0 || scale > MaxScale)
        throw ArgumentError("The four words are not a valid decimal (flags other than sign and scale 0 to 28).");
    Decimal d;
    d.m_lo = static_cast<std::uint32_t>(bits[0]);
    d.m_mid = static_cast<std::uint32_t>(bits[1]);
    d.m_hi = static_cast<std::uint32_t>(bits[2]);
    d.m_scale = static_cast<std::uint8_t>(scale);
    d.m_negative = (flags & 0x80000000u) != 0;
    return d;
}

std::array<std::uint8_t, 16> Decimal::ToBytes() const noexcept {
    std::array<std::uint8_t, 16> bytes{};
    const auto bits = GetBits();
    // Shifting instead of copying memory gives the same bytes on hosts of either byte order.
    for (int word = 0; word < 4; ++word)
        for (int i = 0; i < 4; ++i)
            bytes[word * 4 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(bits[word]) >> (8 * i));
    return bytes;
}

Decimal Decimal::FromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != 16) throw ArgumentError("A decimal takes exactly 16 bytes.");
    std::array<std::int32_t, 4> bits{};
    for (int word = 0; word < 4; ++word) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[word * 4 + i]) << (8 * i);
        bits[word] = static_cast<std::int32_t>(value);
    }
    // FromBits checks the flags, so bytes with a bad scale or stray bits throw ArgumentError too.
    return FromBits(bits);
}

std::size_t Decimal::Hash() const noexcept {
    // Zeros compare equal whatever their scale or sign, so they must share one hash.
    if (IsZero()) return 0;
    U128 coefficient = DecimalAccess::Coefficient(*this);
    int scale = m_scale;
    // Strips trailing fraction zeros so equal values hash alike: 1.50 and 1.5 both become 15 at
    // scale 1. It stops at scale 0, so 100.0 and 100 meet at 100.
    while (scale > 0 && coefficient % 10 == 0) {
        coefficient /= 10;
        --scale;
    }
    std::size_t h = std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(coefficient));
    h ^= std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(coefficient >> 64)) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::size_t>(scale) * 31 + (m_negative ? 1 : 0);
    return h;
}

std::ostream& operator<<(std::ostream& out, const Decimal& value) { return out << value.ToString(); }

} // namespace Engine
