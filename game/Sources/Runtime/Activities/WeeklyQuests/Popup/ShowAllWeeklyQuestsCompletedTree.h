#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The popup once every quest of the week is claimed: the list hidden, AllCompleted shown, the
// chests' tooltips hidden and each chest locked or unlocked as it stands, "Resets in" before
// the countdown, the chest bar full with "{last}/{last}" (the last chest's target). The
// profile is resolved from the scene unless set.
class ShowAllWeeklyQuestsCompletedTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<WeeklyQuestsPopupView> m_view;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowAllWeeklyQuestsCompletedTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
