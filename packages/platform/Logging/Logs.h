#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "packages/platform/Logging/Logger.h"

namespace Solvendar::Logging {

using LogLevel = SolVendar::LogLevel;

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(std::string_view message) = 0;
};

// Engine error entry.
class ErrorLogger final : public ILogger {
public:
    void Log(std::string_view message) override;
};

// Engine warning entry.
class WarningLogger final : public ILogger {
public:
    void Log(std::string_view message) override;
};

// Engine information entry.
class SimpleLogger final : public ILogger {
public:
    void Log(std::string_view message) override;
};

// Passes Prefix + message to Logger (the message unchanged for an empty prefix, no blank
// added); does nothing without a Logger.
class PrefixLogger final : public ILogger {
public:
    void Log(std::string_view message) override;

    std::string Prefix;
    ILogger* Logger = nullptr;
};

class LogRegistry;

// A named group of level loggers with a common prefix, on while Enabled. Each level has its
// own prefix logger, so loggers taken for different levels keep their levels.
class LogGroup final {
public:
    LogGroup(LogRegistry& registry, std::string name);

    const std::string& Name() const noexcept { return m_name; }
    bool Enabled = true;
    const std::string& Prefix() const noexcept { return m_prefix; }
    void SetPrefix(std::string prefix);

    // Null when the registry's logger of that level is null or the group is not Enabled.
    ILogger* Error();
    ILogger* Warning();
    ILogger* Info();
    ILogger* Verbose();

private:
    ILogger* GetLogger(ILogger* levelLogger, PrefixLogger& own);

    LogRegistry& m_registry;
    std::string m_name;
    std::string m_prefix;
    PrefixLogger m_error, m_warning, m_info, m_verbose;
};

// Hands out one logger per level, or null when that level is off (SolVendar::Logger's level
// in force). The caller builds its message only for a logger that is not null:
//
//   if (auto* log = Solvendar::Logging::Logs().Info()) log->Log("[SVDSDK] Init");
class LogRegistry final {
public:
    LogRegistry() = default;
    LogRegistry(const LogRegistry&) = delete;
    LogRegistry& operator=(const LogRegistry&) = delete;

    LogLevel GetLogLevel() const noexcept { return SolVendar::Logger::GetLogLevel(); }
    void SetLogLevel(LogLevel level) noexcept { SolVendar::Logger::SetLogLevel(level); }

    ILogger* Error() noexcept { return SolVendar::Logger::IsEnabled(LogLevel::Error) ? &m_error : nullptr; }
    ILogger* Warning() noexcept { return SolVendar::Logger::IsEnabled(LogLevel::Warning) ? &m_warning : nullptr; }
    ILogger* Info() noexcept { return SolVendar::Logger::IsEnabled(LogLevel::Info) ? &m_info : nullptr; }
    ILogger* Verbose() noexcept { return SolVendar::Logger::IsEnabled(LogLevel::Verbose) ? &m_verbose : nullptr; }

    // The group registered under name; a new one (Enabled, no prefix) when there is none.
    Logging::LogGroup& LogGroup(std::string_view name);

private:
    ErrorLogger m_error;
    WarningLogger m_warning;
    SimpleLogger m_info;
    SimpleLogger m_verbose;
    std::map<std::string, std::unique_ptr<Logging::LogGroup>, std::less<>> m_groups;
};

// The platform core's registry (inline, so a disabled level costs no call).
inline LogRegistry& Logs() {
    static LogRegistry registry;
    return registry;
}

} // namespace Solvendar::Logging

namespace Solvendar::Logs {

using Logging::ErrorLogger;
using Logging::ILogger;
using Logging::LogGroup;
using Logging::LogLevel;
using Logging::LogRegistry;
using Logging::PrefixLogger;
using Logging::SimpleLogger;
using Logging::WarningLogger;

// The native-data plug-in's registry: separate loggers and groups, the same level.
inline LogRegistry& Logs() {
    static LogRegistry registry;
    return registry;
}

} // namespace Solvendar::Logs

namespace Solvendar {

struct LoggerExtensions final {
    static bool Enabled(const Logging::ILogger* logger) noexcept { return logger != nullptr; }
};

} // namespace Solvendar
