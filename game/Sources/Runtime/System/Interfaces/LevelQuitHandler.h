#pragma once

#include "engine/Scenes/Behaviour.h"

namespace Client::Runtime {

// The level's quit handler as the popups over a level see it: an object they switch off while
// they are up (while off, leaving the application reports no discontinued game). The game field
// binds its handler under this contract too.
class LevelQuitHandler : public Engine::Behaviour {};

} // namespace Client::Runtime
