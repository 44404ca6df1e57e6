/*
 * Registers the review manager under its interface and builds the review service on top of it, so
 * replacing the manager means changing only the first binding.
 */
#include "game/Sources/Runtime/Activities/RateUs/RateUsInstaller.h"

#include <memory>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/RateUs/StoreReview/ScriptedReviewManager.h"
#include "game/Sources/Runtime/Activities/RateUs/StoreReview/StoreReviewService.h"

namespace Client::Runtime {

void RateUsInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<ScriptedReviewManager, IReviewManager>()
        .FromMethod([](Engine::DiContainer&) { return std::make_shared<ScriptedReviewManager>(); })
        .AsSingle();
    // The manager is resolved inside the factory, when the service is created, and by interface,
    // so the service never names the concrete class.
    container.Bind<StoreReviewService>()
        .FromMethod([](Engine::DiContainer& c) { return std::make_shared<StoreReviewService>(c.Resolve<IReviewManager>()); })
        .AsSingle();
}

} // namespace Client::Runtime
