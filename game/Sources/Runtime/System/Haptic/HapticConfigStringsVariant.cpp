/*
 * Converts the all-text haptics table into the typed one, row by row. ParseMember and ParseFloat
 * never fail a row: unreadable text becomes None or 0, so the result has as many rows as the
 * input, in the same order.
 */
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"
#include "game/Sources/Runtime/System/Haptic/HapticConfigStringsVariant.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace Client::Runtime::Haptic {

namespace {

// A member by name or by the number of a member; nullopt when neither.
template <typename E>
std::optional<E> ParseMember(std::string_view text) {
    // The name is tried first; only text that is no member name is read as a number.
    if (auto byName = ::Engine::Enum::Parse<E>(text)) return byName;
    std::underlying_type_t<E> number{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, number);
    // `at != end` refuses trailing characters, so "3x" is not read as 3.
    if (error != std::errc{} || at != end || text.empty()) return std::nullopt;
    return ::Engine::Enum::FromUnderlying<E>(number);
}

// The invariant number of the whole text; 0 when it is none (or not finite).
float ParseFloat(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", hence the finite check.
    if (error != std::errc{} || at != end || !std::isfinite(value)) return 0.0f;
    return value;
}

} // namespace

HapticConfig HapticConfigStringsVariant::ToHapticConfig() const {
    HapticConfig config;
    for (const HapticStringEntry& row : Entries) {
        HapticConfig::HapticEntry entry;
        entry.Type = ParseMember<HapticConfig::EntryType>(row.Type).value_or(HapticConfig::EntryType::None);
        entry.Clip = ParseMember<DefaultHapticClipsLibrary::Clip>(row.Clip).value_or(DefaultHapticClipsLibrary::Clip::None);
        const HapticPreset preset = ParseMember<HapticPreset>(row.FallbackHapticPreset).value_or(HapticPreset::None);
        entry.FallbackHapticPreset = static_cast<std::int32_t>(preset);
        // The preset text doubles as a custom vibration. "0.8 0.25" names no preset, so it becomes
        // amplitude 0.8 and duration 0.25. "None" also gets here, but has no space and leaves both
        // untouched.
        if (preset == HapticPreset::None) {
            const std::string_view text = row.FallbackHapticPreset;
            const std::size_t space = text.find(' ');
            // Requires exactly one space: "0.8  0.25" with two is ignored, while " 0.5" has an
            // empty first part and gives amplitude 0, duration 0.5.
            if (space != std::string_view::npos && text.find(' ', space + 1) == std::string_view::npos) {
                entry.Amplitude = ParseFloat(text.substr(0, space));
                entry.Duration = ParseFloat(text.substr(space + 1));
            }
        }
        config.Entries.push_back(entry);
    }
    return config;
}

std::optional<HapticConfig> ToHapticConfig(const std::optional<HapticConfigStringsVariant>& variant) {
    if (!variant) return std::nullopt;
    return variant->ToHapticConfig();
}

} // namespace Client::Runtime::Haptic
