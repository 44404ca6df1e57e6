/*
 * Registers the two bot commands with factories that resolve their dependencies from the
 * container. The bot command therefore receives the same single name command that is bound just
 * before it.
 */
#include "game/Sources/Runtime/Activities/Bots/BotsInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotCommand.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotNameCommand.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"

namespace Client::Runtime {

void BotsInstaller::InstallBindings(Engine::DiContainer& container) {
    using C = Engine::DiContainer;
    container.Bind<GenerateBotNameCommand>()
        .FromMethod([](C& c) { return std::make_shared<GenerateBotNameCommand>(c.Resolve<BotNamesGenerationConfigurationProvider>()); })
        .AsSingle();
    // The avatars come from this installer, not from the container. The lambda holds its own
    // shared pointer, so it stays valid after the installer is gone.
    container.Bind<GenerateBotCommand>()
        .FromMethod([avatars = m_avatars](C& c) {
            return std::make_shared<GenerateBotCommand>(c.Resolve<GenerateBotNameCommand>(), c.Resolve<BotsBehaviorConfigurationProvider>(),
                                                        avatars);
        })
        .AsSingle();
}

} // namespace Client::Runtime
