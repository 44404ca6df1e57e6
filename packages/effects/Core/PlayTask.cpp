/*
 * Awaits the bool task and drops its value, nothing else.
 */
#include "packages/effects/Core/PlayTask.h"

namespace Effects::Detail {

::Engine::Task<> PlayTaskOf(::Engine::Task<bool> play) {
    co_await play;
}

} // namespace Effects::Detail
