/*
 * Counts the live scopes of each thread, so strictness lasts until the outermost one ends.
 */
#include "engine/Json/StrictJsonReading.h"

namespace Engine {

namespace {
thread_local int t_depth = 0;
}

StrictJsonReading::StrictJsonReading() noexcept { ++t_depth; }

StrictJsonReading::~StrictJsonReading() { --t_depth; }

bool StrictJsonReading::Active() noexcept { return t_depth > 0; }

} // namespace Engine
