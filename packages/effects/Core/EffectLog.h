#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/Scenes/Object.h"

namespace Effects {

// "<name> (<type>)" of an engine object, for messages about an effect.
std::string Describe(const ::Engine::Object& object);
// An error entry "<message> [<name> (<type>)]": the message with the effect it concerns.
void LogError(const ::Engine::Object& context, std::string_view message);
// One exception entry for a failed play of `context` (null: an effect already destroyed).
void LogPlayFault(const ::Engine::Object* context, const std::exception_ptr& error);

} // namespace Effects
