#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

namespace Client::Runtime {

// The milestones' taps. While enabled it listens to each button of m_buttons (in track
// order): a click on button i builds the tooltip tree with i into m_node (the tooltip's
// content and place change at once) and runs it. A click during a tooltip stops the running
// one (m_stopOnRepeat is on), so the new tooltip shows for its full time. Disabled, it stops
// listening.
class ShowDailyChallengeTooltipRunner final : public BehaviorTree::Engine::BaseRunner {
public:
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<int>> m_tree;
    std::vector<Engine::Ref<Engine::Button>> m_buttons;
    BehaviorTree::NodePtr m_node;

    ShowDailyChallengeTooltipRunner() { m_stopOnRepeat = true; }
    // A copy listens to its own buttons once enabled.
    ShowDailyChallengeTooltipRunner(const ShowDailyChallengeTooltipRunner& other)
        : BaseRunner(other), m_tree(other.m_tree), m_buttons(other.m_buttons) {}

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowDailyChallengeTooltipRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    BehaviorTree::NodePtr Tree() override { return m_node; }

private:
    std::vector<Engine::Connection> m_clicks;
};

} // namespace Client::Runtime
