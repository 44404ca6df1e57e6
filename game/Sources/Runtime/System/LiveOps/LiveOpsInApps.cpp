/*
 * Runs purchases from the request to the rewards and loads the shop catalogue. MakePurchase hands
 * the device store a callback, which leads to Complete; that draws an id from NextRewardId for
 * each reward, feeds the sink and raises the event. Work that can finish after the object is gone
 * holds a weak pointer to m_self, a shared cell with the object's address that dies with it, so
 * late results are dropped.
 */
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Tasks/Delay.h"
#include "engine/Time/Clock.h"
#include "packages/platform/Rewards/RewardsManager.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

using SolVendar::Rewards::UserReward;

namespace {

// Takes the client by value, so it stays alive through the load. A fault leaves at the await,
// before the target is written.
Engine::Task<> LoadInto(std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps, std::weak_ptr<LiveOpsInApps*> self,
                        SolVendar::LiveOpsSdk::ShopResult* target) {
    SolVendar::LiveOpsSdk::ShopResult result = co_await liveOps->LoadShopAsync();
    // Checked after the await, because target points into an object that may have been destroyed
    // during the load.
    if (self.expired()) co_return;
    *target = std::move(result);
}

// Reports a refusal after a short delay, so MakePurchase does not raise the event itself. The
// strings are copies because the coroutine outlives the call.
Engine::Task<> FailLater(std::weak_ptr<LiveOpsInApps*> self, std::string storeProductId, std::string reason) {
    try {
        co_await Engine::Delay(std::chrono::milliseconds(1));
    } catch (...) {
        // A delay that throws ends the coroutine without raising the event.
        co_return;
    }
    const auto alive = self.lock();
    if (alive) (*alive)->FailedPurchase.SafeInvoke(StoreProduct{storeProductId, {}}, reason);
}

} // namespace

LiveOpsInApps::LiveOpsInApps(std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps, std::shared_ptr<IDeviceStore> store,
                             RewardsSink rewards, Engine::ISettingsStore* settings)
    : m_liveOps(std::move(liveOps)), m_store(std::move(store)), m_rewards(std::move(rewards)), m_settings(settings),
      m_self(std::make_shared<LiveOpsInApps*>(this)) {
    // Tests the members: the parameters were already moved from in the initializer list.
    if (!m_liveOps || !m_store) throw Engine::ArgumentNullError("LiveOpsInApps needs the client and the device store.");
    if (!m_rewards) m_rewards = [](const UserReward& reward) { SolVendar::SDK::Rewards().AddReward(reward); };
}

LiveOpsInApps::~LiveOpsInApps() = default;

Engine::ISettingsStore& LiveOpsInApps::Settings() const {
    return m_settings ? *m_settings : Engine::Runtime::Current().Settings();
}

Engine::Task<> LiveOpsInApps::FetchCatalog() { return LoadInto(m_liveOps, m_self, &m_shopResult); }

bool LiveOpsInApps::IsAvailable() const { return m_store->IsReady(); }

std::optional<StoreProductMetadata> LiveOpsInApps::GetProductMetadata(const Product& product) const {
    if (product.StoreId.empty()) return std::nullopt;
    return m_store->Metadata(product.StoreId);
}

// With "41" stored it saves and returns 42. With nothing stored and a clock at 1000 seconds, it
// starts at 1000001.
std::int64_t LiveOpsInApps::NextRewardId() {
    Engine::ISettingsStore& settings = Settings();
    const std::string stored = settings.GetString(LastRewardIdKey);
    // A first id far above the game server's own reward ids, so that the rewards manager never
    // takes a purchase reward for one it consumed.
    const std::int64_t fromClock = std::max<std::int64_t>(0, Engine::Clock::Get().UtcNow().ToUnixTimeSeconds() * 1000);
    std::int64_t last = fromClock;
    if (!stored.empty()) {
        const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), last);
        // Text such as "12ab" parses as 12 and stops early, so the end is compared too and last is
        // reset.
        if (error != std::errc() || end != stored.data() + stored.size() || last < 0) {
            Engine::Log::Error("The stored last purchase reward id \"{}\" is not a number; ids go on from the clock.", stored);
            last = fromClock;
        }
    }
    // Adding 1 to the maximum would overflow; numbering restarts at 1.
    if (last == std::numeric_limits<std::int64_t>::max()) last = 0;
    const std::int64_t next = last + 1;
    settings.SetString(LastRewardIdKey, std::to_string(next));
    // Saved before the id is handed out, so a run ending right afterwards leaves a gap rather than
    // a repeated id.
    settings.Save();
    return next;
}

void LiveOpsInApps::MakePurchase(const Product& product, const std::string& storeProductId, const std::string& intentToken,
                                 const std::string& configRef) {
    (void)intentToken; // the device store takes no intent token
    (void)configRef;
    if (storeProductId.empty() || !m_store->IsReady()) {
        Engine::Log::Warning("The purchase of \"{}\" cannot start: {}.", product.Id,
                             storeProductId.empty() ? "it has no store product id" : "the store is not ready");
        FailLater(m_self, storeProductId, "PurchasingUnavailable").Forget();
        return;
    }
    // The callback owns copies of the product and id, since the caller's references may be gone
    // when the store answers.
    std::weak_ptr<LiveOpsInApps*> self = m_self;
    m_store->Pay(storeProductId, [self, product, storeProductId](const StorePaymentOutcome& outcome) {
        if (const auto alive = self.lock()) (*alive)->Complete(product, storeProductId, outcome);
    });
}

void LiveOpsInApps::Complete(const Product& product, const std::string& storeProductId, const StorePaymentOutcome& outcome) {
    if (!outcome.Succeeded) {
        const std::string reason = outcome.FailureReason.empty() ? "Unknown" : outcome.FailureReason;
        FailedPurchase.SafeInvoke(StoreProduct{storeProductId, {}}, reason);
        return;
    }
    std::vector<UserReward> delivered;
    for (const SolVendar::Rewards::Reward& reward : product.Rewards) {
        UserReward userReward;
        // Rewards of one purchase share the transaction id but not this one: two rewards after 41
        // get 42 and 43.
        userReward.Id = NextRewardId();
        userReward.Reward = reward;
        userReward.Source = "purchase";
        userReward.TransactionId = outcome.TransactionId;
        userReward.Metadata = outcome.RewardMetadata;
        delivered.push_back(userReward);
        m_rewards(userReward);
    }
    // Raised after the sink has had every reward; a product without rewards still raises it, with
    // an empty list.
    SuccessfulPurchase.SafeInvoke(StoreProduct{storeProductId, outcome.TransactionId}, delivered);
}

} // namespace Client::Runtime
