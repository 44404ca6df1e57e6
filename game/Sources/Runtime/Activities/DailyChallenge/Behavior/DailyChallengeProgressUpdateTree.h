#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/IDailyChallengeProgressTree.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/ShowChestRewardBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class DailyChallengeConfiguration;
class DailyChallengeProgressUpdateCommand;
class DailyChallengeWindowView;
class PlayerProfile;
namespace Analytics {
class SendEventCompleteAnalyticsEventCommand;
class SendGenericAnalyticsEventCommand;
} // namespace Analytics

// The calendar window's milestone track. With M the milestones, n their count and
// R = ReceivedRewardsNum, while the tree is built: slider and view k (for k < n) claimed-looking
// exactly when k < R (checkbox, ReceivedRewardAlpha, slider 1; else no checkbox, alpha 1,
// slider 0), every view's MilestoneDay its milestone's Target; the reached chests are the
// i in R..n-1 with RewardProgress >= Target. R = n (every chest claimed, or no track): Success
// and nothing more. Else slider R shows PreviousRewardProgress in its segment, and the tree is:
// PopupCanvasGroup not interactable; wait until AppearanceEffect has stopped; when
// PreviousRewardProgress differs from RewardProgress the day-complete sequence; PopupCanvasGroup
// interactable; each reached chest's presentation in order (rewards of milestone i, chest
// level i), each built when it starts.
// The day-complete sequence, built when it starts: Event_Progress ("Daily_Challenge",
// "chalenge_id" = the month's Id, "Calendar", {"type": "DailyChallenge", "progress": 1,
// "total_progress": the completed days of now's month}); the ShowCompleteEffect of the first
// current-month cell of day LastPlayedDayNum (1 below 2) played and awaited (no such cell: a
// warning and no effect); the fill command awaited; PreviousRewardProgress = RewardProgress;
// at the track's last Target, Event_Complete ("DailyChallenge", the month's Id, "Calendar",
// DailyChallenge, "challenge_id").
// Only milestones with both a view and a slider are drawn and filled; a track longer than the
// window is logged once per window (its chests are still presented). A segment of length 0
// counts as full.
class DailyChallengeProgressUpdateTree final : public BehaviorTree::Engine::ComponentBehaviorTree<>, public IDailyChallengeProgressTree {
public:
    Engine::Ref<DailyChallengeWindowView> m_dailyChallengeWindowView;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<ChestRewardData>> m_showChestRewardBehaviorTree;
    Engine::Ref<DailyChallengeProgressUpdateCommand> m_dailyChallengeProgressUpdateCommand;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<IConfigurationProvider<DailyChallengeConfiguration>> m_dailyChallengeConfigurationProvider;
    std::shared_ptr<Analytics::SendEventCompleteAnalyticsEventCommand> m_sendEventCompleteAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;

    DailyChallengeProgressUpdateTree() { m_disableCache = true; }

    BehaviorTree::NodePtr ProgressTree() override { return Execute(); }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyChallengeProgressUpdateTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    int DrawnMilestones(int count);
    BehaviorTree::NodePtr DayComplete() const;

    bool m_mismatchLogged = false;
};

} // namespace Client::Runtime
