/*
 * Samples a colour and an alpha from two separate key lists, which may differ in length and times.
 * Both setters sort by time, and Sample relies on that order as it walks to the first key at or
 * after the time. Evaluate then joins the two results.
 */
#include "engine/Math/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {

// One walk serves both lists: get reads a key's value and mix blends two of them.
template <typename Key, typename Value, typename Get, typename Mix>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Get get, Mix mix) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& next = keys[i];
        // A time equal to a key's stops at that key. With two keys at 0.5, time 0.5 gives the
        // first and later times blend from the second, which makes a sharp jump.
        if (time > next.time) continue;
        if (mode == GradientMode::Fixed) return get(next);
        const Key& prev = keys[i - 1];
        float span = next.time - prev.time;
        // Between keys at 0.2 and 0.6, time 0.3 gives t = 0.25.
        float t = span > 0.0f ? (time - prev.time) / span : 1.0f;
        return mix(get(prev), get(next), t);
    }
    return get(keys.back());
}

} // namespace

Gradient::Gradient()
    : m_colorKeys{{Color::white, 0.0f}, {Color::white, 1.0f}}, m_alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
    // Stable, because the order of keys with equal times decides which value comes before the
    // jump.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    m_colorKeys = std::move(keys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    m_alphaKeys = std::move(keys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

Color Gradient::Evaluate(float time) const {
    Color c = Sample(
        m_colorKeys, time, mode, Color::white, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
    // Replaces the alpha blended from the colour keys, which therefore has no effect.
    c.a = Sample(
        m_alphaKeys, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return a + (b - a) * t; });
    return c;
}

} // namespace Engine
