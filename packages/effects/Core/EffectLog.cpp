/*
 * Builds log text that names the engine object a message concerns, taking the type from typeid so
 * a base reference still shows the concrete class.
 */
#include "packages/effects/Core/EffectLog.h"

#include <typeinfo>

#include "engine/Core/Log.h"
#include "engine/Di/TypeName.h"

namespace Effects {

std::string Describe(const ::Engine::Object& object) {
    std::string text = object.Name();
    text.append(" (").append(::Engine::TypeName(typeid(object))).append(")");
    return text;
}

void LogError(const ::Engine::Object& context, std::string_view message) {
    // Tested before the text is built, so a disabled Error level costs no string work.
    if (!::Engine::Log::IsEnabled(::Engine::LogLevel::Error)) return;
    std::string text(message);
    text.append(" [").append(Describe(context)).append("]");
    ::Engine::Log::Write(::Engine::LogLevel::Error, std::move(text));
}

void LogPlayFault(const ::Engine::Object* context, const std::exception_ptr& error) {
    std::string where = "The play of the effect ";
    where.append(context ? Describe(*context) : std::string("(destroyed)")).append(" failed");
    ::Engine::Log::Exception(error, where);
}

} // namespace Effects
