#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Shop/ShopScene.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/LiveOps/Store/StoreScript.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {

// An end-to-end run over `liveOps` up to the lobby with the ad-free button unlocked, NoAdsDays 7,
// the client's catalogue in ShopState and the shop's scene with its grant loaded.
struct NoAdsRun : EndToEndTest {
    explicit NoAdsRun(std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps) : EndToEndTest({}, std::move(liveOps)) {}

    // The store answers every purchase with `json`'s default step (bound before the service is made).
    void ScriptStore(const char* json) {
        std::string error;
        auto script = StoreScript::Parse(json, error);
        ASSERT_TRUE(script) << error;
        Game().ApplicationContext().Bind<StoreScript>().FromInstance(std::make_shared<StoreScript>(std::move(*script)));
    }
    // The failure reports' reasons, in order.
    std::vector<std::string> FailureReasons() const {
        std::vector<std::string> reasons;
        for (const auto& event : analytics.outlets->platform)
            if (event.name == "Store_Product_Purchase_Failure" && event.payload)
                if (const auto* reason = event.payload->Find("error"))
                    reasons.push_back(Analytics::SendGenericAnalyticsEventCommand::TextOf(*reason));
        return reasons;
    }

    // `frames` bounds the catalogue's fetch, which a client over the network answers later.
    void Open(int frames = 50) {
        auto configuration = App<GameConfigurationProvider>()->Editable();
        configuration->NoAdsUnlockLevel = 0;
        configuration->NoAdsDays = 7;
        auto inApps = App<LiveOpsInApps>();
        Engine::Task<> fetched = inApps->FetchCatalog();
        ASSERT_TRUE(RunUntil([&] { return fetched.IsCompleted(); }, frames));
        App<ShopState>()->SetValue(inApps->ShopResult().Shop);
        EnterLobby();
        if (!Loaded(ShopScene::Name)) Scenes().AssetCatalogue().LoadSceneAsync(ShopScene::Name);
        ASSERT_TRUE(RunUntil([&] { return Loaded(ShopScene::Name); }, 50));
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("No Ads")); }, 100));
    }
};

} // namespace Client::Runtime::Testing
