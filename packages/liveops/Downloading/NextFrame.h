#pragma once

#include <chrono>

#include "engine/Tasks/Delay.h"
#include "engine/Tasks/Task.h"

namespace SolVendar::LiveOpsSdk {

// A wait that ends in the next frame's dispatcher drain.
inline Engine::Task<> NextFrame() { return Engine::Delay(std::chrono::milliseconds(1)); }

} // namespace SolVendar::LiveOpsSdk
