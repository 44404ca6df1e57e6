/*
 * Offers three scene components in the container under their command interfaces and lets the
 * container make two shared states. The command references must be filled before InstallBindings
 * runs, because it hands them over as instances.
 */
#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"

namespace Client::Runtime {

// Binds, in order: ILoadNextActivityCommand, IReloadCurrentActivityCommand, a new
// SwitchedFromDifferentActivityState, IUnloadActivityCommand, a new AllLoadedActivitiesList.
// The command components are set on the installer by the scene.
class ActivityDispatcherInstaller final : public Engine::MonoInstaller {
public:
    Engine::Ref<LoadNextActivityCommand> m_loadNextActivityCommand;
    Engine::Ref<ReloadCurrentActivityCommand> m_reloadCurrentActivityCommand;
    Engine::Ref<UnloadActivityCommand> m_unloadActivityCommand;

    void InstallBindings(Engine::DiContainer& container) override {
        container.Bind<ILoadNextActivityCommand>().FromInstance(m_loadNextActivityCommand).AsSingle();
        container.Bind<IReloadCurrentActivityCommand>().FromInstance(m_reloadCurrentActivityCommand).AsSingle();
        // No instance is given, so the container supplies the single object that the dispatcher
        // tree later resolves by this concrete type.
        container.Bind<SwitchedFromDifferentActivityState>().AsSingle();
        container.Bind<IUnloadActivityCommand>().FromInstance(m_unloadActivityCommand).AsSingle();
        container.Bind<AllLoadedActivitiesList>().AsSingle();
    }

    // The copy still refers to the source's commands until RemapReferences runs on it.
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ActivityDispatcherInstaller>(*this); }
    // Each Ref member needs its line here; one left out would keep a cloned installer on the
    // source's command.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_loadNextActivityCommand);
        map.Remap(m_reloadCurrentActivityCommand);
        map.Remap(m_unloadActivityCommand);
    }
};

} // namespace Client::Runtime
