#pragma once

#include <memory>

#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetWithOffsetEffect.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class CellView;

// The step of a rocket's launch that aims its flight: a play sets the flight's end to the
// transform of the target cell's top chip, or to the cell's own transform when it holds no
// chips; without a cell or a flight it changes nothing. Instant: never playing, Duration 0,
// Complete does nothing.
class SetMovePepperBombToTargetEffect final : public Effects::Effect<> {
public:
    Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect> m_moveFromTargetToTargetWithOffsetEffect;

    void SetCellView(Engine::Ref<CellView> cell) noexcept { m_cellView = std::move(cell); }

    Engine::Task<> PlayAsync() override;
    void Complete() override {}
    bool IsPlaying() const override { return false; }
    float Duration() const override { return 0.0f; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SetMovePepperBombToTargetEffect>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Ref<CellView> m_cellView;
};

} // namespace Client::Runtime
