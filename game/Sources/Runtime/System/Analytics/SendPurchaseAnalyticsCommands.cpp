/*
 * Reports store purchases: started, succeeded and failed, each in a regular and a piggy bank form.
 * A local Report collects the payload through chained calls and then logs it straight to the
 * platform outlet, without the generic command. The success commands afterwards send the same
 * payload as text to the attribution outlet. Nothing is caught here, so a missing profile or shop
 * throws to the caller before anything is sent.
 */
#include "game/Sources/Runtime/System/Analytics/SendPurchaseAnalyticsCommands.h"

#include <algorithm>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventBuilder.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"

namespace Client::Runtime::Analytics {

namespace SVA = ::SolVendar::Analytics;
using SVA::PayloadValue;

namespace {

constexpr const char* PurchaseStarted = "Store_Product_Purchase_Started";
constexpr const char* PurchaseSuccess = "Store_Product_Purchase_Success";
constexpr const char* PurchaseFailure = "Store_Product_Purchase_Failure";
// This is the predefined purchase event name of AppsFlyer; any other spelling would count as a
// custom event.
constexpr const char* AttributionPurchase = "af_purchase";

// One report's payload and its way out.
class Report {
public:
    // The profile is tested once here, which lets Profile() dereference it freely in the steps
    // that follow.
    explicit Report(const PurchaseAnalyticsSources& s) : m_s(s), m_payload(std::make_shared<SVA::ObjectPayload>()) {
        if (!m_s.Profile) throw Engine::NullReferenceError("The purchase analytics need the player profile.");
    }

    Report& Add(const char* key, PayloadValue value) {
        m_payload->Set(key, std::move(value));
        return *this;
    }
    // Stores a JSON null, so the key stays in the platform payload while SendAttribution leaves it
    // out.
    Report& Absent(const char* key) { return Add(key, PayloadValue(Engine::Json(nullptr))); }

    const PlayerProfile& Profile() const { return *m_s.Profile; }
    // Tested at each use rather than in the constructor. Every report asks for the config
    // reference or the catalog before Log, so a missing shop stops the event.
    const IShopAnalyticsSource& Shop() const {
        if (!m_s.Shop) throw Engine::NullReferenceError("The purchase analytics have no shop.");
        return *m_s.Shop;
    }
    Report& ConfigRef() { return Add("config_ref", PayloadValue(Shop().ConfigRef())); }
    Report& Balance() { return Add("balance_type", PayloadValue("SC")).Add("balance", PayloadValue(Profile().SoftCurrency())); }
    Report& BoosterBalances() {
        return Add("balance_hand", PayloadValue(Profile().HandPowerupsNumber()))
            .Add("balance_shuffle", PayloadValue(Profile().ShufflePowerupsNumber()))
            .Add("balance_hammer", PayloadValue(Profile().HammerPowerupsNumber()));
    }
    // Both entries come from the item's current price, not from the ProductId that the callers
    // pass as the event argument.
    Report& Product(const SolVendar::LiveOpsSdk::ShopItem& item) {
        return Add("app_store_id", PayloadValue(item.CurrentPrice().StoreProductId)).Add("dollar_value", PayloadValue(item.CurrentPrice().UsdCurrency()));
    }
    Report& Level() { return Add("level", PayloadValue(EventBuilder::LevelNumber(Profile()))); }
    Report& Ordinal() { return Add("ordinal", PayloadValue(Profile().PurchaseCount)); }
    // Zero-based place of the item in the shop's list, matched by store product id. In a list A,
    // B, C the item B gives 1; an unlisted item gives -1, and a repeated id gives its first place.
    Report& Position(const SolVendar::LiveOpsSdk::ShopItem& item) {
        // Kept in a local so that begin and end belong to the same list.
        const auto ids = Shop().StoreProductIds();
        const auto found = std::find(ids.begin(), ids.end(), item.CurrentPrice().StoreProductId);
        return Add("position", PayloadValue(found == ids.end() ? -1 : static_cast<int>(found - ids.begin())));
    }
    Report& CatalogId() { return Add("catalog_id", PayloadValue(Shop().CatalogId())); }
    // "item_type": "Bundle" for two or more granted rewards, else the one reward's type (absent
    // without any).
    Report& ItemType() {
        const auto rewards = Granted();
        if (rewards.size() >= 2) return Add("item_type", PayloadValue("Bundle"));
        if (rewards.empty()) return Absent("item_type");
        return Add("item_type", PayloadValue(rewards.front().Reward.RewardType));
    }
    // Added only for exactly one granted reward. With none or several the key is missing
    // altogether, unlike item_type, which is then null or "Bundle".
    Report& UserRewardId() {
        const auto rewards = Granted();
        if (rewards.size() == 1) Add("user_reward_id", PayloadValue(rewards.front().Id));
        return *this;
    }
    // Anything but "Lobby" counts as the game screen, including a missing activity state and a
    // state without a value.
    Report& Source() {
        const std::optional<std::string> activity = m_s.CurrentActivity ? m_s.CurrentActivity->Value() : std::nullopt;
        return Add("source ", PayloadValue(activity == std::optional<std::string>("Lobby") ? Screens::Lobby : Screens::GameScreen));
    }

    // Passes the payload pointer on but keeps its own, because SendAttribution still reads the map
    // after this call. The game type is always left empty.
    void Log(const char* name, const char* argumentType, const std::string& argumentValue, const std::string& screen) {
        m_s.Outlets.LogEvent(name, std::string(argumentType), argumentValue, std::nullopt, screen, m_payload);
    }
    // The attribution copy of the payload.
    void SendAttribution() {
        SVA::TextPayload values;
        for (const auto& [key, value] : *m_payload) {
            // The pointer is null when the value holds another type, so only a real JSON null is
            // skipped. A position of 2 goes out as "2", and the inventory object as its JSON text.
            const auto* json = value.As<Engine::Json>();
            if (json && json->is_null()) continue;
            values.Set(key, SendGenericAnalyticsEventCommand::TextOf(value));
        }
        m_s.Outlets.SendAttributionEvent(AttributionPurchase, values);
    }

private:
    // A missing rewards state reads as no rewards, so the callers need no null test.
    std::vector<SolVendar::Rewards::UserReward> Granted() const {
        return m_s.Rewards ? m_s.Rewards->Value() : std::vector<SolVendar::Rewards::UserReward>{};
    }

    // A reference, not a copy: the sources must outlive the report, which holds because each
    // report is local to one Execute.
    const PurchaseAnalyticsSources& m_s;
    std::shared_ptr<SVA::ObjectPayload> m_payload;
};

// Shared by both started commands, which differ only in the booster balances. It sends no config
// reference, purchase count or position, and nothing goes to attribution.
void Started(const PurchaseAnalyticsSources& s, const PurchaseStartedAnalyticsEventData& data, bool withBoosters) {
    Report report(s);
    report.Balance();
    if (withBoosters) report.BoosterBalances();
    report.Product(data.ShopItem)
        .CatalogId()
        .Add("leaderboard_level", PayloadValue(report.Profile().LeagueScore()))
        .Level()
        .Source()
        .Log(PurchaseStarted, "product_id", data.ShopItem.ProductId, data.Screen);
}

} // namespace

void SendPurchaseStartedAnalyticsCommand::Execute(EventData data) { Started(m_s, data, true); }

void SendPiggyBankPurchaseStartedAnalyticsCommand::Execute(EventData data) { Started(m_s, data, false); }

// Reports booster counts twice: powerup_inventory from the Prev fields of the data, the balance
// entries from the profile now. With PrevHand 1 and a profile that already holds 4, the event
// shows powerup_hand 1 and balance_hand 4.
void SendPurchaseSuccessAnalyticsCommand::Execute(EventData data) {
    Report report(m_s);
    Engine::Json inventory = Engine::Json::object();
    inventory["powerup_hand"] = data.PrevHand;
    inventory["powerup_hammer"] = data.PrevHammer;
    inventory["powerup_shuffle"] = data.PrevShuffle;
    report.ConfigRef()
        .Balance()
        .BoosterBalances()
        .Product(data.ShopItem)
        .Add("transaction_id ", PayloadValue(data.StoreProduct.TransactionId))
        .Level()
        .Ordinal()
        .ItemType()
        .Position(data.ShopItem)
        .Absent("view")
        .Add("powerup_inventory", PayloadValue(std::move(inventory)))
        .UserRewardId()
        .Log(PurchaseSuccess, "shops_catalog_product_id", data.ShopItem.ProductId, data.Screen);
    // Uses the payload just logged; the product id is not in it, since that went out only as the
    // event argument.
    report.SendAttribution();
}

// Same event name and argument as the regular success, but without booster balances, position and
// inventory.
void SendPiggyBankPurchaseSuccessAnalyticsCommand::Execute(EventData data) {
    Report report(m_s);
    report.ConfigRef()
        .Balance()
        .Product(data.ShopItem)
        .Add("transaction_id ", PayloadValue(data.StoreProduct.TransactionId))
        .Level()
        .Ordinal()
        .ItemType()
        .Absent("view")
        .UserRewardId()
        .Log(PurchaseSuccess, "shops_catalog_product_id", data.ShopItem.ProductId, data.Screen);
    report.SendAttribution();
}

// The screen is fixed to the shop rather than taken from the data. The argument is named
// product_id, as in the started event, where success uses shops_catalog_product_id. Failures are
// not sent to attribution.
void SendPurchaseFailureAnalyticsCommand::Execute(EventData data) {
    Report report(m_s);
    report.ConfigRef()
        .Balance()
        .BoosterBalances()
        .Product(data.ShopItem)
        .Level()
        .Ordinal()
        .Position(data.ShopItem)
        .CatalogId()
        .Absent("view")
        .Add("error", PayloadValue(data.FailureReason))
        .Log(PurchaseFailure, "product_id", data.ShopItem.ProductId, Screens::Shop);
}

// Differs from the regular failure only by leaving out the booster balances; unlike the piggy bank
// success, it does report the position.
void SendPiggyBankPurchaseFailureAnalyticsCommand::Execute(EventData data) {
    Report report(m_s);
    report.ConfigRef()
        .Balance()
        .Product(data.ShopItem)
        .Level()
        .Ordinal()
        .Position(data.ShopItem)
        .CatalogId()
        .Absent("view")
        .Add("error", PayloadValue(data.FailureReason))
        .Log(PurchaseFailure, "product_id", data.ShopItem.ProductId, Screens::Shop);
}

} // namespace Client::Runtime::Analytics
