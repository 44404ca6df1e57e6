#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/DispatcherRequestStates.h"
#include "packages/commands/Commands/ICommand.h"
#include "packages/commands/Commands/INoResponseCommand.h"

namespace Client::Runtime {

// The requests to the activity dispatcher. Each one is a plain write and returns at once;
// the dispatcher serves it on a later pass of its loop. Requests are not queued: a second
// one of the same kind before the first is served replaces it.

// Makes the activity current and clears the ready flag, in that order.
class ILoadNextActivityCommand : public Commands::INoResponseCommand<std::string> {};
// Asks for the activity to be unloaded.
class IUnloadActivityCommand : public Commands::INoResponseCommand<std::string> {};
// Asks for the current activity to be unloaded and loaded again.
class IReloadCurrentActivityCommand : public Commands::ICommand<> {};

// The states come from the container when the component is injected.
class LoadNextActivityCommand final : public Engine::Behaviour, public ILoadNextActivityCommand {
public:
    std::shared_ptr<CurrentActivityState> m_currentActivityState;
    std::shared_ptr<NextActivityIsReadyState> m_nextActivityIsReadyState;

    void Execute(std::string activity) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadNextActivityCommand>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
};

// Writes into the scene's UnloadActivityState (m_unloadActivityState).
class UnloadActivityCommand final : public Engine::Behaviour, public IUnloadActivityCommand {
public:
    Engine::Ref<UnloadActivityState> m_unloadActivityState;

    void Execute(std::string activity) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UnloadActivityCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_unloadActivityState); }
};

// Sets the scene's ReloadActivityState (m_reloadActivityState).
class ReloadCurrentActivityCommand final : public Engine::Behaviour, public IReloadCurrentActivityCommand {
public:
    Engine::Ref<ReloadActivityState> m_reloadActivityState;

    void Execute() override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ReloadCurrentActivityCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_reloadActivityState); }
};

} // namespace Client::Runtime
