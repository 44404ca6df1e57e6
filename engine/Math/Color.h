/*
 * Defines a colour of float channels and one of byte channels, with constants, arithmetic, hashes
 * and text conversion. The two convert into each other implicitly: bytes are divided by 255, while
 * floats are clamped and rounded, so going to bytes and back can lose detail. Alpha is treated
 * like the other channels in arithmetic, equality and hashing.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Hash.h"

namespace Engine {

// Declared early because Color's conversion operator names it before its definition.
struct Color32;

// An RGBA colour of floats, usually in 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a colour made from three channels is visible.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // The constants are defined below the struct, since a constexpr object of type Color needs the
    // type to be complete.
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color white;
    static const Color black;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // The weights add up to 1, so white gives 1; alpha is ignored.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const;

    // t limited to 0..1.
    static Color Lerp(Color a, Color b, float t);
    // A t outside 0..1 extrapolates, so channels may leave 0..1.
    static Color LerpUnclamped(Color a, Color b, float t);
    // Hue, saturation and value in 0..1.
    static Color HSVToRGB(float h, float s, float v);
    // Alpha is dropped, and HSVToRGB returns alpha 1, so a caller who needs it must carry it
    // across. Greys give hue 0.
    static void RGBToHSV(Color c, float& h, float& s, float& v);

    operator Color32() const;

    // None of these operators limits its result: adding two opaque colours gives alpha 2.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator*(float s, Color x) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
    // Compares exactly, so colours that went through arithmetic may differ by a rounding error.
    friend constexpr bool operator==(Color x, Color y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
};

inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
// Not the pure (1, 1, 0) that ParseHtmlString returns for "yellow".
inline constexpr Color Color::yellow{1, 0.921568632f, 0.0156862754f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
// Transparent black, so blending from it also darkens: halfway to white is 0.5 in all four
// channels.
inline constexpr Color Color::clear{0, 0, 0, 0};

// An RGBA colour of bytes.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
};

namespace ColorUtility {
// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (the '#' optional for the hex forms) or a
// colour name ("red", "white", ...). Empty for anything else.
std::optional<Color> ParseHtmlString(std::string_view text);
// On failure color keeps its old value, so the caller can set a default beforehand.
inline bool TryParseHtmlString(std::string_view text, Color& color) {
    auto parsed = ParseHtmlString(text);
    if (parsed) color = *parsed;
    return parsed.has_value();
}
// "RRGGBB" and "RRGGBBAA", upper case, without '#'.
std::string ToHtmlStringRGB(Color color);
std::string ToHtmlStringRGBA(Color color);
} // namespace ColorUtility

} // namespace Engine

template <>
struct std::hash<Engine::Color> {
    std::size_t operator()(Engine::Color c) const noexcept { return Engine::HashFloats(c.r, c.g, c.b, c.a); }
};

template <>
struct std::hash<Engine::Color32> {
    std::size_t operator()(Engine::Color32 c) const noexcept {
        // Gives each byte its own eight bits, so different colours never share a hash: 12, 34, 56,
        // FF in hex becomes 0x123456FF.
        return (std::size_t{c.r} << 24) | (std::size_t{c.g} << 16) | (std::size_t{c.b} << 8) | std::size_t{c.a};
    }
};
