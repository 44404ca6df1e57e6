/*
 * Builds the tree that switches the free item between cooldown and claimable. Its nodes share one
 * reset-time check, made afresh whenever they run, so a reset time changed during the wait is
 * picked up. Both paths end in the same step that shows the claim button.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/FreeRewardTree.h"

#include "engine/Core/Errors.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Composites/Selector.h"

namespace Client::Runtime {

BehaviorTree::NodePtr FreeRewardTree::Build() {
    const std::shared_ptr<DailyRewardsData> data = Engine::Deref(m_playerProfile, "m_playerProfile").DailyRewards();
    Engine::Deref(data, "DailyRewards");
    // A reset time equal to now already counts as due.
    const auto due = [data] { return data->FreeRewardResetAt() <= Engine::DateTime::UtcNow(); };
    const auto writeTimer = [data, text = m_timerText] {
        if (text) text->SetText(TimeSpanExtensions::ToFriendlyFormat(data->FreeRewardResetAt() - Engine::DateTime::UtcNow()));
    };
    const auto available = TreeNodes::Action([view = m_itemView, timer = m_timerView] {
        if (!view) return; // the popup closed during the cooldown
        const DailyRewardItemView& item = *view;
        TreeNodes::SetActive(item.FreeCollectButtonObject(), true);
        TreeNodes::SetActive(timer, false);
        if (item.Background()) item.Background()->SetSprite(item.ActiveBackground());
    });
    // Writes the text before turning the timer view on, so the view does not appear with old text.
    const auto cooling = TreeNodes::Action([view = m_itemView, timer = m_timerView, writeTimer] {
        const DailyRewardItemView& item = Engine::Deref(view, "m_itemView");
        writeTimer();
        TreeNodes::SetActive(timer, true);
        TreeNodes::SetActive(item.FreeCollectButtonObject(), false);
        if (item.Background()) item.Background()->SetSprite(item.InactiveBackground());
    });
    // The selector skips the cooldown when the reward is due. With a reset 30 seconds away, the
    // check fails, the cooldown look is drawn once and the wait holds the outer sequence until the
    // time passes.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::Selector>(BehaviorTree::NodeList{
            TreeNodes::Condition(due),
            std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
                cooling,
                TreeNodes::WaitUntil([due, writeTimer, view = m_itemView] {
                    // The view is tested first, so a closed popup ends the wait without touching
                    // the timer text.
                    if (!view || due()) return true;
                    writeTimer();
                    return false;
                }),
            }),
        }),
        available,
    });
}

} // namespace Client::Runtime
