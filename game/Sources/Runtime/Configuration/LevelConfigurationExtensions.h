#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"

namespace Client::Runtime::LevelConfigurationExtensions {

// Whether a saved level still belongs to the level configured now: identity,
// colours, fixed hands, score and wood targets, hand name, the settings that change
// play (ScaleBRC within 0.001) and the cell positions in order. A saved level keeps
// its own chips and locks, so cell contents are not compared. False when income is null.
bool IsEqual(const LevelConfiguration& savedLevelConfiguration, const LevelConfiguration* incomeLevelConfiguration);
inline bool IsEqual(const LevelConfiguration& saved, const LevelConfiguration& income) { return IsEqual(saved, &income); }

// The level at a level index: the first level whose Id equals the id at that position of the
// order. ArgumentOutOfRangeError "No level configuration in order for player level {index}!"
// for an index outside the order; KeyNotFoundError naming the id when no level has it.
std::shared_ptr<::Client::Runtime::LevelConfiguration> LevelConfiguration(const LevelsConfiguration& levelsConfiguration,
                                                                          const LevelsOrderConfiguration& levelsOrderConfiguration,
                                                                          int currentLevel);

// The first level whose Id equals levelId; else, logged ("No debug level configuration with id
// {id}!"), the first level of the list; null when the list is empty.
std::shared_ptr<::Client::Runtime::LevelConfiguration> DebugLevelConfiguration(const LevelsConfiguration& levelsConfiguration,
                                                                               const std::optional<std::string>& levelId);

} // namespace Client::Runtime::LevelConfigurationExtensions
