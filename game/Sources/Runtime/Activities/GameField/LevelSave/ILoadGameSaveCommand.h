#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/SavedLevelConfiguration.h"
#include "packages/commands/Commands/ICommand.h"

namespace Client::Runtime {

// The saved level in progress for a level, or none.
using ILoadGameSaveCommand = Commands::ICommand<LevelConfiguration, std::shared_ptr<const SavedLevelConfiguration>>;

} // namespace Client::Runtime
