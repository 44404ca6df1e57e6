#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Logged copies of request and answer texts never hold a token: the value of every JSON
// member (at any depth) or query parameter named "token" or ending in "_token" or "_jwt"
// (any case) becomes kRedacted. Text that is not JSON is scanned for such quoted members and
// parameters.
inline constexpr std::string_view kRedacted = "<redacted>";

bool IsTokenName(std::string_view name);
std::string RedactTokens(std::string_view text);

} // namespace Engine
