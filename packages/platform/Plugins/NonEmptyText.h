#pragma once

#include <optional>
#include <string>

namespace SolVendar {

// Whether an optional text holds at least one character.
inline bool NonEmpty(const std::optional<std::string>& text) { return text && !text->empty(); }

} // namespace SolVendar
