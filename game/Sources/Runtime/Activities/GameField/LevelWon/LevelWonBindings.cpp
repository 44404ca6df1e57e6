/*
 * Registers the services of the level-won popup and one of two payout commands behind the same
 * interface. Code that resolves IUpdateProgressCommand therefore need not know the mode; the
 * choice lies in which of the two payout functions is called.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonBindings.h"

#include <memory>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelPayoutCommands.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/RaceNotices.h"

namespace Client::Runtime::LevelWonBindings {

namespace {

template <typename Payout>
void BindPayout(Engine::DiContainer& container) {
    container.Bind<IUpdateProgressCommand>()
        .FromMethod([](Engine::DiContainer& scene) {
            // A freshly made payout has null services, and without the Inject call Execute would
            // find no profile and only log an error.
            auto payout = std::make_shared<Payout>();
            payout->Inject(scene);
            return std::static_pointer_cast<IUpdateProgressCommand>(payout);
        })
        .AsSingle();
}

} // namespace

void BindPopupServices(Engine::DiContainer& container) {
    container.Bind<MultiplyLevelWinState>().AsSingle();
    // A binding this container already holds is kept, so a custom IRaceNotices has to be bound
    // before this call.
    if (!container.HasOwnBinding<IRaceNotices>()) container.Bind<IRaceNotices>().To<RaceNotices>().AsSingle();
}

void BindJourneyPayout(Engine::DiContainer& container) { BindPayout<UpdateJourneyProgressCommand>(container); }

void BindDailyChallengePayout(Engine::DiContainer& container) { BindPayout<UpdateDailyChallengeProgressCommand>(container); }

} // namespace Client::Runtime::LevelWonBindings
