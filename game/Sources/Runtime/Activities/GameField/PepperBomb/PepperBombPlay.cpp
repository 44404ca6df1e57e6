/*
 * Creates the objects that play pepper-bomb hits and explosions and wires them together. The
 * references form a loop: explosion tree to hit runner, hit runner to hit tree, hit tree back to
 * the explosion runner. The hit side is therefore built first and its last link is set once the
 * explosion runner exists.
 */
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombPlay.h"

#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombRockets.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"

namespace Client::Runtime {

using Engine::GameObject;
using BehaviorTree::Engine::BehaviorTreeYieldInstruction;

PepperBombPlay PepperBombPlay::Build(GameObject& parent, Parts parts) {
    PepperBombPlay b;
    const FieldChangesPlaybackStates& s = parts.States;
    GameObject& root = Child("PepperBombs", parent);
    // One despawn command is shared by the gems command, the hit tree and the command that wakes
    // sleeping tiles.
    auto despawn = std::make_shared<DespawnChipsCommand>(parts.Pool);

    GameObject& hit = Child("CellHit", root);
    auto& gems = hit.AddComponent<TriggeringGemsCommand>();
    gems.m_despawnChipsCommand = despawn;
    gems.m_collectGemsState = s.Gems;
    gems.m_heartGemsState = s.HeartGems;
    gems.m_starGemsState = s.StarGems;
    b.Gems = gems;
    auto& tree = hit.AddComponent<AdditionalCellDestroyerBehaviorTree>();
    tree.m_stacksDropCoordinates = parts.Drops;
    tree.m_camera = parts.Camera;
    // The runner is captured by value, and without one the call does nothing.
    tree.m_moveChipsRunner = [runner = parts.MoveChipsRunner] {
        if (runner) runner->Execute();
    };
    tree.m_triggeringGemsCommand = gems;
    tree.m_despawnChipsCommand = despawn;
    tree.m_weeklyQuestsObserver = parts.Quests;
    tree.m_playOneShotEffect = parts.Sounds;
    tree.m_mergeCheckRequestedState = parts.MergeCheckRequested;
    tree.m_numOfRemovedWoodenPlanksState = s.Wood;
    tree.m_collectEggsState = s.Eggs;
    tree.m_collectEggsBrownState = s.EggsBrown;
    tree.m_awakeSleepingTilesCommand = std::make_shared<AwakeSleepingTilesCommand>(despawn, s.SleepingTiles);
    // Playback is optional: without it the hit tree has no target selection, and the explosion
    // runner is not handed on below.
    tree.m_selectPepperBombTargetCommand = parts.Playback ? parts.Playback->m_selectPepperBombTargetCommand : nullptr;
    // The template's rockets get this same state at the end of Build; both sides must share it, or
    // landings would come off a different list.
    tree.m_pepperBombsTargetsState = s.PepperBombsTargets;
    b.HitTree = tree;
    auto& hitRunner = hit.AddComponent<AdditionalCellDestroyerRunner>();
    // The runner holds its tree by the base type, so the reference is built from the component's
    // address.
    hitRunner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<Engine::Ref<CellView>>>(&tree);
    hitRunner.m_runInstruction = hit.AddComponent<BehaviorTreeYieldInstruction>();
    b.HitRunner = hitRunner;

    GameObject& blast = Child("Explosion", root);
    auto& explosionTree = blast.AddComponent<PepperBombExplosionTree>();
    explosionTree.m_gameField = parts.FieldView;
    explosionTree.m_additionalCellDestroyerRunner = hitRunner;
    b.ExplosionTree = explosionTree;
    auto& explosion = blast.AddComponent<PepperBombExplosionRunner>();
    explosion.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<PepperBombExplosionInput>>(&explosionTree);
    // Without this instruction or the tree set above, the explosion runner's Execute only logs an
    // error and gives the task false.
    explosion.m_runInstruction = blast.AddComponent<BehaviorTreeYieldInstruction>();
    b.Explosion = explosion;
    // Closes the loop, and cannot move up to the other hit tree fields because the explosion
    // runner did not exist there yet.
    tree.m_pepperBombExplosionRunner = explosion;
    if (parts.Playback) parts.Playback->m_pepperBombExplosionRunner = explosion;

    // The cells' rockets, copied from the template's part, take the landings off the list.
    if (parts.CellTemplate) PepperBombRockets::SetTargetsState(*parts.CellTemplate, s.PepperBombsTargets);
    return b;
}

} // namespace Client::Runtime
