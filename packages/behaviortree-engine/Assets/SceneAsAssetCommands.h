#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <string>

#include "packages/commands/Commands/INoResponseCommand.h"

namespace BehaviorTree::Engine::Assets {

// Queue a load or an unload of the asset scene with that name.
class ILoadSceneAsAssetCommand : public Commands::INoResponseCommand<std::string> {};
class IUnloadSceneAsAssetCommand : public Commands::INoResponseCommand<std::string> {};

} // namespace BehaviorTree::Engine::Assets
