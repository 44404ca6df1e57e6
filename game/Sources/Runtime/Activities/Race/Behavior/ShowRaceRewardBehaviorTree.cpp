/*
 * Clears the race screen's racers and win overlay out of the way, then hands over to the shared
 * chest reward tree. Build fixes the player's place and the list of racer views, and the sequence
 * hides them one step at a time. The chest tree is set up and started only when its step is
 * reached.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowRaceRewardBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceStageInForce.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceScreenView.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceWinOverlayView.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/ShowChestRewardBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

void ShowRaceRewardBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_chestRewardBehaviorTree);
    map.Remap(m_raceWinOverlayView);
    map.Remap(m_raceScreenView);
    map.Remap(m_playOneShotEffect);
}

void ShowRaceRewardBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_playOneShotEffect, container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
}

BehaviorTree::NodePtr ShowRaceRewardBehaviorTree::Build(RewardsMap rewards) {
    const auto& race = Engine::Deref(m_playerProfile, "m_playerProfile").RaceData;
    // Without a race or a running stage, PlayerPlace gets null and returns -1. The result is
    // 0-based, so the first to finish has place 0, and a player who has not finished passes -1 on
    // to the chest tree.
    const int place = RaceStageInForce::PlayerPlace(race ? race->CurrentRaceStage.get() : nullptr);
    BehaviorTree::NodeList steps;
    // One step per racer view, each with its own copy of the reference, which is tested when the
    // step runs because the view may be gone by then.
    for (const auto& lane : Engine::Deref(m_raceScreenView, "m_raceScreenView").Racers())
        steps.push_back(TreeNodes::Action([lane] {
            if (lane) lane->GetGameObject().SetActive(false);
        }));
    steps.push_back(TreeNodes::Action([win = m_raceWinOverlayView] {
        if (win) win->GetGameObject().SetActive(false);
    }));
    // The function runs when the sequence gets here, so the chest tree starts after the racers and
    // the overlay are hidden. Rewards and place are captured by value because both are gone once
    // Build returns.
    steps.push_back(std::make_shared<BehaviorTree::FuncBehaviorTree<>>(
        [chest = m_chestRewardBehaviorTree, player = m_playOneShotEffect, haptic = m_playOneShotHaptic, haptics = m_hapticsConfigurationProvider, rewards, place] {
            ShowChestRewardBehaviorTree& tree = Engine::Deref(chest, "m_chestRewardBehaviorTree");
            // The result screen brought the medals forward; the reward's dim goes over them.
            tree.GetTransform().SetAsLastSibling();
            // A sound player already set on the chest tree is kept, while the haptic command and
            // its provider are overwritten on each run.
            if (!tree.m_playOneShotEffect) tree.m_playOneShotEffect = player;
            tree.m_playOneShotHaptic = haptic;
            tree.m_hapticsConfigurationProvider = haptics;
            // The chest tree is an object of its own, so this choice stays on it after the run;
            // another user that wants a different opening haptic has to set it before Execute.
            tree.m_openingHaptic = Haptic::HapticConfig::EntryType::CollectRacePrize;
            // Execute comes last, after the services and the opening haptic are assigned, so the
            // tree it builds can use them.
            return tree.Execute(ChestRewardData{rewards, place});
        }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
