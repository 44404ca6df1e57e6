#pragma once

#include <vector>

#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/Activities/GameField/FieldCoordinates.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/SelectPepperBombTargetCommand.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"

namespace Client::Runtime {

// The cells targeted by rockets in flight, one entry per rocket.
class PepperBombsTargetsState final : public BehaviorTree::StateList<FieldCoordinates> {};

// STAND-IN until the level session brings the real explosion: sets the signal without
// hitting the cell.
class PepperBombExplosionRunner {
public:
    virtual ~PepperBombExplosionRunner() = default;
    virtual void Execute(Engine::TaskCompletionSource<bool> source, FieldCoordinates target) {
        (void)target;
        source.TrySetResult(true);
    }
};

} // namespace Client::Runtime
