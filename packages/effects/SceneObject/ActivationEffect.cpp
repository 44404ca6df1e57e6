/*
 * Keeps the logging call out of the header, whose template Awake uses it.
 */
#include "packages/effects/SceneObject/ActivationEffect.h"

#include "engine/Core/Log.h"

namespace Effects::Detail {

void LogMissingTarget() {
    ::Engine::Log::Error("m_target is NULL!");
}

} // namespace Effects::Detail
