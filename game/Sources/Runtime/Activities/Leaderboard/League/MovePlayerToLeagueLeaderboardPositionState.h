#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/State/ComponentStateProperty.h"

namespace Client::Runtime {

// Places the player moved at the last standings update (positive: up; 0: no move). The
// popup writes it when the update moved the player and sets it back to 0 at its flow's end.
class MovePlayerToLeagueLeaderboardPositionState final : public BehaviorTree::Engine::ComponentStateProperty<int> {
public:
    int Value() const override { return m_value; }
    void SetValue(int value) override { m_value = value; }

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<MovePlayerToLeagueLeaderboardPositionState>(*this);
    }

private:
    int m_value = 0;
};

} // namespace Client::Runtime
