#pragma once

#include <cstddef>
#include <string>

#include "game/Sources/Runtime/Configuration/LevelLayoutConfig.h"

namespace Client::LevelEditor::LevelUploadExtensions {

// Hex digits kept of a layout's content hash.
inline constexpr std::size_t MaxLength = 8;

// The layout's compact JSON text (the levels file's keys and order, unset optional settings
// left out), as UTF-8.
std::string CompactText(const Client::Runtime::LevelLayoutConfig& layout);
// The first MaxLength lower-case hex digits of the SHA-256 of CompactText. The whole layout
// counts, its ContentHash and BankId too: callers leave them none and 0.
std::string GetHashString(const Client::Runtime::LevelLayoutConfig& layout);

} // namespace Client::LevelEditor::LevelUploadExtensions
