#pragma once

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "game/Sources/Runtime/Configuration/GameServerConfigurationURLs.h"

namespace Client::Runtime {

// Binds the built-in GameServerConfigurationURLs as one instance; binds nothing (logged)
// when the resource is missing or unreadable.
class GameServerConfigurationURLsInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override {
        if (auto urls = GameServerConfigurationURLs::LoadBuiltIn())
            container.Bind<GameServerConfigurationURLs>().FromInstance(std::make_shared<GameServerConfigurationURLs>(*urls)).AsSingle();
    }
};

} // namespace Client::Runtime
