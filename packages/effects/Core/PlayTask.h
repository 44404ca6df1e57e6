#pragma once

#include "engine/Tasks/Task.h"

namespace Effects::Detail {

// The Task<> the effect interfaces hand out for a play whose own task carries a bool: it ends
// when that one does, the same way (finished, failed or cancelled).
::Engine::Task<> PlayTaskOf(::Engine::Task<bool> play);

} // namespace Effects::Detail
