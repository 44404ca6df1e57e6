#include "game/Sources/Runtime/Activities/RateUs/RateUsInstaller.h"

#include <memory>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/RateUs/StoreReview/ScriptedReviewManager.h"
#include "game/Sources/Runtime/Activities/RateUs/StoreReview/StoreReviewService.h"
#include "game/Sources/Runtime/Activities/SettingsPopup/SupportConfig.h"

namespace Client::Runtime {

void RateUsInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<ScriptedReviewManager, IReviewManager>()
        .FromMethod([](Engine::DiContainer&) { return std::make_shared<ScriptedReviewManager>(); })
        .AsSingle();
    container.Bind<StoreReviewService>()
        .FromMethod([](Engine::DiContainer& c) { return std::make_shared<StoreReviewService>(c.Resolve<IReviewManager>()); })
        .AsSingle();
    if (!container.HasBinding<SupportConfig>())
        container.Bind<SupportConfig>()
            .FromMethod([](Engine::DiContainer&) {
                return std::make_shared<SupportConfig>("support@hexgame.example", "Hexgame support", "https://hexgame.example/privacy",
                                                       "https://hexgame.example/terms");
            })
            .AsSingle();
}

} // namespace Client::Runtime
