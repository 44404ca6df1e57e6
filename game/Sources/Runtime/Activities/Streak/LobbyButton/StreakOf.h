#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

// The profile's streak; none without a profile or a streak.
inline const Streak* StreakOf(const std::shared_ptr<PlayerProfile>& profile) { return profile ? profile->Streak().get() : nullptr; }

} // namespace Client::Runtime
