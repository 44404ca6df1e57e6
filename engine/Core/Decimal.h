#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

enum class MidpointRounding { ToEven, AwayFromZero, ToZero, ToNegativeInfinity, ToPositiveInfinity };

// A decimal number: a 96-bit unsigned coefficient, a power-of-ten scale 0..28 and a sign.
// - Results keep the scale the operands imply (1.50 + 1 = 2.50, 1.50 * 2 = 3.00); a result with
//   more digits than fit is rounded half to even to the largest scale that fits (at most 28).
// - Division gives the exact quotient at the smallest scale not below the operands' natural
//   scale (s1 - s2, at least 0), else the quotient rounded to as many digits as fit.
// - A result beyond ±79228162514264337593543950335 throws OverflowError; ÷0 and %0 throw
//   DivideByZeroError.
// - Equal values compare equal whatever their scale (1.0 == 1.00); -0 equals 0.
// - Text is invariant: '-', digits, '.', and exactly Scale() fraction digits ("1.50").
class Decimal {
public:
    constexpr Decimal() noexcept = default;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr Decimal(T value) noexcept { // NOLINT: implicit like the built-in integer conversions
        if constexpr (std::is_signed_v<T>) {
            m_negative = value < 0;
            const std::uint64_t magnitude = m_negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
            m_lo = static_cast<std::uint32_t>(magnitude);
            m_mid = static_cast<std::uint32_t>(magnitude >> 32);
        } else {
            m_lo = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value));
            m_mid = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) >> 32);
        }
    }
    // The coefficient's three 32-bit words; scale above 28 throws ArgumentOutOfRangeError.
    Decimal(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale);

    // 15 significant digits (float: 7), trailing zeros removed; NaN, infinities and values out of
    // range throw OverflowError; values below 1E-28 give zero.
    static Decimal FromDouble(double value);
    static Decimal FromFloat(float value);

    static constexpr Decimal Zero() noexcept { return Decimal(); }
    static constexpr Decimal One() noexcept { return Decimal(1); }
    static constexpr Decimal MinusOne() noexcept { return Decimal(-1); }
    static Decimal MaxValue() noexcept;
    static Decimal MinValue() noexcept;

    int Scale() const noexcept { return m_scale; }
    bool IsNegative() const noexcept { return m_negative; } // the sign bit (set for -0 too)
    bool IsZero() const noexcept { return m_lo == 0 && m_mid == 0 && m_hi == 0; }

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    Decimal operator/(const Decimal& other) const;
    // Sign of the dividend, scale max(s1, s2): a - b * Truncate(a / b).
    Decimal operator%(const Decimal& other) const;
    Decimal operator-() const noexcept;
    Decimal operator+() const noexcept { return *this; }
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }
    Decimal& operator%=(const Decimal& other) { return *this = *this % other; }
    Decimal& operator++() { return *this += One(); }
    Decimal& operator--() { return *this -= One(); }

    bool operator==(const Decimal& other) const noexcept { return Compare(*this, other) == 0; }
    std::weak_ordering operator<=>(const Decimal& other) const noexcept {
        const int c = Compare(*this, other);
        return c < 0 ? std::weak_ordering::less : c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent;
    }
    static int Compare(const Decimal& a, const Decimal& b) noexcept; // -1, 0, 1

    // decimals 0..28 (else ArgumentOutOfRangeError); a value with fewer decimals is unchanged.
    static Decimal Round(const Decimal& value, int decimals = 0, MidpointRounding mode = MidpointRounding::ToEven);
    static Decimal Round(const Decimal& value, MidpointRounding mode) { return Round(value, 0, mode); }
    static Decimal Truncate(const Decimal& value); // toward zero, scale 0
    static Decimal Floor(const Decimal& value);
    static Decimal Ceiling(const Decimal& value);
    static Decimal Abs(const Decimal& value) noexcept;

    // Conversions out truncate toward zero; out of range throws OverflowError.
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;
    double ToDouble() const noexcept; // the nearest double
    float ToFloat() const noexcept;

    std::string ToString() const;
    // "[ws][+|-]digits[.digits][ws]" (or ".digits"); digits past what fits round half to even.
    // Bad text throws FormatError, a value out of range OverflowError.
    static Decimal Parse(std::string_view text);
    static std::optional<Decimal> TryParse(std::string_view text) noexcept;

    // The stored layout: lo, mid, hi, flags (scale in bits 16-23, sign in bit 31, other bits 0).
    std::array<std::int32_t, 4> GetBits() const noexcept;
    // Throws ArgumentError when the flags are not a valid layout.
    static Decimal FromBits(const std::array<std::int32_t, 4>& bits);
    // The same four words as 16 little-endian bytes.
    std::array<std::uint8_t, 16> ToBytes() const noexcept;
    static Decimal FromBytes(std::span<const std::uint8_t> bytes); // 16 bytes, else ArgumentError

    std::size_t Hash() const noexcept; // equal values hash equally

private:
    std::uint32_t m_lo = 0;
    std::uint32_t m_mid = 0;
    std::uint32_t m_hi = 0;
    std::uint8_t m_scale = 0;
    bool m_negative = false;

    friend struct DecimalAccess;
};

std::ostream& operator<<(std::ostream& out, const Decimal& value);

} // namespace Engine

template <>
struct std::hash<Engine::Decimal> {
    std::size_t operator()(const Engine::Decimal& value) const noexcept { return value.Hash(); }
};
