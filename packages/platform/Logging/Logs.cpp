/*
 * Supplies the sinks that write to the engine log and the named groups that put a prefix in front
 * of them. A group asks its registry for the level's logger on each request, then wraps it in its
 * own prefix logger for that level.
 */
#include "packages/platform/Logging/Logs.h"

#include "engine/Core/Log.h"

namespace Solvendar::Logging {

void ErrorLogger::Log(std::string_view message) { Engine::Log::Write(Engine::LogLevel::Error, std::string(message)); }

void WarningLogger::Log(std::string_view message) {
    Engine::Log::Write(Engine::LogLevel::Warning, std::string(message));
}

void SimpleLogger::Log(std::string_view message) { Engine::Log::Write(Engine::LogLevel::Info, std::string(message)); }

void PrefixLogger::Log(std::string_view message) {
    if (!Logger) return;
    if (Prefix.empty()) {
        Logger->Log(message);
        return;
    }
    std::string text = Prefix;
    text.append(message);
    Logger->Log(text);
}

LogGroup::LogGroup(LogRegistry& registry, std::string name) : m_registry(registry), m_name(std::move(name)) {}

void LogGroup::SetPrefix(std::string prefix) {
    // Pushed into all four prefix loggers, so pointers already handed out use the new prefix too.
    m_prefix = std::move(prefix);
    for (PrefixLogger* own : {&m_error, &m_warning, &m_info, &m_verbose}) own->Prefix = m_prefix;
}

// The result points into the group and must not outlive it. Enabled and the level are checked only
// here, so a pointer kept by the caller goes on logging after either is turned off.
ILogger* LogGroup::GetLogger(ILogger* levelLogger, PrefixLogger& own) {
    if (!levelLogger || !Enabled) return nullptr;
    own.Logger = levelLogger;
    return &own;
}

ILogger* LogGroup::Error() { return GetLogger(m_registry.Error(), m_error); }
ILogger* LogGroup::Warning() { return GetLogger(m_registry.Warning(), m_warning); }
ILogger* LogGroup::Info() { return GetLogger(m_registry.Info(), m_info); }
ILogger* LogGroup::Verbose() { return GetLogger(m_registry.Verbose(), m_verbose); }

LogGroup& LogRegistry::LogGroup(std::string_view name) {
    // The map's transparent comparison looks up the view without building a string.
    auto it = m_groups.find(name);
    if (it == m_groups.end())
        it = m_groups.emplace(std::string(name), std::make_unique<Logging::LogGroup>(*this, std::string(name))).first;
    return *it->second;
}

} // namespace Solvendar::Logging
