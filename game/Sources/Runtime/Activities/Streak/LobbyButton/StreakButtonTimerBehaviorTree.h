#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The streak button's timer: ShowTimer, then for ever, every tick without a wait, ShowTimer and
// the three panels: ended exactly when now (UTC) >= EndDate, join exactly when not joined,
// timer exactly when before EndDate and joined. The profile is resolved from the scene unless
// set.
class StreakButtonTimerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::TextLabel> m_timerText;
    Engine::Ref<Engine::GameObject> m_endedPanel;
    Engine::Ref<Engine::GameObject> m_joinPanel;
    Engine::Ref<Engine::GameObject> m_timerPanel;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    // Writes the time left to EndDate in the friendly format into m_timerText, never below
    // zero (an ended streak reads "00:00:00"). The text is written again only when the whole
    // seconds left change.
    BehaviorTree::NodePtr ShowTimer() const;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakButtonTimerBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_timerText);
        map.Remap(m_endedPanel);
        map.Remap(m_joinPanel);
        map.Remap(m_timerPanel);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
