#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RewardTooltipRunner.h"

namespace Client::Runtime {

class RaceConfigurationProvider;

// The join screen's chests. When created, a click handler on every chest button k >=
// CurrentStageIndex that has a stage (ShowJoinScreenBehaviorTree::ChestStage; one without is
// left without a handler, logged): the click sets the input to {k, that stage's WinReward}
// and starts the runner, whose tree is m_tooltipTree with that input. Destroyed, it removes
// every listener of every chest button.
class RaceStageRewardTooltipRunner final : public RewardTooltipRunner {
public:
    std::vector<Engine::Ref<Engine::Button>> m_chestButtons;
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RaceStageRewardTooltipRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Client::Runtime
