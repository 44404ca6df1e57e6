#pragma once

#include <memory>

#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsPool.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/AdditionalCellDestroyerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/AdditionalCellDestroyerRunner.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombExplosionRunner.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/ShowFieldChangesCommand.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

namespace Client::Runtime {

// The pepper-bomb part of the board scene built by code: the explosion tree with its runner,
// which the playback starts for every rocket that lands, and the cell-hit tree with its
// runner, which the explosion runs on the rocket's target, each runner on its own
// instruction, over the play's states. A hit on a pepper-bomb cell fires one of its rockets
// with the playback's target selection, and once that rocket has hit, the move-chips runner
// solves the board again. The rockets of the cell template's part list their flights in the
// playback's targets state.
struct PepperBombPlay {
    // What the rockets take from the rest of the board scene; unset quests and sounds are
    // skipped.
    struct Parts {
        Engine::Ref<GameFieldView> FieldView;
        Engine::Ref<Engine::Camera> Camera;
        Engine::Ref<ChipsPool> Pool;
        Engine::Ref<CellView> CellTemplate;
        Engine::Ref<ShowFieldChangesCommand> Playback;
        Engine::Ref<BehaviorTree::Engine::BaseRunner> MoveChipsRunner;
        FieldChangesPlaybackStates States;
        std::shared_ptr<StacksDropCoordinates> Drops;
        std::shared_ptr<MergeCheckRequestedState> MergeCheckRequested;
        std::shared_ptr<IWeeklyQuestsObserver> Quests{};
        Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> Sounds{};
    };

    Engine::Ref<PepperBombExplosionTree> ExplosionTree;
    Engine::Ref<PepperBombExplosionRunner> Explosion;
    Engine::Ref<AdditionalCellDestroyerBehaviorTree> HitTree;
    Engine::Ref<AdditionalCellDestroyerRunner> HitRunner;
    Engine::Ref<TriggeringGemsCommand> Gems;

    // Builds the parts under `parent` and gives the playback its explosion runner.
    static PepperBombPlay Build(Engine::GameObject& parent, Parts parts);
};

} // namespace Client::Runtime
