#pragma once

#include <memory>
#include <vector>

#include "engine/Media/ParticleSystem.h"
#include "game/Sources/Runtime/Activities/GameField/CellBreakColorData.h"
#include "game/Sources/Runtime/Activities/GameField/HammerBreakColorData.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class CellView;

// The pieces of a pepper rocket on a cell: the colour of the first chip entry matching the
// top chip, or on an empty cell of the first cell entry for its lock type; white when
// nothing matches. The colour is always set; then the effect plays, from its start again
// when it is still playing.
class PlayPepperBombEffectCommand final : public Commands::Engine::ComponentCommand<> {
public:
    std::vector<HammerBreakColorData> m_chipColorSettings;
    std::vector<CellBreakColorData> m_cellColorSettings;
    Engine::Ref<Engine::ParticleSystem> m_breaksParticleSystem;
    Engine::Ref<CellView> m_cellView;
    Engine::Ref<Effects::Effect<>> m_playPepperBombEffect;

    void Execute() override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayPepperBombEffectCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Runtime
