#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Streak/Path/JoinStreakCommand.h"
#include "game/Sources/Runtime/Activities/Streak/StreakService.h"
#include "game/Sources/Runtime/Activities/Streak/Views/StreakPopupView.h"
#include "game/Sources/Runtime/System/Analytics/SendObjectiveAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The join panel's button, with the active configuration taken at build: the tap effect, the
// input blocker on, a wait until the tap effect stops, the press effect, the join animation,
// `JoinStreakAsNode`, the blocker off, the join panel off and the strip on, "Streak_Popup"
// "Join", "Objective_Start" ("objective_id"; "objective" 1, "config_ref", "theming"
// "unthemed", "event_name" "Streak"), the play button on. A failed animation is logged and
// the join goes on, so the popup never stays blocked; an unset animation is skipped.
class JoinStreakBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<StreakService> m_streakService;
    std::shared_ptr<Analytics::SendObjectiveStartAnalyticsEventCommand> m_sendObjectiveStartAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    Engine::Ref<StreakPopupView> m_streakPopupView;
    Engine::Ref<JoinStreakCommand> m_joinStreakCommand;
    Engine::Ref<Engine::GameObject> m_inputBlocker;
    Engine::Ref<Effects::Effect<>> m_tapEffect;
    Engine::Ref<Engine::GameObject> m_playButton;
    Engine::Ref<Effects::Effect<>> m_pressJoinButton;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<JoinStreakBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_streakPopupView);
        map.Remap(m_joinStreakCommand);
        map.Remap(m_inputBlocker);
        map.Remap(m_tapEffect);
        map.Remap(m_playButton);
        map.Remap(m_pressJoinButton);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
