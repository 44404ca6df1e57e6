/*
 * Wires the local reminders into a dependency container: one prepare command for each kind of
 * reminder, the scheduler that gathers them, and the notification service it talks to. The
 * factories resolve their arguments from the container when they run, so the order of the bindings
 * here does not have to follow their dependencies. The configuration providers, the player profile
 * and the current activity state are not bound here, so they must be resolvable by the time a
 * factory needs them.
 */
#include "game/Sources/Runtime/System/Notifications/NotificationsInstaller.h"

#include "engine/App/Application.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Notifications/NotificationsScheduler.h"
#include "game/Sources/Runtime/System/Notifications/PrepareDailyChallengeNotificationCommand.h"
#include "game/Sources/Runtime/System/Notifications/PrepareDailyNotificationsCommand.h"
#include "game/Sources/Runtime/System/Notifications/PrepareDailyRewardsNotificationCommand.h"
#include "game/Sources/Runtime/System/Notifications/PrepareLevelCompleteNotificationsCommand.h"
#include "game/Sources/Runtime/System/Notifications/PrepareRaceNotificationsCommand.h"
#include "game/Sources/Runtime/System/Notifications/RecordingLocalNotifications.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/OpenRaceFromNotificationState.h"

namespace Client::Runtime {

void NotificationsInstaller::InstallBindings(Engine::DiContainer& container) {
    // The folder is settled once, at installation, and the level-complete factory keeps its own
    // copy; the application's data path is asked for only when no folder was set.
    const std::filesystem::path folder = m_folder ? *m_folder : Engine::Application::Current().PersistentDataPath();
    // This and the next four bindings share one interface, and the scheduler collects them with
    // ResolveAll; a new kind of reminder joins by adding another such binding.
    container.Bind<IPrepareNotificationsCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<PrepareDailyNotificationsCommand>(c.Resolve<NotificationsConfigurationProvider>());
        })
        .AsSingle();
    container.Bind<IPrepareNotificationsCommand>()
        .FromMethod([folder](Engine::DiContainer& c) {
            return std::make_shared<PrepareLevelCompleteNotificationsCommand>(c.Resolve<NotificationsConfigurationProvider>(),
                                                                              c.Resolve<PlayerProfile>(), folder);
        })
        .AsSingle();
    container.Bind<IPrepareNotificationsCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<PrepareRaceNotificationsCommand>(c.Resolve<NotificationsConfigurationProvider>(),
                                                                     c.Resolve<PlayerProfile>());
        })
        .AsSingle();
    container.Bind<IPrepareNotificationsCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<PrepareDailyRewardsNotificationCommand>(c.Resolve<NotificationsConfigurationProvider>(),
                                                                            c.Resolve<PlayerProfile>());
        })
        .AsSingle();
    container.Bind<IPrepareNotificationsCommand>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<PrepareDailyChallengeNotificationCommand>(
                c.Resolve<NotificationsConfigurationProvider>(), c.Resolve<PlayerProfile>(),
                c.Resolve<DailyChallengeConfigurationProvider>());
        })
        .AsSingle();
    // One binding serves all three types, so the scheduler is the same single object whether it is
    // reached as itself or through its initialise and dispose interfaces.
    container.Bind<NotificationsScheduler, Engine::IInitializable, Engine::IDisposable>()
        .FromMethod([](Engine::DiContainer& c) {
            // The scheduler is held by this container's binding, so the container outlives it.
            Engine::DiContainer* context = &c;
            // The commands are passed as a function, so they are resolved when the scheduler calls
            // it and not while it is being built.
            return std::make_shared<NotificationsScheduler>(
                NotificationsScheduler::CommandSource([context] { return context->ResolveAll<IPrepareNotificationsCommand>(); }),
                c.Resolve<OpenRaceFromNotificationState>(), c.Resolve<ICurrentActivityState>(), c.Resolve<ILocalNotifications>());
        })
        .AsSingle();
    // A state already bound in the container is kept, which requires that binding to be made
    // before this installer runs.
    if (!container.HasBinding<OpenRaceFromNotificationState>()) container.Bind<OpenRaceFromNotificationState>().AsSingle();
    // A service set on the installer comes first, then one already bound; the recording service is
    // used only when there is neither.
    if (m_service)
        container.Bind<ILocalNotifications>().FromInstance(m_service);
    else if (!container.HasBinding<ILocalNotifications>())
        container.Bind<ILocalNotifications>().FromInstance(std::make_shared<RecordingLocalNotifications>());
}

} // namespace Client::Runtime
