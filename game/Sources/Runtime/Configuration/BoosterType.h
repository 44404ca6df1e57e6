#pragma once

#include "engine/Core/Enum.h"

namespace Client::Runtime {

// The kinds of booster. The member names are the texts analytics send for a booster and the
// keys of the used boosters in the level file.
HEX_ENUM(BoosterType, int, (Hammer, 0), (Shuffle, 1), (Hand, 2));

} // namespace Client::Runtime
