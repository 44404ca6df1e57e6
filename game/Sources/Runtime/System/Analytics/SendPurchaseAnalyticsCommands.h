#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/ShopAnalyticsSources.h"
#include "game/Sources/Runtime/System/LiveOps/Store/Product.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"

namespace Client::Runtime {
class ICurrentActivityState;
class PlayerProfile;
class ReceivedPurchaseRewards;
} // namespace Client::Runtime

// The store-purchase reports. Unlike the other typed events they go straight to the platform
// analytics (no game type; an absent value stays a JSON null instead of becoming ""), with no
// guard of their own: a failure of the platform call reaches the caller. After a success report
// the attribution service gets "af_purchase" with the same payload as text (each value's text,
// a nested map as its JSON text; absent values left out).
namespace Client::Runtime::Analytics {

struct PurchaseStartedAnalyticsEventData {
    SolVendar::LiveOpsSdk::ShopItem ShopItem;
    std::string Screen;
};

struct PurchaseSuccessAnalyticsEventData {
    SolVendar::LiveOpsSdk::ShopItem ShopItem;
    int PrevHand = 0; // booster counts before the purchase
    int PrevHammer = 0;
    int PrevShuffle = 0;
    std::string Screen;
    ::Client::Runtime::StoreProduct StoreProduct; // the outcome's; its transaction id is reported
};

struct PiggyBankPurchaseSuccessAnalyticsEventData {
    SolVendar::LiveOpsSdk::ShopItem ShopItem;
    std::string Screen;
    ::Client::Runtime::StoreProduct StoreProduct; // the outcome's; its transaction id is reported
};

struct PurchaseFailureAnalyticsEventData {
    SolVendar::LiveOpsSdk::ShopItem ShopItem;
    int PrevHand = 0;
    int PrevHammer = 0;
    int PrevShuffle = 0;
    ::Client::Runtime::StoreProduct StoreProduct; // the outcome's; its transaction id is reported
    std::string FailureReason;
    std::string Screen;
};

struct PiggyBankPurchaseFailureAnalyticsEventData {
    SolVendar::LiveOpsSdk::ShopItem ShopItem;
    ::Client::Runtime::StoreProduct StoreProduct; // the outcome's; its transaction id is reported
    std::string FailureReason;
    std::string Screen;
};

// What the reports read: the outlets (the platform's by default), the profile, the shop (its
// id, configuration reference and store product ids), the rewards granted by the purchase and
// the current activity.
struct PurchaseAnalyticsSources {
    AnalyticsOutlets Outlets = AnalyticsOutlets::Platform();
    std::shared_ptr<PlayerProfile> Profile;
    std::shared_ptr<IShopAnalyticsSource> Shop;
    std::shared_ptr<ReceivedPurchaseRewards> Rewards;
    std::shared_ptr<ICurrentActivityState> CurrentActivity;
};

// Base of the six reports: holds the sources.
class PurchaseAnalyticsCommandBase {
public:
    explicit PurchaseAnalyticsCommandBase(PurchaseAnalyticsSources sources) : m_s(std::move(sources)) {}

protected:
    PurchaseAnalyticsSources m_s;
};

// "Store_Product_Purchase_Started", argument "product_id", the record's screen: "balance_type"
// "SC", "balance", "balance_hand", "balance_shuffle", "balance_hammer", "app_store_id",
// "dollar_value", "catalog_id", "leaderboard_level" (league score), "level", "source " ("Lobby"
// in the lobby, else "Game_Screen").
class SendPurchaseStartedAnalyticsCommand final : public ::Commands::INoResponseCommand<PurchaseStartedAnalyticsEventData>,
                                                  PurchaseAnalyticsCommandBase {
public:
    using EventData = PurchaseStartedAnalyticsEventData;
    using PurchaseAnalyticsCommandBase::PurchaseAnalyticsCommandBase;
    void Execute(EventData data) override;
};

// As the regular report without the three booster balances.
class SendPiggyBankPurchaseStartedAnalyticsCommand final
    : public ::Commands::INoResponseCommand<PurchaseStartedAnalyticsEventData>,
      PurchaseAnalyticsCommandBase {
public:
    using EventData = PurchaseStartedAnalyticsEventData;
    using PurchaseAnalyticsCommandBase::PurchaseAnalyticsCommandBase;
    void Execute(EventData data) override;
};

// "Store_Product_Purchase_Success", argument "shops_catalog_product_id", the record's screen:
// "config_ref", "balance_type", "balance", "balance_hand", "balance_shuffle", "balance_hammer"
// (after the purchase), "app_store_id", "dollar_value", "transaction_id ", "level", "ordinal"
// (purchase count), "item_type" ("Bundle" for two or more granted rewards, else the reward's
// type), "position" (of the store product id in the shop's list, -1 when missing), "view"
// (absent), "powerup_inventory" (the counts before: hand, hammer, shuffle), "user_reward_id"
// (only for exactly one reward). Then "af_purchase".
class SendPurchaseSuccessAnalyticsCommand final : public ::Commands::INoResponseCommand<PurchaseSuccessAnalyticsEventData>,
                                                  PurchaseAnalyticsCommandBase {
public:
    using EventData = PurchaseSuccessAnalyticsEventData;
    using PurchaseAnalyticsCommandBase::PurchaseAnalyticsCommandBase;
    void Execute(EventData data) override;
};

// As the regular success report with "config_ref", "balance_type", "balance", "app_store_id",
// "dollar_value", "transaction_id ", "level", "ordinal", "item_type", "view", "user_reward_id".
class SendPiggyBankPurchaseSuccessAnalyticsCommand final
    : public ::Commands::INoResponseCommand<PiggyBankPurchaseSuccessAnalyticsEventData>,
      PurchaseAnalyticsCommandBase {
public:
    using EventData = PiggyBankPurchaseSuccessAnalyticsEventData;
    using PurchaseAnalyticsCommandBase::PurchaseAnalyticsCommandBase;
    void Execute(EventData data) override;
};

// "Store_Product_Purchase_Failure", argument "product_id", screen "Shop": "config_ref",
// "balance_type", "balance", "balance_hand", "balance_shuffle", "balance_hammer", "app_store_id",
// "dollar_value", "level", "ordinal", "position", "catalog_id", "view" (absent), "error".
class SendPurchaseFailureAnalyticsCommand final : public ::Commands::INoResponseCommand<PurchaseFailureAnalyticsEventData>,
                                                  PurchaseAnalyticsCommandBase {
public:
    using EventData = PurchaseFailureAnalyticsEventData;
    using PurchaseAnalyticsCommandBase::PurchaseAnalyticsCommandBase;
    void Execute(EventData data) override;
};

// As the regular failure report without the three booster balances.
class SendPiggyBankPurchaseFailureAnalyticsCommand final
    : public ::Commands::INoResponseCommand<PiggyBankPurchaseFailureAnalyticsEventData>,
      PurchaseAnalyticsCommandBase {
public:
    using EventData = PiggyBankPurchaseFailureAnalyticsEventData;
    using PurchaseAnalyticsCommandBase::PurchaseAnalyticsCommandBase;
    void Execute(EventData data) override;
};

} // namespace Client::Runtime::Analytics
