#pragma once

#include "game/Sources/Runtime/Configuration/GenericLevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/OverrideLevelConfiguration.h"

namespace Client::Runtime::OverrideLevelConfigurationExtension {

// Fills every absent optional setting from the generic settings; present ones stay.
// Afterwards all eight are present. A block size below 1 would stop the merge search
// from ever finishing: a level's is replaced by the generic one, a generic one by 1
// (both logged).
void UpdateFrom(OverrideLevelConfiguration& configuration, const GenericLevelConfiguration& other);

} // namespace Client::Runtime::OverrideLevelConfigurationExtension
