#pragma once

#include "engine/Math/Vector2.h"

namespace Client::Runtime::LobbyLayout {

// The Play button's rectangle as fractions of the screen (the lobby's canvas): what the other
// lobby scenes' tooltips keep clear of.
inline constexpr Engine::Vector2 PlayButtonMin{0.2f, 0.12f};
inline constexpr Engine::Vector2 PlayButtonMax{0.8f, 0.2f};

} // namespace Client::Runtime::LobbyLayout
