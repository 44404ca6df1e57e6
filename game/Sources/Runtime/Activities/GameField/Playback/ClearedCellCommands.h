#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Targets/LevelTargetViews.h"
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/commands/Commands/INoResponseCommand.h"

namespace Client::Runtime {

// The collection on a cell cleared outside a solved turn; views and counters only, the
// board model is not touched. Delayed steps run on the main thread and are dropped when
// the cell's scene ends.

// A sleeping tile on top of the cell (symbol 's' with its component) is taken off, woken
// and hidden; the counter rises at once. When the wake-up has finished the reward flies
// from above the chip to the goal counter, the chip returns to the pool and the cell's
// indicator is updated. Any other cell is left alone.
class AwakeSleepingTilesCommand final
    : public Commands::INoResponseCommand<Engine::Ref<CellView>, Engine::Ref<BaseLevelTargetView>> {
public:
    std::shared_ptr<IDespawnChipsCommand> m_despawnChipsCommand;
    std::shared_ptr<CollectSleepingTileState> m_collectSleepingTileState;

    AwakeSleepingTilesCommand(std::shared_ptr<IDespawnChipsCommand> despawn, std::shared_ptr<CollectSleepingTileState> state)
        : m_despawnChipsCommand(std::move(despawn)), m_collectSleepingTileState(std::move(state)) {}

    void Execute(Engine::Ref<CellView> cell, Engine::Ref<BaseLevelTargetView> goal) override;
};

// The gems on top of the cell are collected top down, one every m_animationInterval
// seconds: each hides after its delay, its counter rises at once, its reward flies after
// the delay (skipped without a goal counter or reward command), and after its hide it
// returns to the pool and the cell's indicators are refreshed.
class TriggeringGemsCommand final : public Commands::Engine::NoResponseComponentCommand<Engine::Ref<CellView>> {
public:
    Engine::Ref<BaseLevelTargetView> m_gemsTargetView;
    Engine::Ref<BaseLevelTargetView> m_heartGemsTargetView;
    Engine::Ref<BaseLevelTargetView> m_starGemsTargetView;
    float m_animationInterval = 0.1f;
    std::shared_ptr<IDespawnChipsCommand> m_despawnChipsCommand;
    std::shared_ptr<CollectGemsState> m_collectGemsState;
    std::shared_ptr<CollectStarGemsState> m_starGemsState;
    std::shared_ptr<CollectHeartGemsState> m_heartGemsState;

    void Execute(Engine::Ref<CellView> cell) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<TriggeringGemsCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_gemsTargetView);
        map.Remap(m_heartGemsTargetView);
        map.Remap(m_starGemsTargetView);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
