#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Event.h"
#include "game/Sources/Runtime/Configuration/OverrideLevelConfiguration.h"
#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"

namespace Client::Runtime {

// A level counter that guards itself against the level's target: an int starting
// at 0 whose accepted writes raise Changed after storing (also when the stored value
// does not change). The level record is read at every write; without one every
// target is 0. Each final class below fixes its target and its rule:
// - Score: a write is ignored once the value is at its target; it stores the value
//   clamped to 0 ... target.
// - Floored: as Score, and a write equal to the current value is ignored too.
// - Capped: a write equal to the current value, or made once the target is reached,
//   is ignored; it stores the smaller of the value and the target.
// - Uncapped: only a write equal to the current value is ignored; no target.
// So a capped counter never exceeds its target and freezes once it reaches it; a
// target of 0 ignores every write.
class LevelTargetCounterState : public BehaviorTree::BaseStateProperty<int> {
public:
    enum class Rule { Score, Floored, Capped, Uncapped };
    using TargetOf = int (OverrideLevelConfiguration::*)() const noexcept;

    int Value() const override { return m_value; }
    void SetValue(int value) override;

    // The level whose targets apply; may be set after construction.
    void SetLevel(std::shared_ptr<const OverrideLevelConfiguration> level) { m_level = std::move(level); }
    // The target in force (0 without a level or without a target for this counter).
    int Target() const noexcept;

    Engine::Event<> Changed;

protected:
    LevelTargetCounterState(Rule rule, TargetOf target, std::shared_ptr<const OverrideLevelConfiguration> level)
        : m_rule(rule), m_target(target), m_level(std::move(level)) {}

private:
    Rule m_rule;
    TargetOf m_target;
    std::shared_ptr<const OverrideLevelConfiguration> m_level;
    int m_value = 0;
};

class LevelScoreState final : public LevelTargetCounterState {
public:
    explicit LevelScoreState(std::shared_ptr<const OverrideLevelConfiguration> level = nullptr)
        : LevelTargetCounterState(Rule::Score, &OverrideLevelConfiguration::TargetScore, std::move(level)) {}
};

class NumOfRemovedWoodenPlanksState final : public LevelTargetCounterState {
public:
    explicit NumOfRemovedWoodenPlanksState(std::shared_ptr<const OverrideLevelConfiguration> level = nullptr)
        : LevelTargetCounterState(Rule::Floored, &OverrideLevelConfiguration::TargetWoodPlanks, std::move(level)) {}
};

class CollectEggsState final : public LevelTargetCounterState {
public:
    explicit CollectEggsState(std::shared_ptr<const OverrideLevelConfiguration> level = nullptr)
        : LevelTargetCounterState(Rule::Capped, &OverrideLevelConfiguration::TargetEggs, std::move(level)) {}
};

class CollectEggsBrownState final : public LevelTargetCounterState {
public:
    explicit CollectEggsBrownState(std::shared_ptr<const OverrideLevelConfiguration> level = nullptr)
        : LevelTargetCounterState(Rule::Capped, &OverrideLevelConfiguration::TargetEggsBrown, std::move(level)) {}
};

class CollectSleepingTileState final : public LevelTargetCounterState {
public:
    explicit CollectSleepingTileState(std::shared_ptr<const OverrideLevelConfiguration> level = nullptr)
        : LevelTargetCounterState(Rule::Capped, &OverrideLevelConfiguration::TargetSleepingTile, std::move(level)) {}
};

class CollectGemsState final : public LevelTargetCounterState {
public:
    explicit CollectGemsState(std::shared_ptr<const OverrideLevelConfiguration> level = nullptr)
        : LevelTargetCounterState(Rule::Capped, &OverrideLevelConfiguration::TargetGems, std::move(level)) {}
};

class CollectHeartGemsState final : public LevelTargetCounterState {
public:
    explicit CollectHeartGemsState(std::shared_ptr<const OverrideLevelConfiguration> level = nullptr)
        : LevelTargetCounterState(Rule::Capped, &OverrideLevelConfiguration::TargetHeartGems, std::move(level)) {}
};

class CollectStarGemsState final : public LevelTargetCounterState {
public:
    explicit CollectStarGemsState(std::shared_ptr<const OverrideLevelConfiguration> level = nullptr)
        : LevelTargetCounterState(Rule::Capped, &OverrideLevelConfiguration::TargetStarGems, std::move(level)) {}
};

class CollectCoinsState final : public LevelTargetCounterState {
public:
    explicit CollectCoinsState(std::shared_ptr<const OverrideLevelConfiguration> level = nullptr)
        : LevelTargetCounterState(Rule::Uncapped, nullptr, std::move(level)) {}
};

} // namespace Client::Runtime
