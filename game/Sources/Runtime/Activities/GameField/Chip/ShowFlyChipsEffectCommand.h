#pragma once

#include <memory>

#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ActivityGate.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipColorSettings.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetWithOffsetEffect.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

// The flying image of a removed block's chip: in the board activity the from-transform goes
// to `from`, the image shows the symbol's sprite and the glow its colour, the path bends to a
// side drawn from the engine's random source (-1 or +1), and the fly effect plays.
// InvalidOperationError for a symbol the colour settings lack.
class ShowFlyChipsEffectCommand final : public Commands::Engine::NoResponseComponentCommand<Engine::Vector3, Chip> {
public:
    std::shared_ptr<ActivityNameProperty> m_currentActivityState;
    Effects::EffectRef m_flyEffect;
    Engine::Ref<Engine::Transform> m_fromTransform;
    std::shared_ptr<const ChipColorSettings> m_chipColorSettings;
    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<Engine::Image> m_glow;
    Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect> m_moveEffect;

    void Execute(Engine::Vector3 from, Chip symbol) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowFlyChipsEffectCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

// The same for a coin ('0') from a position; no flow of the board uses it.
class ShowCoinCollectCommand final : public Commands::Engine::NoResponseComponentCommand<Engine::Vector3> {
public:
    Engine::Ref<ShowFlyChipsEffectCommand> m_flyChips;
    void Execute(Engine::Vector3 from) override { m_flyChips->Execute(from, ChipConstants::CoinChipId); }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowCoinCollectCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_flyChips); }
};

} // namespace Client::Runtime
