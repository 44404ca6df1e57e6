#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Media/ParticleSystem.h"
#include "game/Sources/Runtime/Activities/GameField/HammerBreakColorData.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class CellView;

// The top chip's symbol as a key, or none on an empty cell.
std::optional<std::string> TopChipKey(const CellView& cell);

// The pieces of a hammer blow on a cell. The animation container goes back to the cell's
// origin, or n x m_hammerAnimationDeltaZ along -z on a stack of n chips; the pieces take the
// colour of the first entry matching the top chip, or on an empty cell the blocker key of
// its lock ("w", "ch", "chb", "pb"); with no match the colour stays as it was. Then the
// hammer effect plays; Execute returns at once.
class PlayHammerEffectCommand final : public Commands::Engine::ComponentCommand<> {
public:
    std::vector<HammerBreakColorData> m_chipColorSettings;
    Engine::Ref<Effects::Effect<>> m_playHummerEffect;
    Engine::Ref<Engine::ParticleSystem> m_hummerBreaksParticleSystem;
    Engine::Ref<CellView> m_cellView;
    Engine::Ref<Engine::Transform> m_hammerAnimContainer;
    float m_hammerAnimationDeltaZ = 0.2f;

    void Execute() override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayHammerEffectCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Runtime
