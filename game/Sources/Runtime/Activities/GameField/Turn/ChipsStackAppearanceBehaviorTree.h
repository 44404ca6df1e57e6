#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsStackView.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentAsyncCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The appearance of one stack: waits 50 ms, plays the stack's appear effect, waits 250 ms,
// then, top chip first, gives each chip's appear scale and move effects the delay m_delay
// (seconds) and plays the chip's appear effect, without waiting for it. Both waits observe
// the token: a cancelled token ends the task cancelled. Unset effects are skipped.
class AppearChipsStackCommand final : public Commands::Engine::ComponentAsyncCommand<> {
public:
    Engine::Ref<ChipsStackView> m_chipsStackView;
    float m_delay = 0.5f;

    Engine::Task<> Execute(Engine::CancellationToken cancellationToken) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<AppearChipsStackCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_chipsStackView); }
};

// The appearance of the board's stacks: for every cell at once, a cell whose lock is None
// and whose stack holds chips runs its stack's AppearChipsStackCommand on the application's
// cancellation source (a fault is logged); any other cell, a stack without the command, or
// a failed appearance, has its stack view put at its resting place (0, 0, 0). Succeeds once
// every cell is done. Built anew on each run (the cells are read at build).
class ChipsStackAppearanceBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<GameFieldView> m_gameFieldView;

    ChipsStackAppearanceBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ChipsStackAppearanceBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_gameFieldView); }

protected:
    BehaviorTree::NodePtr Build() override;
};

// One node: deactivates m_parent, the object under which the playback keeps removed chips
// until they return to the pool (unset: nothing).
class HideDespawningChipsBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_parent;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<HideDespawningChipsBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_parent); }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
