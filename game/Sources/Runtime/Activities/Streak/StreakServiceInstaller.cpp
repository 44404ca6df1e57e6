/*
 * Registers the streak rules and the popup's opener with the container. Both bindings are
 * factories, so dependencies are looked up when an object is made, not while the bindings are
 * installed. The service asks for its collaborators with Resolve, the opener with TryResolve, so
 * an opener can still be made in a run that holds only some of its parts.
 */
#include "game/Sources/Runtime/Activities/Streak/StreakServiceInstaller.h"

#include <memory>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/OpenStreakPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/StreakService.h"

namespace Client::Runtime {

void StreakServiceInstaller::InstallBindings(Engine::DiContainer& container) {
    // The three types share one Bind, so AsSingle spans them together; three separate bindings
    // would not be tied to one object.
    container.Bind<StreakService, IStreakService, IStreakProgress>()
        .FromMethod([](Engine::DiContainer& c) {
            // The service has to be owned by a shared_ptr, because its tree nodes hold it through
            // enable_shared_from_this.
            return std::make_shared<StreakService>(c.Resolve<PlayerProfile>(), c.Resolve<StreaksConfigurationProvider>(),
                                                   c.Resolve<Analytics::SendBoosterUpdateAnalyticsEventCommand>(),
                                                   c.Resolve<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand>(),
                                                   c.Resolve<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(),
                                                   c.Resolve<Analytics::SendObjectiveProgressAnalyticsEventCommand>());
        })
        .AsSingle();
    // The popup's opener, made for each user with what the run holds then (the audio player
    // lives in "System_Audio").
    container.Bind<IOpenStreakPopupBehaviorTree>().FromMethod([](Engine::DiContainer& c) {
        auto open = std::make_shared<OpenStreakPopupBehaviorTree>();
        open->m_sceneLoader = c.TryResolve<BehaviorTree::Engine::Assets::AssetSceneLoader>();
        open->m_sendGenericAnalyticsEventCommand = c.TryResolve<Analytics::SendGenericAnalyticsEventCommand>();
        open->m_sendScreenInteractionAnalyticsEventCommand = c.TryResolve<Analytics::SendScreenInteractionAnalyticsEventCommand>();
        open->m_playOneShotEffect = c.TryResolve<PlayOneShotEffect>();
        return open;
    });
}

} // namespace Client::Runtime
