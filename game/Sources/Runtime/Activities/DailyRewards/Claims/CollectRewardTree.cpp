/*
 * Turns one daily-reward item into a tree that grants it. Build does part of the work at once: it
 * reads the item and the configuration and sends the progress and completion events. The Sequence
 * it returns does the rest when it runs: feedback, the change to the profile, and the transaction
 * event. The item's values are captured by copy, so a later change of the item state does not
 * affect a claim under way.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Claims/CollectRewardTree.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Shared/Lives/ShowPlayerLivesBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"
#include "packages/behaviortree/Core/Decorators/ReturnSuccess.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTreeExtensions.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;

// Started and not waited for; a play still running from an earlier claim is finished first.
NodePtr Play(const Effects::EffectRef& effect) {
    return Action([effect] {
        if (!effect) return;
        if (effect->IsPlaying()) effect->Complete();
        effect->Play();
    });
}

// Logs when the node runs, not when it is made. Only the pointer is captured, so the text has to
// outlive the tree, as a string literal or constant does.
NodePtr Fail(const char* error) {
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Action([error] { Engine::Log::Write(Engine::LogLevel::Error, error); }),
        BehaviorTree::ReturnFailure::Default(),
    });
}

// Pairs with SetBoosterCount, and a new BoosterType needs a case in both. Without one the count
// reads as 0 and the write is dropped, so the booster would be reported but not granted.
int BoosterCount(const PlayerProfile& profile, BoosterType kind) {
    switch (kind) {
    case BoosterType::Hammer: return profile.HammerPowerupsNumber();
    case BoosterType::Hand: return profile.HandPowerupsNumber();
    case BoosterType::Shuffle: return profile.ShufflePowerupsNumber();
    }
    return 0;
}

void SetBoosterCount(PlayerProfile& profile, BoosterType kind, int value) {
    switch (kind) {
    case BoosterType::Hammer: profile.SetHammerPowerupsNumber(value); return;
    case BoosterType::Hand: profile.SetHandPowerupsNumber(value); return;
    case BoosterType::Shuffle: profile.SetShufflePowerupsNumber(value); return;
    }
}

} // namespace

// Covers the references to scene objects; the services that Inject resolves are not part of the
// cloned hierarchy and are left out.
void CollectRewardTree::RemapReferences(const Engine::CloneMap& map) {
    ComponentBehaviorTree::RemapReferences(map);
    map.Remap(m_itemState);
    map.Remap(m_coinsCollectEffect);
    map.Remap(m_boosterCollectEffect);
    map.Remap(m_infiniteLifeCollectEffect);
    map.Remap(m_collectSoundRunner);
    map.Remap(m_showPlayerLives);
}

// Build insists only on the profile. It tests each of the other services before use, and a null
// one costs its own step or event but not the reward.
void CollectRewardTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_softCurrencyCounter, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_dailyRewardsConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
    Engine::ResolveIfUnset(m_sendEventProgressAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendEventCompleteAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendCurrencyTransactionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendInfiniteLivesUpdateAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendBoosterUpdateAnalyticsEventCommand, container);
}

// Each claim needs a fresh build: running an old tree again would repeat the grant with the old
// item and without the progress event. The events go out here, before any step of the grant has
// run.
BehaviorTree::NodePtr CollectRewardTree::Build(bool freeReward) {
    const std::shared_ptr<PlayerProfile> profile = m_playerProfile;
    Engine::Deref(profile, "m_playerProfile");
    const DailyRewardItemConfiguration item = Engine::Deref(m_itemState, "m_itemState").Value();
    const std::shared_ptr<DailyRewardsData> data = profile->DailyRewards();

    std::shared_ptr<const DailyRewardsConfiguration> configuration;
    if (m_dailyRewardsConfigurationProvider) {
        try {
            // A failure to get the configuration is caught because only the analytics depend on
            // it: itemCount and largestId stay 0, the completion event is left out, and the reward
            // is still granted.
            configuration = m_dailyRewardsConfigurationProvider->GetConfiguration();
        } catch (const std::exception& error) {
            Engine::Log::Warning("The daily-rewards claim finds no active configuration: {}", error.what());
        }
    }
    const int itemCount = configuration ? static_cast<int>(configuration->Items.size()) : 0;
    int largestId = 0;
    if (configuration)
        for (const DailyRewardItemConfiguration& other : configuration->Items) largestId = std::max(largestId, other.RewardId);

    // The reward id doubles as the position reached: with five items numbered 1 to 5, claiming
    // item 3 sends objective 5, total progress 3 and current progress 1. Ids that do not run from
    // 1 upwards would make total and objective disagree.
    if (m_sendEventProgressAnalyticsEventCommand) {
        Analytics::EventProgressAnalyticsEventData progress;
        progress.EventType = EventType;
        progress.EventId = std::to_string(item.RewardId);
        progress.ScreenName = ScreenName;
        progress.Objective = itemCount;
        progress.TotalProgress = item.RewardId;
        progress.CurrentProgress = 1;
        progress.AdditionalPayload = std::make_shared<Analytics::AnalyticsPayload>();
        // True while the free reward's reset time is still ahead, and false when the profile has
        // no daily-rewards data.
        progress.AdditionalPayload->Set("is_free_claimed",
                                        ::SolVendar::Analytics::PayloadValue(data && data->FreeRewardResetAt() > Engine::DateTime::UtcNow()));
        progress.GameMode = GameMode::Journey;
        m_sendEventProgressAnalyticsEventCommand->Execute(std::move(progress));
    }
    // The last item is the one with the largest id, wherever it stands in the list. The
    // configuration test matters: without a configuration largestId is 0, which an item with id 0
    // would match.
    if (configuration && item.RewardId == largestId && m_sendEventCompleteAnalyticsEventCommand) {
        Analytics::EventCompleteAnalyticsEventData complete;
        complete.EventType = EventType;
        complete.EventId = std::to_string(item.RewardId);
        complete.ScreenName = ScreenName;
        complete.GameMode = GameMode::Journey;
        complete.ArgumentType = "event_id";
        m_sendEventCompleteAnalyticsEventCommand->Execute(std::move(complete));
    }

    const std::string transaction = freeReward ? FreeTransactionType : VideoTransactionType;
    const int value = item.RewardValue;
    const auto haptic = [this](Haptic::HapticConfig::EntryType type) -> NodePtr {
        // An empty action stands in for a missing haptic, so the Sequence always gets a node and
        // moves on.
        if (!m_playOneShotHaptic || !m_hapticsConfigurationProvider) return Action([] {});
        return Haptic::PlayOneShotHaptic::PlayAsNode(m_playOneShotHaptic, m_hapticsConfigurationProvider, type);
    };

    switch (item.RewardType) {
    case DailyRewardType::Coins:
        return std::make_shared<BehaviorTree::Sequence>(NodeList{
            haptic(Haptic::HapticConfig::EntryType::CollectCoins),
            Play(m_coinsCollectEffect),
            Action([sound = m_collectSoundRunner] {
                if (sound) sound->Execute();
            }),
            Action([profile, value] { profile->SetSoftCurrency(profile->SoftCurrency() + value); }),
            Action([profile, counter = m_softCurrencyCounter] {
                // Reads the balance after the step above has added the reward: 100 coins plus 50
                // shows 150. Placed earlier, the counter would be set to the old 100.
                if (counter) counter->SetValue(profile->SoftCurrency());
            }),
            Action([send = m_sendCurrencyTransactionAnalyticsEventCommand, value, transaction] {
                if (send) send->Execute({value, std::nullopt, ScreenName, PurchaseType, nullptr, GameMode::Journey, transaction});
            }),
        });
    case DailyRewardType::InfinityLife:
        return std::make_shared<BehaviorTree::Sequence>(NodeList{
            haptic(Haptic::HapticConfig::EntryType::GetInfiniteLife),
            Play(m_infiniteLifeCollectEffect),
            Action([profile, value] { profile->AddInfiniteLives(value); }),
            Action([send = m_sendInfiniteLivesUpdateAnalyticsEventCommand, value, transaction] {
                if (!send) return;
                Analytics::InfiniteLivesUpdateAnalyticsEventData event;
                event.ScreenName = ScreenName;
                event.Amount = value;
                event.GameMode = GameMode::Journey;
                event.ItemTransactionType = transaction;
                event.MovesCount = -1;
                send->Execute(std::move(event));
            }),
            Action([profile] { profile->SetHasInfiniteLives(true); }),
            BehaviorTree::FuncBehaviorTreeExtensions::ExecuteAsNode([lives = m_showPlayerLives]() -> NodePtr {
                // Evaluated when this last step starts, so the lives tree is built after the
                // profile has its new infinite lives. A missing tree counts as success, since the
                // reward is already granted; otherwise the tree's own result becomes the result of
                // the claim.
                if (!lives) return BehaviorTree::ReturnSuccess::Default();
                return lives->Execute();
            }),
        });
    case DailyRewardType::Booster: {
        // Tested before the optional is read, as dereferencing an empty one is undefined
        // behaviour. The claim then logs the error and fails with no booster added.
        if (!item.Booster) return Fail(MissingBoosterError);
        const BoosterType kind = *item.Booster;
        // The count is read when the step runs, not at build, so boosters gained or spent in
        // between are kept: 2 hammers and a value of 3 give 5.
        return std::make_shared<BehaviorTree::Sequence>(NodeList{
            Play(m_boosterCollectEffect),
            Action([profile, kind, value] { SetBoosterCount(*profile, kind, BoosterCount(*profile, kind) + value); }),
            Action([send = m_sendBoosterUpdateAnalyticsEventCommand, kind, value, transaction] {
                if (!send) return;
                Analytics::BoosterUpdateAnalyticsEventData event;
                event.BalanceUpdate = value;
                event.ScreenName = ScreenName;
                event.BoosterType = kind;
                event.GameMode = GameMode::Journey;
                event.TransactionType = transaction;
                event.MovesCount = -1;
                send->Execute(std::move(event));
            }),
        });
    }
    }
    // Each case above returns, so only a reward type without a case gets here. The failure also
    // ends an enclosing claim Sequence, so a free claim stores no new reset time.
    return Fail(UnsupportedTypeError);
}

} // namespace Client::Runtime
