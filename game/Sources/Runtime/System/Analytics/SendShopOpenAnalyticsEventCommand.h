#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/ShopAnalyticsSources.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"

namespace Client::Runtime {
class PlayerProfile;
}

namespace Client::Runtime::Analytics {

struct ShopOpenAnalyticsEventData {
    std::string Source;
};

// "Store_Open", argument "product_id" = the product ids of every item of every section, in the
// shop's order, joined with ","; the current mode's game type; screen "Shop". Payload "source",
// "level", "balance" (coins), "config_ref", "catalog_id", "page" "1", and "ccv_id" = the
// creatives' ids joined with "," only when the live-operations client exists and holds some.
// Any failure is logged and nothing is sent.
class SendShopOpenAnalyticsEventCommand final : public ::Commands::INoResponseCommand<ShopOpenAnalyticsEventData> {
public:
    using EventData = ShopOpenAnalyticsEventData;
    SendShopOpenAnalyticsEventCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender, std::shared_ptr<PlayerProfile> profile,
                                      std::shared_ptr<GameModeState> gameMode, std::shared_ptr<IShopAnalyticsSource> shop,
                                      std::shared_ptr<ILiveOpsCreativesSource> creatives)
        : m_sender(std::move(sender)), m_profile(std::move(profile)), m_gameMode(std::move(gameMode)), m_shop(std::move(shop)),
          m_creatives(std::move(creatives)) {}
    void Execute(EventData data) override;

private:
    std::shared_ptr<SendGenericAnalyticsEventCommand> m_sender;
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<GameModeState> m_gameMode;
    std::shared_ptr<IShopAnalyticsSource> m_shop;
    std::shared_ptr<ILiveOpsCreativesSource> m_creatives;
};

} // namespace Client::Runtime::Analytics
