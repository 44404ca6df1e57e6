#pragma once

#include <string>
#include <string_view>

#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"

namespace Client::Runtime::ChipText {

// Chips travel in files as UTF-8 text, one chip per UTF-16 unit. Invalid UTF-8
// bytes read as U+FFFD; a lone surrogate chip is written as U+FFFD.
ChipArray FromUtf8(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(const Chip* chips, std::size_t count);
inline std::string ToUtf8(const ChipArray& chips) { return ToUtf8(chips.data(), chips.size()); }
inline std::string ToUtf8(std::u16string_view chips) { return ToUtf8(chips.data(), chips.size()); }
std::string ToUtf8(Chip chip);

} // namespace Client::Runtime::ChipText
