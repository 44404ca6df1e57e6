#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a player may choose as a display name: control characters (C0, DEL, C1) are removed
// and the name is cut to MaxCodePoints code points. A name is accepted when something other
// than spaces is left.
namespace Client::Runtime::PlayerNameRule {

inline constexpr std::size_t MaxCodePoints = 20;

std::string Clean(std::string_view typed);
bool Accepts(std::string_view cleaned);

} // namespace Client::Runtime::PlayerNameRule
