/*
 * Starts one tween in OnStart and lets Execute poll it until it is no longer active.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/Spin/SpinWheelAction.h"

#include "engine/Tween/Tweens.h"

namespace Client::Runtime {

// For 8 sections, index 2 and 4 turns, a = 45 * 2 = 90 and z = -(1440 - 90) = -1350, the same
// orientation as 90. The zero test avoids a division by zero.
float SpinWheelAction::TargetZ(int sections, int index, int turns) {
    const float a = sections == 0 ? 0.0f : 360.0f / static_cast<float>(sections) * static_cast<float>(index);
    return -(static_cast<float>(turns) * 360.0f - a);
}

void SpinWheelAction::OnStart() {
    const int sections = m_totalSections.Get();
    const int index = m_rewardIndex.Get();
    const int turns = m_spinCount.Get();
    m_targetAngle = sections == 0 ? 0.0f : 360.0f / static_cast<float>(sections) * static_cast<float>(index);
    m_tween = Engine::Tweens::LocalRotate(m_wheel, {0, 0, TargetZ(sections, index, turns)}, m_spinDuration.Get(), Engine::RotateMode::Beyond360);
    m_tween.SetEase(Engine::Ease::Linear);
}

BehaviorTree::NodeStatus SpinWheelAction::Execute() {
    return m_tween.IsActive() ? BehaviorTree::NodeStatus::Running : BehaviorTree::NodeStatus::Success;
}

} // namespace Client::Runtime
