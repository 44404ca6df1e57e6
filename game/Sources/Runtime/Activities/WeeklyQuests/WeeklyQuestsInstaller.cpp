/*
 * Binds the weekly quests' observer and service, each once under its class and its interface, so
 * both names give the same object. The factories resolve what they need when they run, from the
 * container handed to them, so those bindings need not exist yet while this installer runs.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsInstaller.h"

#include <memory>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsObserver.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsService.h"

namespace Client::Runtime {

void WeeklyQuestsInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<WeeklyQuestsObserver, IWeeklyQuestsObserver>()
        .FromMethod([](Engine::DiContainer& c) {
            // The mode state is optional: without a binding the observer gets a fresh one of its
            // own, which no other object holds.
            auto mode = c.TryResolve<GameModeState>();
            return std::make_shared<WeeklyQuestsObserver>(c.Resolve<PlayerProfile>(),
                                                          c.Resolve<Analytics::SendEventProgressAnalyticsEventCommand>(),
                                                          mode ? mode : std::make_shared<GameModeState>());
        })
        .AsSingle();
    container.Bind<WeeklyQuestsService, IWeeklyQuestsService>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<WeeklyQuestsService>(c.Resolve<PlayerProfile>(), c.Resolve<WeeklyQuestsConfigurationProvider>(),
                                                         c.Resolve<Analytics::SendEventCompleteAnalyticsEventCommand>(),
                                                         c.Resolve<Analytics::SendRewardsAnalyticsCommand>());
        })
        .AsSingle();
}

} // namespace Client::Runtime
