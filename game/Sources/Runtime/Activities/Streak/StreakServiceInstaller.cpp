#include "game/Sources/Runtime/Activities/Streak/StreakServiceInstaller.h"

#include <memory>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Streak/StreakService.h"

namespace Client::Runtime {

void StreakServiceInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<StreakService, IStreakService, IStreakProgress>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<StreakService>(c.Resolve<PlayerProfile>(), c.Resolve<StreaksConfigurationProvider>(),
                                                   c.Resolve<Analytics::SendBoosterUpdateAnalyticsEventCommand>(),
                                                   c.Resolve<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand>(),
                                                   c.Resolve<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(),
                                                   c.Resolve<Analytics::SendObjectiveProgressAnalyticsEventCommand>());
        })
        .AsSingle();
}

} // namespace Client::Runtime
