#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/commands/Commands/INoResponseAsyncCommand.h"
#include "engine/Scenes/Behaviour.h"

namespace Commands::Engine {

// An asynchronous command without result placed on a scene object, with one to three
// inputs; the installer binds INoResponseAsyncCommand<TInputs...> to the instance.
template <typename... TInputs>
class NoResponseComponentAsyncCommand : public ::Engine::Behaviour, public INoResponseAsyncCommand<TInputs...> {
protected:
    NoResponseComponentAsyncCommand() = default;
};

} // namespace Commands::Engine
