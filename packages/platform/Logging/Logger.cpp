#include "packages/platform/Logging/Logger.h"

#include <string>

namespace SolVendar {

void Logger::SetLogLevel(LogLevel level) noexcept {
    s_base = static_cast<int>(level);
    Recompute();
}

void Logger::SetLogLevelOverride(LogLevel level) noexcept {
    s_override = static_cast<int>(level);
    Recompute();
}

void Logger::LogError(std::string_view message) {
    if (s_final >= 1) Engine::Log::Write(Engine::LogLevel::Error, std::string(message));
}

void Logger::LogWarning(std::string_view message) {
    if (s_final >= 2) Engine::Log::Write(Engine::LogLevel::Warning, std::string(message));
}

void Logger::Log(std::string_view message) {
    if (s_final >= 3) Engine::Log::Write(Engine::LogLevel::Info, std::string(message));
}

void Logger::LogVerbose(std::string_view message) {
    if (s_final >= 4) Engine::Log::Write(Engine::LogLevel::Info, std::string(message));
}

std::optional<LogLevel> Logger::OverrideFromRemoteText(std::optional<std::string_view> text) noexcept {
    if (!text || text->empty()) return std::nullopt;
    if (*text == "error") return LogLevel::Error;
    if (*text == "warning") return LogLevel::Warning;
    if (*text == "info") return LogLevel::Info;
    if (*text == "verbose") return LogLevel::Verbose;
    return LogLevel::None;
}

void Logger::ApplyRemoteLogLevel(std::optional<std::string_view> text) noexcept {
    if (const auto level = OverrideFromRemoteText(text)) SetLogLevelOverride(*level);
}

void Logger::Reset() noexcept {
    s_base = 1;
    s_override = 0;
    Recompute();
}

} // namespace SolVendar
