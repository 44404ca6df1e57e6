#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyRewardItemView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Fills a chest view from chest `index` of the week, as it is when the tree is built: its star
// target, and the locked and star-counter looks until it is claimed, the unlocked one after.
// An index the week has no chest at is logged and fails, the view left as it is. Built anew for
// every index (the cache is off).
class InitWeeklyRewardBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<int> {
public:
    Engine::Ref<WeeklyRewardItemView> m_view;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    InitWeeklyRewardBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitWeeklyRewardBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(int index) override;
};

} // namespace Client::Runtime
