/*
 * Repeats one successor effect in a coroutine that holds the loop by Ref and looks it up again
 * after each suspension. PlayAsync gives every play a number, and Run goes on only while Runs
 * accepts that number. Complete clears the flag and completes the successor, so the awaited pass
 * can end and Run can stop.
 */
#include "packages/effects/Decorators/LoopedEffect.h"

#include <limits>

#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/effects/Core/EffectLog.h"

namespace Effects {

namespace {

::Engine::Task<> NextDrain() {
    ::Engine::TaskCompletionSource<> next;
    ::Engine::MainThreadDispatcher::Current().Post([next] { next.SetResult(); });
    return next.Task();
}

} // namespace

::Engine::Task<> LoopedEffect::PlayAsync() {
    if (IsPlaying()) {
        LogError(*this, "Currently in the playing state.");
        return ::Engine::Task<>::CompletedTask();
    }
    if (!m_successor) {
        LogError(*this, "The LoopedEffect has no successor to play.");
        return ::Engine::Task<>::CompletedTask();
    }
    // Set before Run starts, since its first Runs check would otherwise end the play without a
    // single pass.
    m_isPlaying = true;
    return Run(::Engine::Ref<LoopedEffect>(this), ++m_play);
}

::Engine::Task<> LoopedEffect::Run(::Engine::Ref<LoopedEffect> self, unsigned play) {
    for (int passes = 0;;) {
        LoopedEffect* loop = self.Get();
        if (!loop) throw ::Engine::TaskCanceledError("The looped effect was destroyed while playing.");
        if (!loop->Runs(play)) co_return;
        Effect<>* successor = loop->m_successor.Get();
        if (!successor) {
            loop->m_isPlaying = false;
            LogError(*loop, "The LoopedEffect lost its successor while playing.");
            co_return;
        }
        ++passes;
        ::Engine::Task<> pass = successor->PlayAsync();
        // Read before the await, because afterwards every pass is completed and an endless loop
        // could not tell an instant pass from one that took frames.
        const bool endedInCall = pass.IsCompleted();
        try {
            co_await pass;
        } catch (...) {
            // If a newer play is running, the flag belongs to it and must stay set.
            if (LoopedEffect* alive = self.Get(); alive && alive->Runs(play)) alive->m_isPlaying = false;
            throw;
        }
        loop = self.Get();
        if (!loop) throw ::Engine::TaskCanceledError("The looped effect was destroyed while playing.");
        if (!loop->Runs(play)) co_return; // completed, and maybe played again, while the pass ran
        if (loop->m_loops > 0) {
            // With m_loops = 2, the first pass leaves passes at 1 and the loop goes round; the
            // second makes it 2 and ends the play.
            if (passes >= loop->m_loops) {
                loop->Complete();
                co_return;
            }
        } else if (endedInCall) {
            co_await NextDrain();
        }
    }
}

void LoopedEffect::Complete() {
    if (!IsPlaying()) return;
    ::Engine::Detail::ScopedResumeBatch batch; // the loop resumes after this call
    // Cleared before the successor is completed, so that Run finds this play over when the pass
    // ends.
    m_isPlaying = false;
    if (Effect<>* successor = m_successor.Get()) successor->Complete();
}

float LoopedEffect::Duration() const {
    const Effect<>* successor = m_successor.Get();
    if (!successor) {
        LogError(*this, "Failed to get duration of the LoopedEffect due to successor is null!");
        return 0.0f;
    }
    if (m_loops == -1) {
        LogError(*this, "Duration of the LoopedEffect with m_loops = -1 is Infinity");
        return std::numeric_limits<float>::infinity();
    }
    return successor->Duration();
}

} // namespace Effects
