/*
 * Guards each binding with HasBinding, so that installing twice into one container, or after
 * something else has bound its own state, leaves the first binding in place.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/State/DailyChallengeInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/State/ShowDailyChallengeWindowState.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"

namespace Client::Runtime {

void DailyChallengeInstaller::InstallBindings(Engine::DiContainer& container) {
    if (!container.HasBinding<DailyChallengeDateState>()) container.Bind<DailyChallengeDateState>().AsSingle();
    if (!container.HasBinding<ShowDailyChallengeWindowState>()) container.Bind<ShowDailyChallengeWindowState>().AsSingle();
}

} // namespace Client::Runtime
