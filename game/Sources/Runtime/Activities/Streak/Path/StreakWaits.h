#pragma once

#include "engine/Scenes/Object.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"

namespace Client::Runtime::StreakWaits {

// True when the wait ran to its end; false when its token (or the runtime) cancelled it, or
// when `owner` (the waiting component, when given) was destroyed meanwhile: a member
// coroutine then ends before it touches its fields.
Engine::Task<bool> WaitUnlessCancelled(int milliseconds, Engine::CancellationToken token, Engine::Ref<Engine::Object> owner = {});
// Awaits `play` (an effect's play, which takes no token); false when `token` was cancelled or
// `owner` destroyed meanwhile, so the caller ends as after a cancelled wait.
Engine::Task<bool> PlayUnlessCancelled(Engine::Task<> play, Engine::CancellationToken token, Engine::Ref<Engine::Object> owner = {});

} // namespace Client::Runtime::StreakWaits
