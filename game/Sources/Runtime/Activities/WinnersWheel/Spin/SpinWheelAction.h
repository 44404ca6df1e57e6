#pragma once

#include <optional>

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Tween/Tween.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"

namespace Client::Runtime {

// The wheel's linear turn.
// - OnStart: n sections, drawn index i and the turn count read; a = 360 / n * i; the wheel's
//   local rotation tweened to (0, 0, -(turns * 360 - a)) over the duration, linear, through the
//   written angles (beyond 360).
// - Running while the tween plays, then Success. Ending the node early leaves the tween on.
class SpinWheelAction final : public BehaviorTree::BehaviorAction {
public:
    SpinWheelAction(BehaviorTree::Arg<int> totalSections, BehaviorTree::Arg<int> rewardIndex, BehaviorTree::Arg<float> spinDuration,
                    BehaviorTree::Arg<int> spinCount, Engine::Ref<Engine::Transform> wheelTransform)
        : m_totalSections(std::move(totalSections)), m_rewardIndex(std::move(rewardIndex)), m_spinDuration(std::move(spinDuration)),
          m_spinCount(std::move(spinCount)), m_wheel(std::move(wheelTransform)) {}

    // The z the turn ends at.
    static float TargetZ(int sections, int index, int turns);

    void OnStart() override;
    BehaviorTree::NodeStatus Execute() override;

    float TargetAngle() const noexcept { return m_targetAngle; }

private:
    BehaviorTree::Arg<int> m_totalSections;
    BehaviorTree::Arg<int> m_rewardIndex;
    BehaviorTree::Arg<float> m_spinDuration;
    BehaviorTree::Arg<int> m_spinCount;
    Engine::Ref<Engine::Transform> m_wheel;
    float m_targetAngle = 0;
    Engine::Tween m_tween;
};

} // namespace Client::Runtime
