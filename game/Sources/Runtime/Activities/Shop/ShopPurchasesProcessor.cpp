/*
 * Turns completed purchases into changes to the player's profile and then shows the result on the
 * shop's panels. The work comes in two phases that share the list m_granted: each received reward
 * is scaled, checked, recorded, granted, saved and consumed as it arrives, and the later success
 * event reads that list to choose what to show, then empties it. A failed purchase touches only
 * the panels and the input block, so the list survives it. Services are optional: a null one skips
 * its own step, and without a profile nothing is credited.
 */
#include "game/Sources/Runtime/Activities/Shop/ShopPurchasesProcessor.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/Component.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemIds.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Activities/Shop/ShowBoughtItemsCommand.h"
#include "game/Sources/Runtime/Configuration/ClampedArithmetic.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/PlayerProfile/SavePlayerProfileCommand.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/platform/Rewards/RewardsManager.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

using SolVendar::Rewards::Reward;
using SolVendar::Rewards::UserReward;

namespace {

using TreeNodes::SetActive;

constexpr const char* PercentsKey = "percents";
// Only the presence of this key is tested, together with the percents key; its value is not read,
// and the division always truncates.
constexpr const char* RoundingKey = "items_rounding_type";
constexpr const char* PurchaseType = "purchase";

// A non-negative 64-bit quantity as an int count, stopped at the int range.
int ClampedCount(std::int64_t quantity) {
    return static_cast<int>(std::min<std::int64_t>(quantity, std::numeric_limits<int>::max()));
}

bool HasKey(const UserReward& reward, const char* key) { return reward.Metadata && reward.Metadata->count(key) != 0; }

// The null check covers an unset effect field as well as an empty entry in m_typeEffects.
void Play(const std::shared_ptr<Effects::IPlayableEffect<>>& effect) {
    if (effect) effect->Play();
}

} // namespace

// Leaves out m_granted and the three connections on purpose of state: a copy starts with no
// pending rewards, and since the handlers capture the original's this, it makes its own
// connections when enabled.
ShopPurchasesProcessor::ShopPurchasesProcessor(const ShopPurchasesProcessor& other)
    : Behaviour(other), m_inApps(other.m_inApps), m_rewards(other.m_rewards), m_profile(other.m_profile),
      m_saveProfile(other.m_saveProfile), m_receivedRewards(other.m_receivedRewards), m_inputBlocked(other.m_inputBlocked),
      m_gameConfiguration(other.m_gameConfiguration), m_gameMode(other.m_gameMode), m_coinsCounter(other.m_coinsCounter),
      m_piggyBankActive(other.m_piggyBankActive), m_currencyAnalytics(other.m_currencyAnalytics),
      m_boosterAnalytics(other.m_boosterAnalytics), m_livesAnalytics(other.m_livesAnalytics), m_haptic(other.m_haptic),
      m_haptics(other.m_haptics), m_noAdsCard(other.m_noAdsCard), m_bundleContent(other.m_bundleContent),
      m_processPanel(other.m_processPanel), m_successPopup(other.m_successPopup), m_failedPopup(other.m_failedPopup),
      m_showBoughtItems(other.m_showBoughtItems), m_successShowEffect(other.m_successShowEffect),
      m_hidePopupEffect(other.m_hidePopupEffect), m_typeEffects(other.m_typeEffects) {}

// After a copy these six references still name the original's scene objects, so they go through
// the clone map. The services and effects held by shared_ptr are not remapped and stay shared with
// the original.
void ShopPurchasesProcessor::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_noAdsCard);
    map.Remap(m_bundleContent);
    map.Remap(m_processPanel);
    map.Remap(m_successPopup);
    map.Remap(m_failedPopup);
    map.Remap(m_showBoughtItems);
}

// A field that was set beforehand keeps its value, so a scene can supply its own service.
void ShopPurchasesProcessor::Inject(Engine::DiContainer& container) {
    Behaviour::Inject(container);
    Engine::ResolveIfUnset(m_inApps, container);
    Engine::ResolveIfUnset(m_profile, container);
    Engine::ResolveIfUnset(m_saveProfile, container);
    Engine::ResolveIfUnset(m_receivedRewards, container);
    Engine::ResolveIfUnset(m_inputBlocked, container);
    // Resolved by its concrete provider type because the field is declared as the interface; the
    // two haptic fields below do the same.
    if (!m_gameConfiguration) m_gameConfiguration = container.TryResolve<GameConfigurationProvider>();
    Engine::ResolveIfUnset(m_gameMode, container);
    Engine::ResolveIfUnset(m_coinsCounter, container);
    Engine::ResolveIfUnset(m_currencyAnalytics, container);
    Engine::ResolveIfUnset(m_boosterAnalytics, container);
    Engine::ResolveIfUnset(m_livesAnalytics, container);
    if (!m_haptic) m_haptic = container.TryResolve<Haptic::PlayOneShotHaptic>();
    if (!m_haptics) m_haptics = container.TryResolve<HapticsConfigurationProvider>();
}

// Looked up on every call and not cached; m_rewards is a plain pointer that this class does not
// own.
SolVendar::Rewards::RewardsManager& ShopPurchasesProcessor::Rewards() const {
    return m_rewards ? *m_rewards : SolVendar::SDK::Rewards();
}

// The reward connection comes before the early return, so rewards are still granted when there is
// no in-app service. The lambdas capture this, which is why OnDisable has to drop all three
// connections.
void ShopPurchasesProcessor::OnEnable() {
    m_rewardReceived = Rewards().RewardReceived.Connect([this](const UserReward& reward) { RewardReceived(reward); });
    if (!m_inApps) return;
    m_succeeded = m_inApps->SuccessfulPurchase.Connect(
        [this](const StoreProduct& product, const std::vector<UserReward>& rewards) { SuccessfulPurchase(product, rewards); });
    m_failed = m_inApps->FailedPurchase.Connect(
        [this](const StoreProduct& product, const std::string& reason) { FailedPurchase(product, reason); });
}

void ShopPurchasesProcessor::OnDisable() {
    m_rewardReceived.Disconnect();
    m_succeeded.Disconnect();
    m_failed.Disconnect();
}

// Takes its own copy because the quantity is rewritten through the reference below; the received
// list and the consume call then both see the adjusted amount.
void ShopPurchasesProcessor::RewardReceived(UserReward userReward) {
    Reward& reward = userReward.Reward;
    bool grantable = true;
    if (HasKey(userReward, PercentsKey) && HasKey(userReward, RoundingKey)) {
        const auto percents = userReward.GetFromMetadata<std::int64_t>(PercentsKey);
        std::int64_t scaled = 0;
        // Multiplies before dividing to keep the fraction: 5 at 150 percent is 750, then 7,
        // whereas dividing 5 by 100 first would give 0.
        if (__builtin_mul_overflow(reward.Quantity, percents, &scaled)) {
            Engine::Log::Error("The purchase reward {} ({} x {} percent) is beyond 64 bits; it grants nothing.", userReward.Id,
                               reward.Quantity, percents);
            grantable = false;
        } else {
            reward.Quantity = scaled / 100;
        }
    }
    // Runs after the scaling, so it also catches a negative product caused by negative percents.
    if (grantable && reward.Quantity < 0) {
        Engine::Log::Error("The purchase reward {} has the negative quantity {} of \"{}\"; it grants nothing.", userReward.Id,
                           reward.Quantity, reward.RewardType);
        grantable = false;
    }
    // A refused reward is still listed, saved and consumed, so its quantity is zeroed to keep the
    // unusable amount out of both lists.
    if (!grantable) reward.Quantity = 0;

    if (m_receivedRewards) {
        // Works on a copy and sets the whole list back, so the change goes through SetValue and
        // not past it.
        auto received = m_receivedRewards->Value();
        received.push_back(userReward);
        m_receivedRewards->SetValue(std::move(received));
    }
    m_granted.push_back(reward);
    if (grantable) {
        // A standard exception from the grant is logged and stops here, so the save and the
        // consume below still run.
        try {
            ProcessReward(reward);
        } catch (const std::exception& error) {
            Engine::Log::Error("Granting the purchase reward {} failed: {}", userReward.Id, error.what());
        }
    }
    // The grant reaches the profile file before the server forgets the reward.
    SaveProfile(true);
    Rewards().ConsumeRewards(userReward);
}

// Expects a quantity that RewardReceived has already checked. An unknown type falls through
// without a log entry.
void ShopPurchasesProcessor::ProcessReward(const Reward& reward) {
    const std::string& type = reward.RewardType;
    if (type == ShopItemIds::CoinItemId) GrantCoins(reward.Quantity);
    else if (type == ShopItemIds::HammerShopItemId || type == ShopItemIds::ShuffleShopItemId || type == ShopItemIds::HandShopItemId)
        GrantBooster(type, reward.Quantity);
    else if (type == ShopItemIds::NoAdsShopItemId) GrantNoAds();
    else if (type == ShopItemIds::LivesShopItemId) GrantInfiniteLives(reward.Quantity);
}

void ShopPurchasesProcessor::GrantCoins(std::int64_t quantity) {
    if (!m_profile) return;
    const int amount = ClampedCount(quantity);
    const int balance = AddClamped(m_profile->SoftCurrency(), amount, "Purchased coins");
    m_profile->SetSoftCurrency(balance);
    // The counter gets the capped balance just stored, while the report below carries the
    // purchased amount.
    if (m_coinsCounter) m_coinsCounter->SetValue(balance);
    if (!m_currencyAnalytics) return;
    const bool piggyBank = m_piggyBankActive && m_piggyBankActive->Value();
    m_currencyAnalytics->Execute({amount, std::nullopt, piggyBank ? "Piggy_Bank" : "Shop", "shop_purchase", nullptr, GameMode::Journey,
                                  PurchaseType});
}

void ShopPurchasesProcessor::GrantBooster(const std::string& type, std::int64_t quantity) {
    if (!m_profile) return;
    const int amount = ClampedCount(quantity);
    BoosterType booster = BoosterType::Hammer;
    if (type == ShopItemIds::HammerShopItemId) {
        m_profile->SetHammerPowerupsNumber(AddClamped(m_profile->HammerPowerupsNumber(), amount, "Purchased hammers"));
    } else if (type == ShopItemIds::ShuffleShopItemId) {
        booster = BoosterType::Shuffle;
        m_profile->SetShufflePowerupsNumber(AddClamped(m_profile->ShufflePowerupsNumber(), amount, "Purchased shuffles"));
    } else {
        // The last branch takes whatever is neither hammer nor shuffle, so a new booster type
        // needs its own branch here as well as in ProcessReward.
        booster = BoosterType::Hand;
        m_profile->SetHandPowerupsNumber(AddClamped(m_profile->HandPowerupsNumber(), amount, "Purchased hands"));
    }
    if (!m_boosterAnalytics) return;
    Analytics::BoosterUpdateAnalyticsEventData data;
    data.BalanceUpdate = amount;
    data.ScreenName = "Shop";
    data.BoosterType = booster;
    data.GameMode = m_gameMode ? m_gameMode->Value() : GameMode::Journey;
    data.MovesCount = -1;
    data.TransactionType = PurchaseType;
    m_boosterAnalytics->Execute(std::move(data));
}

void ShopPurchasesProcessor::GrantNoAds() {
    if (m_profile) {
        const auto configuration = m_gameConfiguration ? m_gameConfiguration->Get() : nullptr;
        // Without a loaded configuration the length comes from the default member value of
        // GameConfiguration, so the purchase still grants a period.
        const int days = configuration ? configuration->NoAdsDays : GameConfiguration{}.NoAdsDays;
        if (!configuration) Engine::Log::Error("The ad-free grant has no game configuration; it lasts {} days.", days);
        // A permanent period, or one that already ends later, is kept.
        bool longer = m_profile->HasPermanentNoAds();
        try {
            // The comparison is strict. With 7 days bought on 1 March the limit is 8 March: an end
            // on 10 March is kept, one on 5 March is replaced.
            longer = longer || m_profile->NoAdsEndDate() > Engine::DateTime::Today().AddDays(days);
        } catch (const std::exception&) {
            longer = true; // today + days lies beyond the calendar: nothing ends later
        }
        if (!longer) m_profile->UpdateNoAds(days);
    }
    // Outside the profile check, so the card is hidden even when no period was written.
    SetActive(m_noAdsCard, false);
}

void ShopPurchasesProcessor::GrantInfiniteLives(std::int64_t milliseconds) {
    if (!m_profile) return;
    // Divides before capping: 3,600,000,000 ms gives 3,600,000 s, while capping first would cut it
    // to 2,147,483 s. Part seconds are dropped, so 1,999 ms counts as 1.
    const int seconds = ClampedCount(milliseconds / 1000);
    // Asked before AddInfiniteLives, so the answer describes the state before this grant.
    if (!m_profile->HasInfiniteLives() && m_haptic) {
        const auto table = m_haptics ? m_haptics->Get() : nullptr;
        m_haptic->Execute(table ? table->FirstEntry(Haptic::HapticConfig::EntryType::GetInfiniteLife) : std::nullopt);
    }
    m_profile->AddInfiniteLives(seconds);
    if (!m_livesAnalytics) return;
    Analytics::InfiniteLivesUpdateAnalyticsEventData data;
    data.ScreenName = "Shop";
    data.Amount = seconds;
    data.GameMode = m_gameMode ? m_gameMode->Value() : GameMode::Journey;
    data.MovesCount = -1;
    data.ItemTransactionType = PurchaseType;
    m_livesAnalytics->Execute(std::move(data));
}

void ShopPurchasesProcessor::SaveProfile(bool wait) {
    if (!m_saveProfile) return;
    // Execute stands first so that the save is requested whatever wait says; a false result skips
    // the waiting.
    if (!m_saveProfile->Execute() || !wait) return;
    m_saveProfile->WaitUntilWritten(SaveWait);
}

// Ignores both arguments and shows what RewardReceived collected, so the rewards have to arrive
// before this event.
void ShopPurchasesProcessor::SuccessfulPurchase(const StoreProduct&, const std::vector<UserReward>&) {
    SaveProfile(false);
    // Hidden first because an earlier purchase may have left it open; a single reward then leaves
    // it hidden.
    SetActive(m_bundleContent, false);
    SetActive(m_processPanel, false);
    if (m_showBoughtItems) m_showBoughtItems->Execute(m_granted);
    SetActive(m_successPopup, true);
    Play(m_successShowEffect);
    if (m_granted.size() == 1) {
        // A type with no entry in the map plays nothing extra; the common success effect has
        // already been started.
        const auto effect = m_typeEffects.find(m_granted.front().RewardType);
        if (effect != m_typeEffects.end()) Play(effect->second);
    } else {
        SetActive(m_bundleContent, true);
    }
    // Cleared only after the items and the effect have been chosen from it; otherwise the next
    // success would show these rewards again.
    m_granted.clear();
    Play(m_hidePopupEffect);
}

// Leaves m_granted alone, so rewards received before a failure are shown with the next success.
void ShopPurchasesProcessor::FailedPurchase(const StoreProduct&, const std::string&) {
    if (m_inputBlocked) m_inputBlocked->SetValue(false);
    SetActive(m_processPanel, false);
    SetActive(m_failedPopup, true);
}

} // namespace Client::Runtime
