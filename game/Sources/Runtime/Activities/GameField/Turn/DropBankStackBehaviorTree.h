#pragma once

#include <memory>

#include "engine/Render/Camera.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/BankStackInputHandler.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/ChipsBankView.h"
#include "game/Sources/Runtime/Configuration/OverrideLevelConfiguration.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"

namespace Client::Runtime {

// The cell under a released slot: RaycastCell of the ray from the slot along
// (0, sin(-a), cos(-a)), a the camera's local angle about x. None when no cell is hit.
class FindCellCommand final : public Commands::Engine::ComponentCommand<Engine::Ref<ChipsBankView>, Engine::Ref<CellView>> {
public:
    Engine::Ref<Engine::Camera> m_camera;

    Engine::Ref<CellView> Execute(Engine::Ref<ChipsBankView> slot) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<FindCellCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_camera); }
};

// Switches the slot's collider off, plays the sound PlaceChips and the haptic PlaceStack,
// moves the slot's chips onto the cell, bottom chip first, updates the cell's collectible indicator when the level has a collectible target, and
// puts the slot, inactive, back at its resting place.
class PlaceChipsStackOnCellCommand final
    : public Commands::Engine::NoResponseComponentCommand<Engine::Ref<ChipsBankView>, Engine::Ref<CellView>> {
public:
    std::shared_ptr<const OverrideLevelConfiguration> m_levelConfiguration;
    StackFeedback m_feedback;

    void Execute(Engine::Ref<ChipsBankView> slot, Engine::Ref<CellView> cell) override;

    void Inject(Engine::DiContainer& container) override;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlaceChipsStackOnCellCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_feedback.m_playOneShotEffect); }
};

// Slides the slot back to its resting place with its move effect (none: at once).
class ReturnChipsStackToBankCommand final : public Commands::Engine::NoResponseComponentCommand<Engine::Ref<ChipsBankView>> {
public:
    void Execute(Engine::Ref<ChipsBankView> slot) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ReturnChipsStackToBankCommand>(*this); }
};

// The drop of one released slot: Sequence[Selector[placement, return]].
// Placement: no merge search running (FieldSolveInProgressState: a turn's result not yet
// applied, the board must not change under it); find the cell; it exists, its lock is None and it holds no chips; place; one
// move more; a combo when drops were already waiting; append the cell to the drops; run the
// move-chips runner. Any failed check returns the slot and counts nothing.
// Build anew for every run (m_disableCache).
class DropBankStackBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<Engine::Ref<ChipsBankView>> {
public:
    std::shared_ptr<StacksDropCoordinates> m_stacksDropCoordinates;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    std::shared_ptr<PlacedComboStacksState> m_placedComboStacksState;
    std::shared_ptr<FieldSolveInProgressState> m_fieldSolveInProgressState; // none: never refused
    Engine::Ref<BehaviorTree::Engine::BaseRunner> m_moveChipsRunner;
    Engine::Ref<FindCellCommand> m_findCellCommand;
    Engine::Ref<PlaceChipsStackOnCellCommand> m_placeChipsStackOnCellCommand;
    Engine::Ref<ReturnChipsStackToBankCommand> m_returnChipsStackToBankCommand;

    DropBankStackBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DropBankStackBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_moveChipsRunner);
        map.Remap(m_findCellCommand);
        map.Remap(m_placeChipsStackOnCellCommand);
        map.Remap(m_returnChipsStackToBankCommand);
    }

protected:
    BehaviorTree::NodePtr Build(Engine::Ref<ChipsBankView> slot) override;
};

// Builds and starts the drop tree of each slot the input handler drops; subscribed while
// enabled.
class DropChipsStackRunner final : public BehaviorTree::Engine::BaseRunner {
public:
    Engine::Ref<DropBankStackBehaviorTree> m_dropBankStackBehaviorTree;
    Engine::Ref<BankStackInputHandler> m_bankStackInputHandler;

    void Drop(Engine::Ref<ChipsBankView> slot);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DropChipsStackRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        BaseRunner::RemapReferences(map);
        map.Remap(m_dropBankStackBehaviorTree);
        map.Remap(m_bankStackInputHandler);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    BehaviorTree::NodePtr Tree() override { return m_tree; }

private:
    BehaviorTree::NodePtr m_tree;
    BehaviorTree::Engine::Detail::EventSubscription m_subscription;
};

} // namespace Client::Runtime
