#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/commands/Commands/IAsyncCommand.h"
#include "engine/Scenes/Behaviour.h"

namespace Commands::Engine {

// An asynchronous command placed on a scene object; the installer binds IAsyncCommand<Ts...>
// to the instance. Forms: ComponentAsyncCommand<>, <TInput, TOutput>,
// <TInput1, TInput2, TOutput>, <TInput1, TInput2, TInput3, TOutput>. Execute (token last)
// is left to the subclass; a new call may come while an earlier task still runs.
template <typename... Ts>
class ComponentAsyncCommand : public ::Engine::Behaviour, public IAsyncCommand<Ts...> {
    static_assert(sizeof...(Ts) != 1, "an asynchronous component command with a result takes an input");

protected:
    ComponentAsyncCommand() = default;
};

} // namespace Commands::Engine
