/*
 * Binds the player profile, its provider and the save command, so that loading and saving use one
 * folder: the one set in m_folder, or else the application's persistent data path.
 */
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfileInstaller.h"

#include "engine/App/Application.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfileProvider.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/SavePlayerProfileCommand.h"

namespace Client::Runtime {

void PlayerProfileInstaller::InstallBindings(Engine::DiContainer& container) {
    const std::filesystem::path folder = m_folder ? *m_folder : Engine::Application::Current().PersistentDataPath();
    auto provider = std::make_shared<PlayerProfileProvider>(folder);
    container.BindInstance(provider);
    container.Bind<PlayerProfile>()
        .FromMethod([provider](Engine::DiContainer&) { return provider->GetPlayerProfile(); })
        .AsSingle()
        .NonLazy();
    // The folder is captured by value because this method can run after InstallBindings has
    // returned; the command saves the profile bound above.
    container.Bind<SavePlayerProfileCommand>()
        .FromMethod([folder](Engine::DiContainer& c) {
            return std::make_shared<SavePlayerProfileCommand>(c.Resolve<PlayerProfile>(), folder);
        })
        .AsSingle();
}

} // namespace Client::Runtime
