#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Render/Sprite.h"

// Small pictures kept as text in the built-in data: a palette of one-character keys to HTML
// colours ("#rrggbb", "#rrggbbaa", "red") and rows of keys, the top row first:
//   {"Palette": {"a": "#5b8def", ".": "#00000000"}, "Pixels": ["..aa..", ".aaaa."]}
// A key missing from the palette is transparent. Rows of unequal length, no rows, more than
// MaxSide rows or columns, or a colour that does not read give no picture (logged with `what`).
namespace Client::Runtime::PixelPicture {

inline constexpr int MaxSide = 128;

// The picture as a sprite (pivot in the middle, filtered as points), or null.
std::shared_ptr<Engine::Sprite> Read(const nlohmann::json& picture, const std::string& what);

} // namespace Client::Runtime::PixelPicture
