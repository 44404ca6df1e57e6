#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RewardTooltipRunner.h"

namespace Client::Runtime {

// The race screen's stage chest. When created, a click handler on m_chestButton: the input
// becomes {0, CurrentRaceStage.WinReward read at the click (none without a stage)} and the
// runner starts m_tooltipTree with it. Destroyed, it removes every listener of the button.
class RaceCurrentStageRewardTooltipRunner final : public RewardTooltipRunner {
public:
    Engine::Ref<Engine::Button> m_chestButton;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RaceCurrentStageRewardTooltipRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Client::Runtime
