/*
 * Redraws one video item of the ladder by comparing its id with the last claimed id in the
 * profile's record. The tree is a single action that captures the references and reads the state,
 * the view and the record when it runs, so a run after a claim sees the new id. Free items are
 * left alone.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsCheckActivationTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

// Sets the three parts that every row of the table decides; the claimed and locked marks differ by
// row and stay with the caller. A missing image is skipped.
void Draw(const DailyRewardItemView& view, const std::shared_ptr<Engine::Sprite>& background, bool button,
          const std::shared_ptr<Engine::Sprite>& arrow) {
    if (view.Background()) view.Background()->SetSprite(background);
    TreeNodes::SetActive(view.CollectRvButtonObject(), button);
    if (view.ArrowBottom()) view.ArrowBottom()->SetSprite(arrow);
}

} // namespace

void DailyRewardsCheckActivationTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr DailyRewardsCheckActivationTree::Build() {
    return TreeNodes::Action([view = m_itemView, state = m_itemState, profile = m_playerProfile] {
        const DailyRewardItemConfiguration item = Engine::Deref(state, "m_itemState").Value();
        // Leaves before the view and the profile are dereferenced, so a free item needs neither of
        // them.
        if (item.IsFree) return;
        const DailyRewardItemView& v = Engine::Deref(view, "m_itemView");
        const int c = Engine::Deref(Engine::Deref(profile, "m_playerProfile").DailyRewards(), "DailyRewards").CompletedRvRewardId();
        const int r = item.RewardId;
        // With c = 2, item 2 is the one just claimed, item 3 can be claimed, item 4 is locked and
        // item 1 falls to the last branch as claimed earlier.
        if (c == r) {
            Draw(v, v.InactiveBackground(), false, v.NextActiveArrow());
            TreeNodes::SetActive(v.CollectedView(), true);
        } else if (c + 1 == r) {
            Draw(v, v.ActiveBackground(), true, v.PreviousActiveArrow());
            TreeNodes::SetActive(v.CollectRvInactiveObject(), false);
            TreeNodes::SetActive(v.CollectedView(), false);
        } else if (c + 1 < r) {
            Draw(v, v.InactiveBackground(), false, v.ArrowBlue());
            TreeNodes::SetActive(v.CollectRvInactiveObject(), true);
            TreeNodes::SetActive(v.CollectedView(), false);
        } else {
            Draw(v, v.InactiveBackground(), false, v.ArrowBlue());
            TreeNodes::SetActive(v.CollectedView(), true);
        }
    });
}

} // namespace Client::Runtime
