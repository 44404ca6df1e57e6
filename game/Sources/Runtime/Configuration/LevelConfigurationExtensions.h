#pragma once

#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"

namespace Client::Runtime::LevelConfigurationExtensions {

// Whether a saved level still belongs to the level configured now: identity,
// colours, fixed hands, score and wood targets, hand name, the settings that change
// play (ScaleBRC within 0.001) and the cell positions in order. A saved level keeps
// its own chips and locks, so cell contents are not compared. False when income is null.
bool IsEqual(const LevelConfiguration& savedLevelConfiguration, const LevelConfiguration* incomeLevelConfiguration);
inline bool IsEqual(const LevelConfiguration& saved, const LevelConfiguration& income) { return IsEqual(saved, &income); }

} // namespace Client::Runtime::LevelConfigurationExtensions
