#pragma once

#include <memory>
#include <utility>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowRewardTooltipBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

namespace Client::Runtime {

class PlayerProfile;

// What the race's chest tooltip runners share: the tooltip tree, run with the input of the
// chest last pressed (Show).
class RewardTooltipRunner : public BehaviorTree::Engine::BaseRunner {
public:
    Engine::Ref<ShowRewardTooltipBehaviorTree> m_tooltipTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Tree() override;
    void Show(RewardTooltipInput input) {
        m_input = std::move(input);
        Execute();
    }

private:
    RewardTooltipInput m_input;
};

} // namespace Client::Runtime
