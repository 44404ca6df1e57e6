#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Streak/StreakService.h"
#include "game/Sources/Runtime/Activities/Streak/Views/SavedHexidentsView.h"
#include "game/Sources/Runtime/Activities/Streak/Views/StreakPopupView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendObjectiveAnalyticsEventCommands.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The end of an event whose time ran out, with the active configuration and `Progress` p taken
// at build (h the highest target ≤ p, 0 below the first): the countdown "Ended", the strip's
// text "Streak Event is now over", the counter "h/L", the join and reward overlays off, the end
// overlay on, "Objective_End" built as it is sent from the configuration and progress then
// ("config_ref", "theming", "event_name", "goal_reached" the milestones reached as text,
// "levels_completed" the progress, "objective" 1), a frame, the event finished.
class ShowEndStreakBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<StreakService> m_streakService;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<Analytics::SendObjectiveEndAnalyticsEventCommand> m_sendObjectiveEndAnalyticsEventCommand;
    Engine::Ref<Engine::GameObject> m_endStreakOverlay;
    Engine::Ref<Engine::GameObject> m_joinStreakOverlay;
    Engine::Ref<Engine::GameObject> m_rewardStreakOverlay;
    Engine::Ref<Engine::TextLabel> m_progressLabelText;
    Engine::Ref<StreakPopupView> m_popupView;
    Engine::Ref<SavedHexidentsView> m_savedHexidentsView;

    // The milestones reached with `progress`: 0 below the first target, else the position of
    // the highest target ≤ progress + 1.
    static int GoalReached(int progress, const std::vector<int>& targets);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowEndStreakBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_endStreakOverlay);
        map.Remap(m_joinStreakOverlay);
        map.Remap(m_rewardStreakOverlay);
        map.Remap(m_progressLabelText);
        map.Remap(m_popupView);
        map.Remap(m_savedHexidentsView);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
