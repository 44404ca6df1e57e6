#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/commands/Commands/ICommand.h"
#include "engine/Scenes/Behaviour.h"

namespace Commands::Engine {

// A synchronous command placed on a scene object, so that it can hold the scene's
// references; the scene's installer binds ICommand<Ts...> to the instance. Forms:
// ComponentCommand<>, <TOutput>, <TInput, TOutput>, <TInput1, TInput2, TOutput>,
// <TInput1, TInput2, TInput3, TOutput>. Execute is left to the subclass; nothing runs on
// the lifecycle callbacks and calls are not guarded against overlap.
template <typename... Ts>
class ComponentCommand : public ::Engine::Behaviour, public ICommand<Ts...> {
protected:
    ComponentCommand() = default;
};

} // namespace Commands::Engine
