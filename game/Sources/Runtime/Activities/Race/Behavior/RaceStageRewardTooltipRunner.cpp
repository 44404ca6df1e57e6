/*
 * Gives the join screen's chest buttons click handlers that open a reward tooltip. Awake picks the
 * stage of each chest once and stores its reward in the handler; a click hands it to the base
 * class's Show, which runs the tooltip tree. The profile has to be set before Awake, since without
 * it no handler is added.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceStageRewardTooltipRunner.h"

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowJoinScreenBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/RaceStageChoice.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"

namespace Client::Runtime {

void RaceStageRewardTooltipRunner::RemapReferences(const Engine::CloneMap& map) {
    RewardTooltipRunner::RemapReferences(map);
    for (auto& button : m_chestButtons) map.Remap(button);
}

void RaceStageRewardTooltipRunner::Inject(Engine::DiContainer& container) {
    RewardTooltipRunner::Inject(container);
    Engine::ResolveIfUnset(m_raceConfigurationProvider, container);
}

void RaceStageRewardTooltipRunner::Awake() {
    const auto& race = m_playerProfile ? m_playerProfile->RaceData : nullptr;
    std::shared_ptr<const RaceConfiguration> configuration;
    // A provider that throws is logged and leaves the configuration null, so the exception does
    // not leave Awake.
    try {
        if (m_raceConfigurationProvider) configuration = m_raceConfigurationProvider->ActiveConfiguration();
    } catch (const std::exception& e) {
        Engine::Log::Error("Race chest tooltips: {}", e.what());
    }
    if (!RaceStageChoice::Offered(configuration.get()) || !race) return;
    for (std::size_t k = 0; k < m_chestButtons.size(); ++k) {
        const int index = static_cast<int>(k);
        // Chests of stages already behind the player stay without a tooltip: at CurrentStageIndex
        // 2, buttons 0 and 1 are skipped.
        if (!m_chestButtons[k] || index < race->CurrentStageIndex) continue;
        const StageConfiguration* stage = ShowJoinScreenBehaviorTree::ChestStage(*configuration, *race, index);
        if (!stage) {
            Engine::Log::Error("Race chest tooltips: chest {} has no stage; it shows no tooltip", index);
            continue;
        }
        // The handler owns a copy of the reward, so it does not depend on the configuration
        // staying alive, and it tests the runner because the button may outlive it.
        m_chestButtons[k]->onClick.AddListener(
            [self = Engine::Ref<RaceStageRewardTooltipRunner>(this), index, reward = stage->WinReward.value_or(RewardsMap{})] {
                if (!self) return;
                self->Show({index, reward});
            });
    }
}

void RaceStageRewardTooltipRunner::OnDestroy() {
    for (const auto& button : m_chestButtons)
        if (button) button->onClick.RemoveAllListeners();
}

} // namespace Client::Runtime
