#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/InitWeeklyQuestItemBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/Features/WeeklyQuestDescription.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

void InitWeeklyQuestItemBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
}

BehaviorTree::NodePtr InitWeeklyQuestItemBehaviorTree::Build(std::string questId) {
    return std::make_shared<BehaviorTree::ActionNode>([view = m_view, profile = m_playerProfile, questId] {
        if (!view || !profile || !profile->WeeklyQuests() || !view->DescriptionText()) return;
        const auto* quest = profile->WeeklyQuests()->Quests().Find(questId);
        if (quest && *quest)
            view->DescriptionText()->SetText(WeeklyQuestDescription::Text((*quest)->Description, (*quest)->Target));
    });
}

} // namespace Client::Runtime
