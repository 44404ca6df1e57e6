#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/ShowFieldChangesCommand.h"
#include "game/Sources/Runtime/Activities/GameField/States/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The level is won (set by the win check; the tools read it until the level-won flow lands).
class LevelWonState final : public ChangedValueState<bool> {};

// The win check: when every target of the level is met (the playback's own test), sets
// LevelWonState. Succeeds either way; counts its runs (tools, tests).
class LevelWinDispatcherBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<ShowFieldChangesCommand> m_showFieldChangesCommand;
    std::shared_ptr<LevelWonState> m_levelWonState;

    LevelWinDispatcherBehaviorTree() { m_disableCache = true; }
    int Checks() const noexcept { return *m_checks; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LevelWinDispatcherBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_showFieldChangesCommand); }

protected:
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<int> m_checks = std::make_shared<int>(0);
};

// The loss check: when the level is not won and every cell whose lock is None holds chips,
// sets LoseLevelState. Succeeds either way; counts its runs (tools, tests).
class GameOverDispatcherBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<GameFieldView> m_gameFieldView;
    std::shared_ptr<LoseLevelState> m_loseLevelState;
    std::shared_ptr<LevelWonState> m_levelWonState;

    GameOverDispatcherBehaviorTree() { m_disableCache = true; }
    int Checks() const noexcept { return *m_checks; }
    // Every cell whose lock is None holds chips.
    static bool BoardIsFull(const GameFieldView& field);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<GameOverDispatcherBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_gameFieldView); }

protected:
    BehaviorTree::NodePtr Build() override;

private:
    std::shared_ptr<int> m_checks = std::make_shared<int>(0);
};

} // namespace Client::Runtime
