/*
 * Filters platform log lines by one cached level, which each setter refreshes through Recompute,
 * so the log methods compare against a single number. Remote text reaches the override through
 * ApplyRemoteLogLevel.
 */
#include "packages/platform/Logging/Logger.h"

#include <string>

namespace SolVendar {

void Logger::SetLogLevel(LogLevel level) noexcept {
    s_base.store(static_cast<int>(level), std::memory_order_relaxed);
    // Without this the new value would have no effect, as Final() reads only the cached result.
    // With base 1, an override of 4 gives 4, and putting the override back to 0 gives 1 again.
    Recompute();
}

void Logger::SetLogLevelOverride(LogLevel level) noexcept {
    s_override.store(static_cast<int>(level), std::memory_order_relaxed);
    Recompute();
}

void Logger::LogError(std::string_view message) {
    if (Final() >= 1) Engine::Log::Write(Engine::LogLevel::Error, std::string(message));
}

void Logger::LogWarning(std::string_view message) {
    if (Final() >= 2) Engine::Log::Write(Engine::LogLevel::Warning, std::string(message));
}

void Logger::Log(std::string_view message) {
    if (Final() >= 3) Engine::Log::Write(Engine::LogLevel::Info, std::string(message));
}

void Logger::LogVerbose(std::string_view message) {
    if (Final() >= 4) Engine::Log::Write(Engine::LogLevel::Info, std::string(message));
}

std::optional<LogLevel> Logger::OverrideFromRemoteText(std::optional<std::string_view> text) noexcept {
    if (!text || text->empty()) return std::nullopt;
    if (*text == "error") return LogLevel::Error;
    if (*text == "warning") return LogLevel::Warning;
    if (*text == "info") return LogLevel::Info;
    if (*text == "verbose") return LogLevel::Verbose;
    // Unknown text, such as "Info" with a capital, yields an engaged None, so ApplyRemoteLogLevel
    // clears the override instead of keeping it.
    return LogLevel::None;
}

void Logger::ApplyRemoteLogLevel(std::optional<std::string_view> text) noexcept {
    if (const auto level = OverrideFromRemoteText(text)) SetLogLevelOverride(*level);
}

void Logger::Reset() noexcept {
    s_base.store(1, std::memory_order_relaxed);
    s_override.store(0, std::memory_order_relaxed);
    Recompute();
}

} // namespace SolVendar
