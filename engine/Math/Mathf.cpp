/*
 * Holds the longer numeric helpers: saturating conversion to int, damped smoothing, half floats,
 * powers of two and gamma curves. The functions keep no state; SmoothDamp's velocity lives with
 * the caller, who passes the same variable back at each step. The half conversions work on the bit
 * patterns directly.
 */
#include "engine/Math/Mathf.h"

#include <bit>
#include <climits>

namespace Engine::Mathf {

int ToIntSaturated(float v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    // INT_MAX has no exact float, so the test uses 2^31 and includes it; -2^31 is exact and still
    // fits, hence the strict test below.
    if (v >= 2147483648.0f) return INT_MAX;
    if (v < -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x with a polynomial, the decay over this step.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; the step then aims at a nearer target, while
    // originalTo keeps the real one for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Do not overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

std::uint16_t FloatToHalf(float value) {
    std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    std::uint32_t sign = (bits >> 16) & 0x8000u;
    std::uint32_t exponent = (bits >> 23) & 0xFFu;
    std::uint32_t mantissa = bits & 0x7FFFFFu;
    if (exponent == 0xFFu) { // infinity or NaN
        // The 0x200 bit keeps a NaN from turning into infinity when the shift drops all its
        // mantissa bits.
        return static_cast<std::uint16_t>(sign | 0x7C00u | (mantissa ? 0x200u | (mantissa >> 13) : 0u));
    }
    // Moves the exponent from float's bias of 127 to half's 15: 1.0 has 127, giving e = 15 and the
    // half 0x3C00.
    int e = static_cast<int>(exponent) - 127 + 15;
    if (e >= 0x1F) return static_cast<std::uint16_t>(sign | 0x7C00u); // overflow to infinity
    if (e <= 0) {
        // Subnormal half or zero: shift the full mantissa (with its hidden bit) into place.
        if (e < -10) return static_cast<std::uint16_t>(sign);
        // For 2^-24, e is -9 and the shift 23, so half becomes 1, the smallest subnormal. Below e
        // = -10 a value is under half of that and has already become zero.
        std::uint32_t m = mantissa | 0x800000u;
        int shift = 14 - e;
        std::uint32_t half = m >> shift;
        std::uint32_t rest = m & ((1u << shift) - 1u);
        std::uint32_t halfway = 1u << (shift - 1);
        if (rest > halfway || (rest == halfway && (half & 1u))) ++half;
        return static_cast<std::uint16_t>(sign | half);
    }
    std::uint32_t half = (static_cast<std::uint32_t>(e) << 10) | (mantissa >> 13);
    std::uint32_t rest = mantissa & 0x1FFFu;
    // A carry out of the mantissa moves into the exponent, up to infinity: still correct.
    if (rest > 0x1000u || (rest == 0x1000u && (half & 1u))) ++half;
    return static_cast<std::uint16_t>(sign | half);
}

float HalfToFloat(std::uint16_t half) {
    std::uint32_t sign = static_cast<std::uint32_t>(half & 0x8000u) << 16;
    std::uint32_t exponent = (half >> 10) & 0x1Fu;
    std::uint32_t mantissa = half & 0x3FFu;
    std::uint32_t bits;
    if (exponent == 0) {
        if (mantissa == 0) {
            bits = sign;
        } else {
            // Normalise the subnormal.
            int e = -1;
            // Shifts until the hidden bit appears, counting steps in e. Half 1 needs ten shifts,
            // so e ends at 9 and the exponent is 103, which is 2^-24.
            do {
                ++e;
                mantissa <<= 1;
            } while ((mantissa & 0x400u) == 0);
            bits = sign | (static_cast<std::uint32_t>(127 - 15 - e) << 23) | ((mantissa & 0x3FFu) << 13);
        }
    } else if (exponent == 0x1F) {
        bits = sign | 0x7F800000u | (mantissa << 13);
    } else {
        bits = sign | ((exponent - 15 + 127) << 23) | (mantissa << 13);
    }
    return std::bit_cast<float>(bits);
}

int NextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    // Subtracting 1 first lets powers of two map to themselves: 8 becomes 7 and returns 8, while 9
    // becomes 8, is filled to 15 and returns 16.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    // Above 2^30 the next power does not fit an int, so the result is INT_MAX, which is not a
    // power of two.
    return v >= 0x7FFFFFFFu ? INT_MAX : static_cast<int>(v + 1u);
}

int ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    int next = NextPowerOfTwo(value);
    int prev = next / 2;
    // INT_MAX marks that case, where 2^30 is the largest power an int can hold.
    if (next == INT_MAX) return 1 << 30;
    // Ties go up: 6 is 2 away from both 4 and 8 and gives 8.
    return (next - value) <= (value - prev) ? next : prev;
}

float GammaToLinearSpace(float value) {
    // The sRGB curve is a straight line near black; negative values also take this branch and stay
    // negative.
    if (value <= 0.04045f) return value / 12.92f;
    if (value < 1.0f) return std::pow((value + 0.055f) / 1.055f, 2.4f);
    // From 1 upward a plain power takes over; both curves give 1 at 1.
    return std::pow(value, 2.2f);
}

float LinearToGammaSpace(float value) {
    // Negative input becomes 0 here, so it does not survive a round trip.
    if (value <= 0.0f) return 0.0f;
    if (value <= 0.0031308f) return 12.92f * value;
    if (value < 1.0f) return 1.055f * std::pow(value, 0.4166667f) - 0.055f;
    return std::pow(value, 0.45454545f);
}

} // namespace Engine::Mathf
