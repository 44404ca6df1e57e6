#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/Chip/ActivityGate.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipView.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/effects/Core/EffectEntries.h"
#include "packages/effects/Tween/TransformationTweenEffect.h"

namespace Client::Runtime {

// Hides a removed or collected chip: marks it hiding; in the board activity also sets the
// move and scale effects to the chip's hide duration x durationMultiplier, the delay of the
// rotation, move and scale effects to `delay` seconds, and plays the hide effect.
class PlayChipHideCommand final : public Commands::Engine::NoResponseComponentCommand<float, float> {
public:
    std::shared_ptr<ActivityNameProperty> m_currentActivityState;
    Engine::Ref<ChipView> m_chipView;
    Engine::Ref<Effects::Tween::MoveToPositionEffect> m_moveEffect;
    Engine::Ref<Effects::Tween::ScaleEffect> m_scaleEffect;
    Effects::EffectRef m_hideEffect;
    Engine::Ref<Effects::Tween::RotationEffect> m_rotationEffect;
    Engine::Ref<ChipHidingState> m_chipHidingState;

    void Execute(float durationMultiplier, float delay) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayChipHideCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_chipView);
        map.Remap(m_moveEffect);
        map.Remap(m_scaleEffect);
        map.Remap(m_hideEffect);
        map.Remap(m_rotationEffect);
        map.Remap(m_chipHidingState);
    }
};

} // namespace Client::Runtime
