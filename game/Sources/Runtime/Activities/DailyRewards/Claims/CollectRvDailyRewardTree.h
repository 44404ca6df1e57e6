#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Claims/CollectRewardTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardItemState.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardItemView.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

class ConnectionLostState;
class ICheckInternetConnectionCommand;
class PlayerProfile;
class RvDailyRewardsResetTimeoutSecondsState;
namespace Analytics {
class SendScreenInteractionAnalyticsEventCommand;
}

// A video item's claim, a Sequence:
// 1. Screen_Interaction "Daily_Rewards" "CollectRv" {"details": "ad_available" when a rewarded
//    video was cached at the first build, else "no_ad_available"};
// 2. the connection check (a failing check logged with "Check internet connection before
//    showing rewarded video", counted as offline); offline: ConnectionLostState true, done;
// 3. online: the video button off, the progress object on, its effect restarted; the
//    rewarded-video flow ("daily_rewards"); the progress object off, its effect completed;
//    watched: the claimed view on, AllRewardsResetAt := now + the video timeout state's
//    seconds when it is earlier than now, the grant (m_collectRewardTree, not free), then
//    CompletedRvRewardId := the item's id; skipped: "reward ad video was skipped" logged, the
//    video button on again.
// The item comes from m_itemState, the objects from m_itemView. Services left unset are
// resolved from the scene.
class CollectRvDailyRewardTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* ScreenElement = "CollectRv";
    static constexpr const char* Source = "daily_rewards";
    static constexpr const char* ConnectionCheckError = "Check internet connection before showing rewarded video";
    static constexpr const char* SkippedError = "reward ad video was skipped";

    Engine::Ref<DailyRewardItemView> m_itemView;
    Engine::Ref<DailyRewardItemState> m_itemState;
    Engine::Ref<Engine::GameObject> m_progressObject;
    Effects::EffectRef m_progressEffect;
    Engine::Ref<CollectRewardTree> m_collectRewardTree;
    Engine::Ref<ShowRewardedVideoTree> m_showRewardedVideoTree;
    std::shared_ptr<RvDailyRewardsResetTimeoutSecondsState> m_rvTimeoutSeconds;
    std::shared_ptr<ICheckInternetConnectionCommand> m_checkInternetConnectionCommand;
    std::shared_ptr<ConnectionLostState> m_connectionLostState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CollectRvDailyRewardTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_itemView);
        map.Remap(m_itemState);
        map.Remap(m_progressObject);
        map.Remap(m_progressEffect);
        map.Remap(m_collectRewardTree);
        map.Remap(m_showRewardedVideoTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
