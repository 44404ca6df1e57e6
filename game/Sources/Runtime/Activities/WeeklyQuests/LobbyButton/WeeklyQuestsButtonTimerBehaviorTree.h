#pragma once

#include <memory>

#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The lobby button's timer: ShowTimer at once, then for ever every 1000 ms. The profile is
// resolved from the scene unless set.
class WeeklyQuestsButtonTimerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr double TickMilliseconds = 1000;

    Engine::Ref<Engine::TextLabel> m_timerText;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    // Writes the time left to the week's end (none once it has passed) into m_timerText.
    BehaviorTree::NodePtr ShowTimer() const;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WeeklyQuestsButtonTimerBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_timerText); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
