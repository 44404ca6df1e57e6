#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The minute counter of the "play_n_minutes" quest: Running until the level has appeared,
// then for ever a 60000 ms wait (by the UTC clock, from its start) and "play_n_minutes" 1.
// Without an observer it counts nothing. The fields left unset are resolved from the scene.
class PlayTimerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr double MinuteMilliseconds = 60000.0;

    std::shared_ptr<IWeeklyQuestsObserver> m_weeklyQuestsObserver;
    std::shared_ptr<LevelAppearedState> m_levelAppearedState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayTimerBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
