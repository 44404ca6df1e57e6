#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class GameConfigurationProvider;

// The locked Leaderboard tab's press, a sequence: "Screen_Interaction" "Lobby"
// "Locked_Leaderboard_Click" (the current mode's game type); the label "Complete
// <color=#2FABD2> LVL {LeagueUnlockLevel}" (formatted at build); the tooltip shown, m_timeToHide
// ms waited, hidden. Services left unset are injected.
class LeaderboardNavigationButtonTooltipBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_tooltip;
    Engine::Ref<Engine::TextLabel> m_tooltipText;
    float m_timeToHide = 2000;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<LeaderboardNavigationButtonTooltipBehaviorTree>(*this);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_tooltip);
        map.Remap(m_tooltipText);
    }
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
