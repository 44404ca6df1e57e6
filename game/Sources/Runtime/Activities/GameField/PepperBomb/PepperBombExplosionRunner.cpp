/*
 * Starts the explosion tree for one landed rocket, or settles its task at once when the tree
 * cannot run.
 */
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombExplosionRunner.h"

#include "engine/Core/Log.h"

namespace Client::Runtime {

void PepperBombExplosionRunner::Execute(Engine::TaskCompletionSource<bool> source, FieldCoordinates target) {
    // Must be set before BaseRunner::Execute, because Target() supplies the run from this field.
    m_target = {target, source};
    if (!m_runInstruction || !m_tree) {
        Engine::Log::Error("PepperBombExplosionRunner: no run instruction or tree; the rocket at {} does not explode",
                           target.ToString());
        source.TrySetResult(false);
        return;
    }
    BaseRunner::Execute();
}

} // namespace Client::Runtime
