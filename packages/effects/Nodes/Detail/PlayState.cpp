/*
 * Ties the end of an effect's task to the status a waiting node reports: AwaitPlay stores the task
 * in the shared state, and its continuation posts the step that sets Success.
 */
#include "packages/effects/Nodes/Detail/PlayState.h"

#include "engine/Tasks/MainThreadDispatcher.h"
#include "packages/effects/Core/EffectLog.h"

namespace BehaviorTree::Engine::Effects::Detail {

void AwaitPlay(const std::shared_ptr<PlayState>& state, ::Engine::Task<> play, ::Engine::Object* effect) {
    const std::uint64_t start = state->start;
    state->task = play;
    state->effect = ::Engine::Ref<::Engine::Object>(effect);
    std::weak_ptr<PlayState> weak = state;
    play.OnCompleted([weak, start] {
        ::Engine::MainThreadDispatcher::Current().Post([weak, start] {
            const std::shared_ptr<PlayState> current = weak.lock();
            // After a restart has raised start, say from 1 to 2, the older play's callback leaves
            // here.
            if (!current || current->start != start) return;
            if (current->task.IsFaulted()) ::Effects::LogPlayFault(current->effect.Get(), current->task.Exception());
            current->task = {};
            current->status = NodeStatus::Success;
        });
    });
}

} // namespace BehaviorTree::Engine::Effects::Detail
