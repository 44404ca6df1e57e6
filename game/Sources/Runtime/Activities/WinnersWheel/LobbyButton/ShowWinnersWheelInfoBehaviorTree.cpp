/*
 * Builds the sequence that refreshes the wheel's lobby button: progress text, bar, and the effects
 * that mark a ready spin, ending with the level-up tree. Build picks the tier and reads the level
 * once, and the steps share these captured values, while the progress is read when a step runs.
 * References and services must be in place before Build, since the steps capture copies of them.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/LobbyButton/ShowWinnersWheelInfoBehaviorTree.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelTier.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

void ShowWinnersWheelInfoBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    // A clone starts with references to the original's objects; a reference field left out here
    // would keep pointing at them.
    ComponentBehaviorTree::RemapReferences(map);
    map.Remap(m_progressText);
    map.Remap(m_progress);
    map.Remap(m_rotation);
    map.Remap(m_pointer);
    map.Remap(m_particles);
    map.Remap(m_backParticles);
    map.Remap(m_winnersWheelLobbyLevelUpBehaviorTree);
}

void ShowWinnersWheelInfoBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_getCurrentConfigurationCommand, container);
}

BehaviorTree::NodePtr ShowWinnersWheelInfoBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    const auto tier = Engine::Deref(m_getCurrentConfigurationCommand, "m_getCurrentConfigurationCommand").Execute(Engine::Deref(profile, "m_playerProfile"));
    if (!tier) return WinnersWheelTier::Missing("the button's info");
    const int level = profile->CurrentLevel();
    // The tier was picked before the first step may write LevelStartedAt, so a level stored here
    // counts from the next pick on.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([profile, level] {
            WinnersWheelData& wheel = *profile->WinnersWheelData();
            if (level > 0 && wheel.LevelStartedAt == 0) wheel.LevelStartedAt = level;
        }),
        TreeNodes::Action([label = m_progressText, profile, tier] {
            label->SetText(fmt::format("{}/{}", WinnersWheelTier::Reached(*profile, *tier), tier->ProgressAmount));
        }),
        TreeNodes::Action([slider = m_progress, profile, tier] { slider->SetValue(WinnersWheelTier::Fill(*profile, *tier)); }),
        TreeNodes::Action([rotation = m_rotation, pointer = m_pointer, particles = m_particles, back = m_backParticles, profile, tier] {
            // Progress reaching the amount exactly is enough.
            const bool ready = WinnersWheelTier::Progress(*profile) >= tier->ProgressAmount;
            if (rotation) {
                // Play is called on a resting effect only, so a refresh does not restart a running
                // turn.
                if (!ready) rotation->Complete();
                else if (!rotation->IsPlaying()) rotation->Play();
            }
            for (const auto& object : {pointer, particles, back}) TreeNodes::SetActive(object, ready);
        }),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([levelUp = m_winnersWheelLobbyLevelUpBehaviorTree] { return levelUp->Execute(); }),
    });
}

} // namespace Client::Runtime
