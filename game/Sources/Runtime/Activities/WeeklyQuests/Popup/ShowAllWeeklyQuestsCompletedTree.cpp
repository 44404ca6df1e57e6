/*
 * Puts the popup into its all-claimed state with one action that writes straight to the view,
 * without animation. The view and the profile must be set, while each widget is optional and
 * skipped when absent. The last chest's target comes from WeeklyChestBar, so the label agrees with
 * the bar's scale.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/ShowAllWeeklyQuestsCompletedTree.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyChestBar.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupNames.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsNodes.h"

namespace Client::Runtime {

void ShowAllWeeklyQuestsCompletedTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr ShowAllWeeklyQuestsCompletedTree::Build() {
    // The week is read inside the action, so the chests appear as they stand when the tree runs,
    // not when it was built.
    return WeeklyQuestsNodes::Action([view = m_view, profile = m_playerProfile] {
        const WeeklyQuestsPopupView& popup = Engine::Deref(view, "m_view");
        const auto& week = Engine::Deref(profile, "m_playerProfile").WeeklyQuests();
        if (popup.QuestItemsParent()) popup.QuestItemsParent()->GetGameObject().SetActive(false);
        if (popup.AllCompleted()) popup.AllCompleted()->SetActive(true);
        // The conditional yields a temporary vector, which the reference keeps alive to the end of
        // the action; without a week it is empty.
        const auto& chests = week ? week->WeeklyRewards() : std::vector<std::shared_ptr<WeeklyRewardData>>{};
        for (std::size_t i = 0; i < popup.WeeklyRewardViews().size(); ++i) {
            const auto& chestView = popup.WeeklyRewardViews()[i];
            if (!chestView) continue;
            if (chestView->Tooltip()) chestView->Tooltip()->SetActive(false);
            // Views and chests are paired by index. A view beyond the week's chests, or at an
            // empty slot, has its tooltip hidden but keeps its icons.
            if (i >= chests.size() || !chests[i]) continue;
            if (chestView->LockedChestIcon()) chestView->LockedChestIcon()->SetActive(!chests[i]->Claimed);
            if (chestView->UnlockedChestIcon()) chestView->UnlockedChestIcon()->SetActive(chests[i]->Claimed);
        }
        if (popup.TimerDescriptionText()) popup.TimerDescriptionText()->SetText(WeeklyQuestsPopupNames::ResetsInText);
        if (const auto& bar = popup.WeeklyRewardsProgressBar()) {
            // A full value would not be seen while the fill object is inactive, so that is
            // switched on too.
            bar->SetValue(1.0f);
            if (bar->FillRect()) bar->FillRect()->GetGameObject().SetActive(true);
        }
        // A last target of 30 reads "30/30"; without a week the label is "0/0".
        const int last = week ? WeeklyChestBar::LastTarget(*week) : 0;
        if (popup.WeeklyRewardProgressText()) popup.WeeklyRewardProgressText()->SetText(fmt::format("{}/{}", last, last));
    });
}

} // namespace Client::Runtime
