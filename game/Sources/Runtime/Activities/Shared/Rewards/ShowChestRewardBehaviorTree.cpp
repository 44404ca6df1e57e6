/*
 * Turns a chest's rewards into claim views and a tree that reveals them. Build calls SpawnViews
 * first, so the views stand in the scene before any node runs, and the tree later starts the
 * effects on them. The nodes hold copies of the references and delays, so changing a member after
 * Build does not alter a tree already built.
 */
#include "game/Sources/Runtime/Activities/Shared/Rewards/ShowChestRewardBehaviorTree.h"

#include <fmt/format.h>

#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/AwardIds.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/UI/TimeFormatterExtension.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {
using Client::Runtime::TreeNodes::Action;
} // namespace

// The middle is rounded up, so an odd count has one central position. For count 5, half is 3:
// positions 1 and 2 give -1, 3 gives 0, 4 and 5 give 1. For count 4, half is 2 and no position
// gives 0. A single reward gives 0.
int ShowChestRewardBehaviorTree::XOffsetMultiplier(int position, int count) {
    const int half = count / 2 + count % 2;
    if (position == half && count % 2 == 1) return 0;
    return position > half ? 1 : -1;
}

std::string ShowChestRewardBehaviorTree::AmountText(const std::string& rewardId, int amount) {
    if (rewardId == std::string_view(AwardIds::InfiniteLife)) return TimeFormatterExtension::TimeToHoursOrMinutes(amount);
    return fmt::format("x{}", amount);
}

// Without a layout nothing is touched. Without a template the old children are still switched off,
// but the result is empty, so Build gets no appear steps.
std::vector<Engine::Ref<RewardClaimView>> ShowChestRewardBehaviorTree::SpawnViews(const ChestRewardData& data) {
    std::vector<Engine::Ref<RewardClaimView>> views;
    if (!m_rewardsLayout) return views;
    for (int i = 0; i < m_rewardsLayout->ChildCount(); ++i) m_rewardsLayout->GetChild(i).GetGameObject().SetActive(false);
    if (!m_rewardClaimViewTemplate) return views;
    const int count = static_cast<int>(data.Rewards.size());
    int position = 0;
    for (const auto& [rewardId, amount] : data.Rewards) {
        ++position;
        Engine::GameObject& made = Engine::GameObject::Instantiate(m_rewardClaimViewTemplate->GetGameObject(), m_rewardsLayout.Get());
        // The copy is switched on explicitly because the template may be inactive, as the one
        // SharedViewsLook::Chest makes is.
        made.SetActive(true);
        Engine::Ref<RewardClaimView> view = made.GetComponent<RewardClaimView>();
        if (view->Amount()) view->Amount()->SetText(AmountText(rewardId, amount));
        // Both branches overwrite the picture, so a view never keeps the one copied from the
        // template.
        if (m_rewardsIcons)
            m_rewardsIcons->SetIcon(view->Icon(), rewardId);
        else if (view->Icon())
            view->Icon()->SetSprite(nullptr);
        if (view->RewardParent() && m_rewardsFlyStart) view->RewardParent()->SetPosition(m_rewardsFlyStart->Position());
        if (view->MoveEffect()) view->MoveEffect()->SetPathXOffset(XOffsetMultiplier(position, count));
        views.push_back(view);
    }
    return views;
}

BehaviorTree::NodePtr ShowChestRewardBehaviorTree::Build(ChestRewardData data) {
    const std::vector<Engine::Ref<RewardClaimView>> views = SpawnViews(data);
    BehaviorTree::NodeList appear;
    for (std::size_t p = 0; p < views.size(); ++p) {
        // Each branch carries its own wait and all run side by side, so the delays count from a
        // common start: with the default 200 the views start at 0, 200 and 400 ms.
        appear.push_back(std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            std::make_shared<BehaviorTree::Wait>(static_cast<double>(p) * m_rewardsAppearanceDelay),
            Action([view = views[p]] {
                if (view && view->RewardAppearEffect()) view->RewardAppearEffect()->Play();
            }),
        }));
    }
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Action([overlay = m_rewardOverlay] {
            if (overlay) overlay->SetActive(true);
        }),
        Action([chests = m_chestObjects, level = data.ChestLevel] {
            for (std::size_t i = 0; i < chests.size(); ++i)
                if (chests[i]) chests[i]->SetActive(static_cast<int>(i) == level);
        }),
        std::make_shared<BehaviorTree::Wait>(m_delayBeforeRewardsAppearance),
        Action([sounds = m_playOneShotEffect] {
            if (sounds) sounds->Play(PlayOneShotEffect::SoundEffect::ChestOpening);
        }),
        m_playOneShotHaptic && m_hapticsConfigurationProvider && m_openingHaptic
            ? Haptic::PlayOneShotHaptic::PlayAsNode(m_playOneShotHaptic, m_hapticsConfigurationProvider, *m_openingHaptic)
            : Action([] {}),
        std::make_shared<BehaviorTree::Parallel>(std::move(appear)),
    });
}

// Covers the scene references only. The icons and haptic services are shared pointers, which a
// clone goes on sharing with its source.
void ShowChestRewardBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_rewardOverlay);
    map.Remap(m_rewardsLayout);
    map.Remap(m_rewardClaimViewTemplate);
    for (auto& chest : m_chestObjects) map.Remap(chest);
    map.Remap(m_rewardsFlyStart);
    map.Remap(m_playOneShotEffect);
}

} // namespace Client::Runtime
