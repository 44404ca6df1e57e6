/*
 * Sets up a small board on which rockets can be launched, land and hit cells on a stepped clock.
 * Prepare comes first: it builds the level and ties the cell hit, the explosion and the playback
 * together over the same state objects. AddRockets then equips one cell at a time and hands back
 * its effects, so a test can launch or remove a rocket and see which wait is running. Targets come
 * from a script and sounds go into a list, which keeps both predictable. The small readers at the
 * end turn the board's state into plain values to compare.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/AdditionalCellDestroyerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/AdditionalCellDestroyerRunner.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/DisplayPepperBombsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombExplosionRunner.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombsRemoveCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/PepperBombsLaunchCommand.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "packages/effects/Wait/WaitEffect.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Playback/PlaybackFixture.h"

namespace Client::Runtime::Testing {

// Answers each launcher with its scripted targets, in order, one per missile while any is left.
struct ScriptedPepperTargets final : SelectPepperBombTargetCommand {
    // Entries are used up as they are answered, so what is left carries over to the next Execute.
    // Repeat a launcher to give it several targets.
    std::vector<std::pair<FieldCoordinates, FieldCoordinates>> script; // launcher, target
    std::vector<GetPepperBombTargetOutput> Execute(const std::vector<GetPepperBombTargetInput>& inputs) override {
        std::vector<GetPepperBombTargetOutput> outputs;
        // Each missile searches the script from its start. With A to X, A to Y and B to Z, an
        // input of A with 3 missiles yields X and Y; the third finds no entry and adds nothing, so
        // there can be fewer outputs than missiles. B to Z stays for later.
        for (const GetPepperBombTargetInput& input : inputs)
            for (int k = 0; k < input.MissileCount; ++k)
                for (auto it = script.begin(); it != script.end(); ++it)
                    if (it->first == input.LauncherCoordinate) {
                        outputs.push_back({it->first, it->second});
                        // The erase invalidates the iterator, so the break has to follow at once.
                        // It leaves the script loop alone, and the next missile still gets its
                        // turn.
                        script.erase(it);
                        break;
                    }
        return outputs;
    }
};

struct RecordingSound final : Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect> {
    std::vector<PlayOneShotEffectIds::SoundEffect> played;
    // Returns a finished task, so waiting for a sound takes no time on the test's clock.
    Engine::Task<> PlayAsync(PlayOneShotEffectIds::SoundEffect sound) override {
        played.push_back(sound);
        return Engine::Task<>::CompletedTask();
    }
    // The copy takes along the sounds recorded so far; after that the two lists grow apart.
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RecordingSound>(*this); }
};

// The rockets of one pepper cell: a launch of the aiming step and a 100 ms flight, a 50 ms
// hide, the jump and flight tweens; the cell's empty effect lasts 50 ms.
struct PepperCell {
    Engine::Ref<PepperBombsLaunchCommand> launcher;
    Engine::Ref<PepperBombsRemoveCommand> remover;
    // Rockets, flights and hides are filled in step: index i is the same rocket in all three.
    std::vector<Engine::Ref<PepperRocketView>> rockets;
    std::vector<Engine::Ref<Effects::WaitEffect>> flights;
    std::vector<Engine::Ref<Effects::WaitEffect>> hides;
    Engine::Ref<Effects::WaitEffect> empty;
};

// A board with the cell hit and the explosion wired over the playback's states, targets
// scripted per launcher.
struct PepperTest : PlaybackTest {
    // Exists before Prepare, and the hit tree and the playback share it, so both draw from one
    // script.
    std::shared_ptr<ScriptedPepperTargets> targets = std::make_shared<ScriptedPepperTargets>();
    std::shared_ptr<StacksDropCoordinates> drops = std::make_shared<StacksDropCoordinates>();
    std::shared_ptr<MergeCheckRequestedState> mergeCheck = std::make_shared<MergeCheckRequestedState>();
    Engine::Ref<RecordingSound> sounds;
    Engine::Ref<AdditionalCellDestroyerBehaviorTree> hitTree;
    Engine::Ref<AdditionalCellDestroyerRunner> hitRunner;
    Engine::Ref<PepperBombExplosionRunner> explosion;
    Engine::Ref<BaseLevelTargetView> woodView;

    // Call this before Cell, AddRockets or the explosion: the references above are empty until it
    // has run.
    void Prepare(const std::vector<std::string>& cells, nlohmann::ordered_json extra = nlohmann::ordered_json::object()) {
        Build(Level(cells, std::move(extra)));
        Engine::GameObject& object = Engine::GameObject::Create("CellHit", &board.root->GetTransform());
        sounds = object.AddComponent<RecordingSound>();
        // One despawn command over the board's pool serves the gems, the hit tree and the waking
        // of sleeping tiles.
        auto despawn = std::make_shared<DespawnChipsCommand>(board.pool);
        auto& gems = object.AddComponent<TriggeringGemsCommand>();
        gems.m_despawnChipsCommand = despawn;
        gems.m_collectGemsState = States().Gems;
        gems.m_heartGemsState = States().HeartGems;
        gems.m_starGemsState = States().StarGems;
        auto& tree = object.AddComponent<AdditionalCellDestroyerBehaviorTree>();
        tree.m_stacksDropCoordinates = drops;
        tree.m_mergeCheckRequestedState = mergeCheck;
        tree.m_numOfRemovedWoodenPlanksState = States().Wood;
        tree.m_collectEggsState = States().Eggs;
        tree.m_collectEggsBrownState = States().EggsBrown;
        tree.m_despawnChipsCommand = despawn;
        tree.m_awakeSleepingTilesCommand = std::make_shared<AwakeSleepingTilesCommand>(despawn, States().SleepingTiles);
        tree.m_triggeringGemsCommand = gems;
        tree.m_weeklyQuestsObserver = quests;
        tree.m_playOneShotEffect = sounds;
        tree.m_selectPepperBombTargetCommand = targets;
        tree.m_pepperBombsTargetsState = States().PepperBombsTargets;
        // Counts the requests to move chips instead of moving any. The lambda captures the
        // fixture, which must outlive the tree.
        tree.m_moveChipsRunner = [this] { ++moveChipsRuns; };
        Engine::GameObject& wood = Engine::GameObject::Create("Wood", &board.root->GetTransform());
        woodView = BaseLevelTargetView::AddTo<WoodTargetView>(wood, Engine::GameObject::Create("Trigger", &wood.GetTransform()),
                                                              nullptr, nullptr);
        tree.m_woodTargetView = woodView;
        hitTree = tree;
        auto& runner = object.AddComponent<AdditionalCellDestroyerRunner>();
        // The runner takes the tree by its generic base, with a cell as input, hence the explicit
        // conversion.
        runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<Engine::Ref<CellView>>>(&tree);
        runner.m_runInstruction = object.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        hitRunner = runner;

        Engine::GameObject& blast = Engine::GameObject::Create("Explosion", &board.root->GetTransform());
        auto& explosionTree = blast.AddComponent<PepperBombExplosionTree>();
        explosionTree.m_gameField = board.fieldView;
        // The explosion reaches cells through the hit runner, so that runner has to be built
        // first.
        explosionTree.m_additionalCellDestroyerRunner = hitRunner;
        auto& explosionRunner = blast.AddComponent<PepperBombExplosionRunner>();
        explosionRunner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<PepperBombExplosionInput>>(&explosionTree);
        explosionRunner.m_runInstruction = blast.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        explosion = explosionRunner;
        // Closes the circle: the hit tree holds the explosion that itself runs cell hits, which
        // lets a hit on another pepper cell lead to a further rocket. It can be set only now that
        // both runners exist.
        tree.m_pepperBombExplosionRunner = explosion;
        playback->m_pepperBombExplosionRunner = explosion;
        playback->m_selectPepperBombTargetCommand = targets;
    }

    Engine::Ref<CellView> Cell(FieldCoordinates at) const { return board.fieldView->GetCell(at); }
    int Bombs(FieldCoordinates at) const { return Cell(at)->PepperBombsView()->Current()->Value(); }

    // Gives the cell `count` rockets and its launch and removal commands.
    PepperCell AddRockets(FieldCoordinates at, int count) {
        Engine::Ref<CellView> cell = Cell(at);
        Engine::GameObject& object = cell->GetGameObject();
        PepperCell parts;
        auto& launcher = object.AddComponent<PepperBombsLaunchCommand>();
        launcher.m_cellView = cell;
        launcher.m_gameField = board.fieldView;
        launcher.m_pepperBombsTargetsState = States().PepperBombsTargets;
        auto& remover = object.AddComponent<PepperBombsRemoveCommand>();
        remover.m_cellView = cell;
        // The count is independent of the cell's bomb number; a cell with 5 bombs may get 3
        // rockets to test the mismatch.
        for (int i = 0; i < count; ++i) {
            Engine::GameObject& r = Engine::GameObject::Create("Rocket" + std::to_string(i), &cell->GetTransform());
            auto& rocket = r.AddComponent<PepperRocketView>();
            auto& aim = r.AddComponent<SetMovePepperBombToTargetEffect>();
            auto& move = r.AddComponent<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>();
            move.m_object = r.GetTransform();
            auto& jump = r.AddComponent<Effects::Tween::SpiralMoveToPositionEffect>();
            jump.m_target = r.GetTransform();
            aim.m_moveFromTargetToTargetWithOffsetEffect = move;
            auto& flight = Engine::GameObject::Create("Flight", &r.GetTransform()).AddComponent<Effects::WaitEffect>();
            flight.m_milliseconds = 100;
            auto& launching = r.AddComponent<Effects::SequenceEffect>();
            // Aiming comes first, so the targets are set before the 100 ms wait that stands for
            // the flight. The move and jump tweens are not part of this sequence.
            launching.m_effects = {Effects::EffectRef(&aim), Effects::EffectRef(&flight)};
            auto& hide = Engine::GameObject::Create("Hide", &r.GetTransform()).AddComponent<Effects::WaitEffect>();
            hide.m_milliseconds = 50;
            rocket.m_moveEffect = move;
            rocket.m_jumpEffect = jump;
            rocket.m_setMovePepperBombToTargetEffect = aim;
            rocket.m_launching = launching;
            rocket.m_hide = hide;
            // Launcher and remover get the same rockets in the same order, so an index picks the
            // same one in both. Rockets leave from the highest index down: 2, 1, then 0 for three
            // bombs.
            launcher.m_rockets.push_back(rocket);
            remover.m_rockets.push_back(rocket);
            parts.rockets.push_back(rocket);
            parts.flights.push_back(flight);
            parts.hides.push_back(hide);
        }
        auto& empty = Engine::GameObject::Create("Empty", &cell->GetTransform()).AddComponent<Effects::WaitEffect>();
        empty.m_milliseconds = 50;
        // The view needs these three links for the cell's launch, removal and empty effect to be
        // found through it.
        cell->PepperBombsView()->m_pepperBombsEmpty = empty;
        cell->PepperBombsView()->m_pepperBombsLaunchCommand = launcher;
        cell->PepperBombsView()->m_pepperBombsRemoveCommand = remover;
        parts.launcher = launcher;
        parts.remover = remover;
        parts.empty = empty;
        return parts;
    }

    // Returns a copy that keeps duplicates: two rockets bound for one cell give two entries.
    std::vector<FieldCoordinates> Listed() { return States().PepperBombsTargets->Value().ToVector(); }
    std::string ChipsOf(FieldCoordinates at) const {
        std::string text;
        // Chips come top first, so each goes in front of the text to match the level's notation:
        // b, a, a becomes "aab". An empty cell gives an empty text.
        for (const auto& chip : Cell(at)->ChipsStackView()->Chips()) text.insert(text.begin(), static_cast<char>(chip->ChipColor()));
        return text;
    }
};

} // namespace Client::Runtime::Testing
