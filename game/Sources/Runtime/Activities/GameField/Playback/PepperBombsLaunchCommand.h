#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/GetPepperBombTarget.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombsTargetsState.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/SetMovePepperBombToTargetEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetWithOffsetEffect.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"
#include "packages/effects/Core/Effect.h"
#include "packages/effects/Tween/TransformationTweenEffect.h"

namespace Client::Runtime {

// One rocket of a pepper-bomb cell. Launching is the whole launch as the template composes
// it (the jump, the aiming step and the flight); Hide plays once it has completed.
class PepperRocketView final : public Engine::Behaviour {
public:
    Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect> m_moveEffect;
    Engine::Ref<Effects::Tween::SpiralMoveToPositionEffect> m_jumpEffect;
    Engine::Ref<Effects::Effect<>> m_launching;
    Engine::Ref<Effects::Effect<>> m_hide;
    Engine::Ref<SetMovePepperBombToTargetEffect> m_setMovePepperBombToTargetEffect;

    const Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>& MoveEffect() const noexcept { return m_moveEffect; }
    const Engine::Ref<Effects::Tween::SpiralMoveToPositionEffect>& JumpEffect() const noexcept { return m_jumpEffect; }
    const Engine::Ref<Effects::Effect<>>& Launching() const noexcept { return m_launching; }
    const Engine::Ref<Effects::Effect<>>& Hide() const noexcept { return m_hide; }
    const Engine::Ref<SetMovePepperBombToTargetEffect>& SetMovePepperBombToTarget() const noexcept {
        return m_setMovePepperBombToTargetEffect;
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PepperRocketView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_moveEffect);
        map.Remap(m_jumpEffect);
        map.Remap(m_launching);
        map.Remap(m_hide);
        map.Remap(m_setMovePepperBombToTargetEffect);
    }
};

struct PepperBombsLaunchInput {
    GetPepperBombTargetOutput TargetOutput;
    std::function<void()> OnComplete;    // after the rocket's launch effect; may be absent
    std::function<void()> OnNotLaunched; // at once for a rocket the cell has no bomb for; may be absent
};

// Launches a cell's bombs, one rocket per input, m_delayBetweenLaunching ms apart, from the
// highest rocket index down; each lowers Current. A Current above the rockets is logged and
// clamped. Each rocket jumps from its place by m_jumpVector, its flight starts at the rocket
// and is aimed at the board cell of the input's target (m_gameField). When the rocket's
// launch effect has completed its Hide plays, the input's OnComplete runs and one entry of
// its target leaves PepperBombsTargetsState. When the last bomb leaves, the view's empty
// effect plays and the cell opens; inputs beyond the bombs are not launched (logged,
// OnNotLaunched at once). The task ends when the last rocket has left; the token is not
// consulted. Launches still pending and launch completions arriving after the scene has
// ended are dropped.
class PepperBombsLaunchCommand final : public Commands::Engine::NoResponseComponentAsyncCommand<std::vector<PepperBombsLaunchInput>> {
public:
    using Input = PepperBombsLaunchInput;

    int m_delayBetweenLaunching = 350;
    Engine::Vector3 m_jumpVector{0.0f, 0.0f, -8.0f};
    Engine::Ref<CellView> m_cellView;
    std::vector<Engine::Ref<PepperRocketView>> m_rockets;
    Engine::Ref<GameFieldView> m_gameField;
    std::shared_ptr<PepperBombsTargetsState> m_pepperBombsTargetsState;

    Engine::Task<> Execute(std::vector<Input> data, Engine::CancellationToken token) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PepperBombsLaunchCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;

private:
    // Sets the rocket's jump, flight start and target for `to`.
    void Aim(PepperRocketView& rocket, const FieldCoordinates& to) const;
};

} // namespace Client::Runtime
