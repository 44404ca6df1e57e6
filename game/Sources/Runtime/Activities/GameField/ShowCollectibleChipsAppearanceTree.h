#pragma once

#include <memory>

#include "engine/Render/Camera.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/GameField/CollectibleTargetFlyEffect.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Decorators/ParallelEffect.h"

namespace Client::Runtime {

// The appearance of one collectible kind when a level shows its goals. The booster buttons
// are non-interactive while it runs and interactive again on every way out (success, a
// failing indicator, the tree ended early).
// - Sleeping tiles ('s'): wait m_delayBeforeEffects ms, then run every cell's indicator.
// - Other kinds: taken at build, the cells holding the kind; wait, play the spreading
//   sound, copy the fly template once per cell (delay i x m_delayBetweenEffects, target the
//   cell seen through the board camera in the interface camera's world, the cell's coin and
//   gem replace effects appended) and play the cell's golden appearance; play the flight
//   effect and wait until it and the appearances stop; then run every cell's indicator.
// A failing indicator is logged and ends the sequence with Failure.
class ShowCollectibleChipsAppearanceTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Chip CollectibleChipId = ChipConstants::CoinChipId;
    int m_delayBeforeEffects = 900;
    int m_delayBetweenEffects = 50;
    Engine::Ref<GameFieldView> m_gameFieldView;
    Engine::Ref<Engine::CanvasGroup> m_powerupsCanvasGroup;
    Effects::EffectRef m_spreadingSfx; // the sound played when the markers start
    Engine::Ref<CollectibleTargetFlyEffect> m_flyEffectTemplate;
    Engine::Ref<Effects::ParallelEffect> m_coinsFlyParallelEffect;
    Effects::EffectRef m_coinsFlyEffect;
    Engine::Ref<Engine::Camera> m_fieldCamera;
    Engine::Ref<Engine::Camera> m_uiCamera;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ShowCollectibleChipsAppearanceTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
