#pragma once

#include <vector>

#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/Activities/GameField/FieldCoordinates.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"

namespace Client::Runtime {

// The cells targeted by rockets in flight, one entry per rocket.
class PepperBombsTargetsState final : public BehaviorTree::StateList<FieldCoordinates> {};

struct GetPepperBombTargetInput {
    int MissileCount = 0;
    FieldCoordinates LauncherCoordinate;
    friend bool operator==(const GetPepperBombTargetInput&, const GetPepperBombTargetInput&) = default;
};

struct GetPepperBombTargetOutput {
    FieldCoordinates From;
    FieldCoordinates To;
    friend bool operator==(const GetPepperBombTargetOutput&, const GetPepperBombTargetOutput&) = default;
};

// STAND-IN until the level session brings the real target selection: one target per
// rocket, the first board cell other than the launcher.
class SelectPepperBombTargetCommand {
public:
    Engine::Ref<GameFieldView> m_gameField;
    virtual ~SelectPepperBombTargetCommand() = default;
    virtual std::vector<GetPepperBombTargetOutput> Execute(const std::vector<GetPepperBombTargetInput>& inputs);
};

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
