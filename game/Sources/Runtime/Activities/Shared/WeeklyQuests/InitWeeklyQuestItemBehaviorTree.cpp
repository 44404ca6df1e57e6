/*
 * Builds the node that writes one weekly quest into its row. The work is split in two: Build finds
 * the quest and its icon and logs what is absent, then the returned node writes to the widgets
 * when it runs. The node holds its own copies of the view reference and the quest pointer, so it
 * does not use this component's fields again.
 */
#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/InitWeeklyQuestItemBehaviorTree.h"

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Configuration/Features/WeeklyQuestDescription.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

namespace Client::Runtime {

void InitWeeklyQuestItemBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    // May stay null; Build then treats every id as unknown.
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
}

BehaviorTree::NodePtr InitWeeklyQuestItemBehaviorTree::Build(std::string questId) {
    const auto failed = [] { return std::make_shared<BehaviorTree::FuncNode>([] { return BehaviorTree::NodeStatus::Failure; }); };
    std::shared_ptr<WeeklyQuestData> quest;
    if (m_playerProfile && m_playerProfile->WeeklyQuests())
        if (const auto* found = m_playerProfile->WeeklyQuests()->Quests().Find(questId)) quest = *found;
    if (!quest) {
        Engine::Log::Error("The week holds no quest '{}'.", questId);
        return failed();
    }
    // Looked up only for a row that has an icon image, so rows without one log no error.
    std::shared_ptr<Engine::Sprite> icon;
    if (m_view && m_view->QuestIcon()) {
        const WeeklyQuestsIcons::IconData* data = m_weeklyQuestsIcons ? m_weeklyQuestsIcons->Find(questId) : nullptr;
        if (data)
            icon = data->Icon;
        else
            Engine::Log::Error("No weekly quest icon for '{}'; the row shows none.", questId);
    }
    // Taken from the current progress, while the bar shows the previous one: with 0 before and 2
    // now of 12, the bar stands at 0 with its fill active.
    const bool anyProgress = quest->QuestProgress() != 0;
    return std::make_shared<BehaviorTree::ActionNode>([view = m_view, quest, icon, anyProgress] {
        if (!view) return;
        const int previous = quest->PreviousQuestProgress();
        if (view->QuestIcon()) view->QuestIcon()->SetSprite(icon);
        if (view->StarsText()) view->StarsText()->SetText(std::to_string(quest->StarReward));
        if (view->QuestDescription()) view->QuestDescription()->SetText(WeeklyQuestDescription::Text(quest->Description, quest->Target));
        if (const auto& bar = view->ProgressBar()) {
            // The value is a fraction: 3 of 12 gives 0.25. A target of 0 gives a full bar and
            // avoids the division.
            bar->SetValue(quest->Target != 0 ? static_cast<float>(previous) / static_cast<float>(quest->Target) : 1.0f);
            if (bar->FillRect()) bar->FillRect()->GetGameObject().SetActive(anyProgress);
        }
        if (view->ProgressText()) view->ProgressText()->SetText(fmt::format("{}/{}", previous, quest->Target));
        // Nothing is switched back for an unclaimed quest, so its row keeps the state these
        // objects already have.
        if (quest->Claimed()) {
            if (view->CompleteCheckbox()) view->CompleteCheckbox()->SetActive(true);
            if (view->StarsReward()) view->StarsReward()->SetActive(false);
        }
    });
}

} // namespace Client::Runtime
