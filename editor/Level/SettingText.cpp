/*
 * Forwards number reading and writing to the engine's string helpers, so the setting inputs share
 * one number format.
 */
#include "editor/Level/SettingText.h"

#include <cstdint>

#include "engine/Core/Text.h"

namespace Client::LevelEditor::SettingText {

// The 32-bit type sets the range: "2147483647" is read, "2147483648" gives none.
std::optional<int> ReadWhole(std::string_view text) noexcept { return Engine::Strings::TryParse<std::int32_t>(text); }

std::optional<float> ReadDecimal(std::string_view text) noexcept { return Engine::Strings::TryParse<float>(text); }

std::string Write(int value) { return Engine::Strings::ToString(value); }

std::string Write(float value) { return Engine::Strings::ToString(value); }

} // namespace Client::LevelEditor::SettingText
