#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/WeeklyQuestItemView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Fills a quest row from the profile's quest of the given id: the description, its "{n}"
// replaced by the target, into the row's description label; Success. An unknown id, or no row or profile, leaves the row as
// it is and succeeds. Built anew for every id (the cache is off).
class InitWeeklyQuestItemBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<std::string> {
public:
    Engine::Ref<WeeklyQuestItemView> m_view;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    InitWeeklyQuestItemBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitWeeklyQuestItemBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(std::string questId) override;
};

} // namespace Client::Runtime
