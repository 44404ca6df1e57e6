#pragma once

#include "engine/Scenes/Behaviour.h"

namespace SolVendar::Ads {

// Runs the ad manager's frame-stepped routines on its persistent object; no behaviour of its own.
class RoutineHelper final : public Engine::Behaviour {};

} // namespace SolVendar::Ads
