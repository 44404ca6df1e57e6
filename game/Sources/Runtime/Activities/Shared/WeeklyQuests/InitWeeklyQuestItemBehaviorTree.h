#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/WeeklyQuestItemView.h"
#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/WeeklyQuestsIcons.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Fills a quest row from the profile's quest of the given id, as it was last shown: the icon of
// its type, the stars, the description (its "{n}" replaced by the target), the bar at
// PreviousQuestProgress / Target (its fill shown when the quest has any progress) with
// "{previous}/{target}", and for a claimed quest the checkbox instead of the stars. Fields the
// row lacks are skipped. Built anew for every id (the cache is off); the quest and its icon are
// looked up then. An unknown id is logged and the node fails, the row left as it is; a row with
// an icon image but no icon for the id is logged and filled without one.
class InitWeeklyQuestItemBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<std::string> {
public:
    Engine::Ref<WeeklyQuestItemView> m_view;
    std::shared_ptr<WeeklyQuestsIcons> m_weeklyQuestsIcons;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    InitWeeklyQuestItemBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitWeeklyQuestItemBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(std::string questId) override;
};

} // namespace Client::Runtime
