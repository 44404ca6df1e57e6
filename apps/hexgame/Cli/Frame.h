#pragma once

#include "engine/Math/Color.h"

namespace Hexgame {

// The colour of the game's frame behind everything; the letterbox bars beside it are black.
inline constexpr Engine::Color32 kBackground{28, 41, 69, 255};

} // namespace Hexgame
