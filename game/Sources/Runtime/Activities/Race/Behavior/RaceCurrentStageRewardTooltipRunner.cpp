/*
 * Wires the stage chest's button to the inherited tooltip runner, reading the reward at each click
 * so that a new stage needs no new listener.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceCurrentStageRewardTooltipRunner.h"

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

void RaceCurrentStageRewardTooltipRunner::RemapReferences(const Engine::CloneMap& map) {
    // The base class remaps its own references first.
    RewardTooltipRunner::RemapReferences(map);
    map.Remap(m_chestButton);
}

void RaceCurrentStageRewardTooltipRunner::Awake() {
    if (!m_chestButton) return;
    m_chestButton->onClick.AddListener([self = Engine::Ref<RaceCurrentStageRewardTooltipRunner>(this)] {
        if (!self) return;
        // The conditional yields a shared pointer by value, so the race data stays alive through
        // the call to Show.
        const auto& race = self->m_playerProfile ? self->m_playerProfile->RaceData : nullptr;
        self->Show({0, race && race->CurrentRaceStage ? race->CurrentRaceStage->WinReward : RewardsMap{}});
    });
}

void RaceCurrentStageRewardTooltipRunner::OnDestroy() {
    if (m_chestButton) m_chestButton->onClick.RemoveAllListeners();
}

} // namespace Client::Runtime
