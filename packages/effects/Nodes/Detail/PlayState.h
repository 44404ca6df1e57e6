#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include <cstdint>
#include <memory>

#include "engine/Scenes/Object.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/Task.h"
#include "packages/behaviortree/Core/Nodes/NodeStatus.h"

namespace BehaviorTree::Engine::Effects::Detail {

// The status of a play-and-wait node. The continuation of each start holds it weakly and
// counts only for its own start, so a node started again is never finished by the older play.
struct PlayState {
    NodeStatus status = NodeStatus::Running;
    std::uint64_t start = 0;
    ::Engine::Task<> task;                 // the current start's play
    ::Engine::Ref<::Engine::Object> effect; // for the fault message
};

// A new start: Running, and the continuations of earlier starts no longer count.
inline void BeginStart(PlayState& state) {
    state.status = NodeStatus::Running;
    ++state.start;
    state.task = {};
}

// When `play` ends, however it ends, a continuation posted to the main-thread queue sets the
// current start's status to Success (Running is reported at least once, also for a play that
// already ended). A failed play is logged once, with the effect; a cancelled one is silent.
void AwaitPlay(const std::shared_ptr<PlayState>& state, ::Engine::Task<> play, ::Engine::Object* effect);

} // namespace BehaviorTree::Engine::Effects::Detail
