#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/commands/Commands/INoResponseCommand.h"
#include "engine/Scenes/Behaviour.h"

namespace Commands::Engine {

// A synchronous command without result placed on a scene object, with one to four inputs;
// the installer binds INoResponseCommand<TInputs...> to the instance.
template <typename... TInputs>
class NoResponseComponentCommand : public ::Engine::Behaviour, public INoResponseCommand<TInputs...> {
    static_assert(sizeof...(TInputs) >= 1 && sizeof...(TInputs) <= 4, "one to four inputs");

protected:
    NoResponseComponentCommand() = default;
};

} // namespace Commands::Engine
