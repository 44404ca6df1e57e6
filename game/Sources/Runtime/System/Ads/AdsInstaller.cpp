/*
 * Binds the popup's answer as a single instance, so each resolver reads what another wrote.
 */
#include "game/Sources/Runtime/System/Ads/AdsInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/Ads/RetryAdLoadingState.h"

namespace Client::Runtime {

void AdsInstaller::InstallBindings(Engine::DiContainer& container) { container.Bind<RetryAdLoadingState>().AsSingle(); }

} // namespace Client::Runtime
