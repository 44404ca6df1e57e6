#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/SavedLevelConfiguration.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime::Analytics {

// How often the danger warning came up in this level, and the moves made at the first time.
// - SetValue of the current value changes nothing; a new value is stored, and a new value of
//   1 sets MovesToFirstAlarm to the current moves.
// - CopyFrom takes the saved members as they are.
class AlarmCountState final : public BehaviorTree::BaseStateProperty<int> {
public:
    using Data = SavedLevelConfiguration::AlarmCountData;

    AlarmCountState() = default;
    explicit AlarmCountState(std::shared_ptr<LevelMovesState> moves) : m_moves(std::move(moves)) {}
    void Inject(Engine::DiContainer& container);

    int Value() const override { return m_data.Value; }
    void SetValue(int value) override;
    int MovesToFirstAlarm() const noexcept { return m_data.MovesToFirstAlarm; }

    const Data& Saved() const noexcept { return m_data; }
    void CopyFrom(const Data& saved) { m_data = saved; }
    void CopyFrom(const AlarmCountState& other) { m_data = other.m_data; }

private:
    std::shared_ptr<LevelMovesState> m_moves;
    Data m_data;
};

} // namespace Client::Runtime::Analytics
