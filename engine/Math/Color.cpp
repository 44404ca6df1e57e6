/*
 * Blends colours, converts them between RGB and HSV and between float and byte channels, and reads
 * and writes their HTML text. Hex text passes through Color32 both ways: parsed digits fill its
 * bytes, which then widen to floats, and writing first narrows the floats to bytes. Colour names
 * are looked up in a table that holds floats directly.
 */
#include "engine/Math/Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/Math/Mathf.h"

namespace Engine {

float Color::maxColorComponent() const { return std::max({r, g, b}); }

Color Color::Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Color Color::HSVToRGB(float h, float s, float v) {
    // Without saturation the hue has no effect, so the result is a grey.
    if (s <= 0.0f) return {v, v, v, 1.0f};
    // The hue wraps, so 1.25 equals 0.25: hh is 1.5, which is sector 1 with f = 0.5, halfway from
    // yellow to green.
    float hh = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat can return its upper bound, making hh 6; the remainder brings that back to sector 0,
    // which is red again.
    int sector = static_cast<int>(std::floor(hh)) % 6;
    float f = hh - std::floor(hh);
    float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float max = std::max({c.r, c.g, c.b}), min = std::min({c.r, c.g, c.b});
    v = max;
    float delta = max - min;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue; leaving here also avoids dividing by a zero delta below.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    // Hue is counted in sixths of the circle from the largest channel: red at 0, green at 2, blue
    // at 4. For (1, 0, 0.5) it is -0.5, then -0.083 after the division, and adding 1 gives 0.917.
    if (max == c.r)
        h = (c.g - c.b) / delta;
    else if (max == c.g)
        h = 2.0f + (c.b - c.r) / delta;
    else
        h = 4.0f + (c.r - c.g) / delta;
    h /= 6.0f;
    if (h < 0.0f) h += 1.0f;
}

Color::operator Color32() const {
    // Clamping comes first so that channels above 1 or below 0 stop at 255 or 0 instead of leaving
    // the range of a byte. 0.5 gives 127.5, which rounds to the even 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(v) * 255.0f)); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

namespace ColorUtility {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    std::string_view name;
    Color color;
};

// Names must be lower case here, since the lookup lowers only the caller's text. Some differ from
// the Color constants: "green" is half as bright as Color::green, which matches "lime".
constexpr Named kNamed[] = {
    {"red", {1, 0, 0, 1}},         {"cyan", {0, 1, 1, 1}},     {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 0.627451f, 1}}, {"lightblue", {0.678431f, 0.847059f, 0.901961f, 1}},
    {"purple", {0.501961f, 0, 0.501961f, 1}}, {"yellow", {1, 1, 0, 1}}, {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},     {"magenta", {1, 0, 1, 1}},  {"white", {1, 1, 1, 1}},
    {"silver", {0.752941f, 0.752941f, 0.752941f, 1}}, {"grey", {0.501961f, 0.501961f, 0.501961f, 1}},
    {"gray", {0.501961f, 0.501961f, 0.501961f, 1}}, {"black", {0, 0, 0, 1}},
    {"orange", {1, 0.647059f, 0, 1}}, {"brown", {0.647059f, 0.164706f, 0.164706f, 1}},
    {"maroon", {0.501961f, 0, 0, 1}}, {"green", {0, 0.501961f, 0, 1}}, {"olive", {0.501961f, 0.501961f, 0, 1}},
    {"navy", {0, 0, 0.501961f, 1}}, {"teal", {0, 0.501961f, 0.501961f, 1}}, {"aqua", {0, 1, 1, 1}},
};

} // namespace

std::optional<Color> ParseHtmlString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() != '#') {
        for (const auto& n : kNamed) {
            if (n.name.size() != text.size()) continue;
            bool same = std::equal(text.begin(), text.end(), n.name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            });
            if (same) return n.color;
        }
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    int digits[8];
    // Checked before the loop, as digits has room for eight.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    // Alpha stays 255 when the text has no alpha digits.
    Color32 c{0, 0, 0, 255};
    std::uint8_t* channels[] = {&c.r, &c.g, &c.b, &c.a};
    if (hex.size() <= 4) {
        // Times 17 doubles a digit: 8 becomes 136, which is 0x88, and F becomes 255.
        for (std::size_t i = 0; i < hex.size(); ++i) *channels[i] = static_cast<std::uint8_t>(digits[i] * 17);
    } else {
        for (std::size_t i = 0; i < hex.size() / 2; ++i)
            *channels[i] = static_cast<std::uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
    }
    return static_cast<Color>(c);
}

std::string ToHtmlStringRGB(Color color) {
    Color32 c = color;
    return fmt::format("{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

std::string ToHtmlStringRGBA(Color color) {
    Color32 c = color;
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

} // namespace ColorUtility

} // namespace Engine
