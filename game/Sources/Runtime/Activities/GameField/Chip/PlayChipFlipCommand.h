#pragma once

#include <memory>

#include "engine/Tasks/CancellationToken.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipView.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/MoveChipByCurveEffect.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"

namespace Client::Runtime {

struct PlayChipFlipInput {
    float Angle = 0.0f;             // degrees about the viewing axis, towards the target
    Engine::Vector3 Target{0, 0, 0}; // the chip's new world position
    float FlipAnimationMultiplier = 1.0f;
    float Delay = 0.0f;             // seconds
    int FlipAnimationDuration = 0;  // milliseconds
};

// The flip of a chip onto a neighbouring stack. The chip's root moves to Target at once (so
// the stacks are consistent when the flip starts) while the model stays where it was and
// travels back to its rest place along the curve, turned by the rotation effect; both last
// FlipAnimationDuration / 1000 x FlipAnimationMultiplier seconds after Delay. The task is
// the flip effect's; the token is not used.
class PlayChipFlipCommand final : public Commands::Engine::NoResponseComponentAsyncCommand<PlayChipFlipInput> {
public:
    using Input = PlayChipFlipInput;

    Engine::Ref<ChipView> m_chipView;
    Engine::Ref<Engine::Transform> m_mainRotator;
    Engine::Ref<MoveChipByCurveEffect> m_curveEffect;
    Engine::Ref<Effects::Tween::RotationEffect> m_rotationEffect;
    Effects::EffectRef m_flipEffect;
    Effects::EffectRef m_soundEffect; // its delay is the flip's when it is a tween or wait effect
    Engine::Ref<Engine::Transform> m_chipParent;

    Engine::Task<> Execute(Input input, Engine::CancellationToken token) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayChipFlipCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_chipView);
        map.Remap(m_mainRotator);
        map.Remap(m_curveEffect);
        map.Remap(m_rotationEffect);
        map.Remap(m_flipEffect);
        map.Remap(m_soundEffect);
        map.Remap(m_chipParent);
    }

private:
    // The flip's task; once it ends, the rotator turned back unless a newer flip started.
    static Engine::Task<> TurnBackAfter(Engine::Task<> flip, Engine::Ref<PlayChipFlipCommand> self, unsigned play);

    unsigned m_plays = 0; // flips started
};

// A component on chips that can move between board stacks; a chip without it jumps.
class ChipFlippableView final : public Engine::Behaviour {
public:
    Engine::Ref<PlayChipFlipCommand> m_chipFlipCommand;
    const Engine::Ref<PlayChipFlipCommand>& ChipFlipCommand() const noexcept { return m_chipFlipCommand; }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ChipFlippableView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_chipFlipCommand); }
};

} // namespace Client::Runtime
