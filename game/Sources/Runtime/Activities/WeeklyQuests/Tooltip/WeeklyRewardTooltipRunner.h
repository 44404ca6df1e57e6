#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Ui/Button.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

namespace Client::Runtime {

// The chests' taps: from its creation to its destruction it listens to each chest button's
// click, which sets m_rewardIndex to the chest's index and runs the tooltip tree built with it.
class WeeklyRewardTooltipRunner final : public BehaviorTree::Engine::BaseRunner {
public:
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<int>> m_tree;
    std::vector<Engine::Ref<Engine::Button>> m_chestButtons;
    int m_rewardIndex = 0;

    WeeklyRewardTooltipRunner() = default;
    // A copy (Instantiate) listens to its own buttons once it wakes.
    WeeklyRewardTooltipRunner(const WeeklyRewardTooltipRunner& other)
        : BaseRunner(other), m_tree(other.m_tree), m_chestButtons(other.m_chestButtons), m_rewardIndex(other.m_rewardIndex) {}

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WeeklyRewardTooltipRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    BehaviorTree::NodePtr Tree() override;

private:
    std::vector<Engine::Connection> m_clicks;
};

} // namespace Client::Runtime
