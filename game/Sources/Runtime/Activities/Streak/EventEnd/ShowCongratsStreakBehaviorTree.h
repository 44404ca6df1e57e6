#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Streak/StreakService.h"
#include "game/Sources/Runtime/Activities/Streak/Views/SavedHexidentsView.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendObjectiveAnalyticsEventCommands.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The congratulation once the path's last milestone is reached, with the active configuration
// C taken at build: the play button off, the counter "L/L", the overlay on, the hexidents
// effect, a frame, the congratulation recorded (`SetCongratsWasShownAsNode`), "Event_Complete"
// ("Streak", C's id under "event_id", "Streak_Popup", Journey; "config_ref", "theming",
// "event_name"), "Objective_Complete" (C's objective; "config_ref", "theming", "event_name",
// "objective" 1). Without an active configuration it fails at once (warned).
class ShowCongratsStreakBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<StreakService> m_streakService;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<Analytics::SendEventCompleteAnalyticsEventCommand> m_sendEventCompleteAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendObjectiveCompleteAnalyticsEventCommand> m_sendObjectiveCompleteAnalyticsEventCommand;
    Engine::Ref<Engine::GameObject> m_congratsStreakOverlay;
    Engine::Ref<Engine::GameObject> m_playButton;
    Engine::Ref<SavedHexidentsView> m_savedHexidentsView;
    Engine::Ref<Effects::Effect<>> m_hexidentsEffect;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowCongratsStreakBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_congratsStreakOverlay);
        map.Remap(m_playButton);
        map.Remap(m_savedHexidentsView);
        map.Remap(m_hexidentsEffect);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
