#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Number text of the settings and cell inputs, in the invariant culture whatever the locale:
// blanks around a number and a leading sign allowed, "." the decimal point; a value out of
// range is no number.
namespace Client::LevelEditor::SettingText {

std::optional<int> ReadWhole(std::string_view text) noexcept;
std::optional<float> ReadDecimal(std::string_view text) noexcept;
template <typename T>
std::optional<T> Read(std::string_view text) noexcept {
    if constexpr (std::is_same_v<T, float>)
        return ReadDecimal(text);
    else
        return ReadWhole(text);
}
std::string Write(int value);
std::string Write(float value);

} // namespace Client::LevelEditor::SettingText
