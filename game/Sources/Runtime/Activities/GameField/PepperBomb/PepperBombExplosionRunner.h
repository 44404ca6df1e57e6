#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombExplosionTree.h"
#include "packages/behaviortree-engine/Core/Runners/BehaviorTreeTargetRunner.h"

namespace Client::Runtime {

// Runs the explosion tree for one landed rocket: Execute stores the target and the task
// source as Target and runs the tree built for it. Without a live run instruction nothing
// can run: that is logged and the source gets false, so a turn waiting on it goes on.
class PepperBombExplosionRunner final : public BehaviorTree::Engine::BehaviorTreeTargetRunner<PepperBombExplosionInput> {
public:
    void Execute(Engine::TaskCompletionSource<bool> source, FieldCoordinates target);
    using BaseRunner::Execute;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PepperBombExplosionRunner>(*this); }

protected:
    PepperBombExplosionInput Target() override { return m_target; }

private:
    PepperBombExplosionInput m_target;
};

} // namespace Client::Runtime
