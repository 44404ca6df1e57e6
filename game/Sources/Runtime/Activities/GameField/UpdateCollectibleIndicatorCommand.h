#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsStackView.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"
#include "packages/effects/Core/Effect.h"
#include "packages/effects/Tween/TransformationTweenEffect.h"

namespace Client::Runtime {

// The pillar over a cell's stack for one collectible symbol. Execute:
// - not 's': restarts the reset-sleeping-tile effect;
// - no chip of the symbol: hides the pillar (unless it is hiding already);
// - a non-'s' symbol whose chips all lie in the top run: hides the pillar;
// - otherwise shows the pillar when inactive and moves it to the top chip's y and z by
//   playing the update effect (which carries the move effect).
class UpdateCollectibleIndicatorCommand final : public Commands::Engine::ComponentCommand<> {
public:
    Chip m_collectibleSymbol = ChipConstants::CoinChipId;
    Engine::Ref<ChipsStackView> m_chipsStackView;
    Engine::Ref<Engine::Transform> m_pillarObject;
    Engine::Ref<Effects::Tween::MoveToPositionEffect> m_moveEffect;
    Engine::Ref<Effects::Effect<>> m_updateEffect;
    Engine::Ref<Effects::Effect<>> m_showEffect;
    Engine::Ref<Effects::Effect<>> m_hideEffect;
    Engine::Ref<Effects::Effect<>> m_resetSleepingTileEffect;

    Chip CollectibleSymbol() const noexcept { return m_collectibleSymbol; }
    void Execute() override;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<UpdateCollectibleIndicatorCommand>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;
};

// Plays every hide effect of the cell's indicators, in order.
class HideCollectibleIndicatorsCommand final : public Commands::Engine::ComponentCommand<> {
public:
    std::vector<Engine::Ref<Effects::Effect<>>> m_hideEffects;

    void Execute() override {
        for (const auto& effect : m_hideEffects)
            if (effect) effect->Play();
    }

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<HideCollectibleIndicatorsCommand>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& effect : m_hideEffects) map.Remap(effect);
    }
};

} // namespace Client::Runtime
