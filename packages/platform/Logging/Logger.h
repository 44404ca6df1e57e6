#pragma once

#include <atomic>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/Core/Log.h"

namespace SolVendar {

enum class LogLevel : int { None = 0, Error = 1, Warning = 2, Info = 3, Verbose = 4 };

// The platform's one log level: a base level and an override; the level in force is the
// larger of the two, so an override can only make logging more verbose. Lines go unchanged
// to Engine::Log (error, warning or information entries; verbose lines are information
// entries). Main thread only. A disabled level costs one comparison: the formatting overloads
// build their text only when the level is on.
class Logger final {
public:
    static LogLevel GetLogLevel() noexcept { return static_cast<LogLevel>(Final()); }
    static void SetLogLevel(LogLevel level) noexcept;
    static LogLevel GetLogLevelOverride() noexcept {
        return static_cast<LogLevel>(s_override.load(std::memory_order_relaxed));
    }
    static void SetLogLevelOverride(LogLevel level) noexcept;
    static bool IsEnabled(LogLevel level) noexcept { return static_cast<int>(level) <= Final(); }

    static void LogError(std::string_view message);
    static void LogWarning(std::string_view message);
    static void Log(std::string_view message);
    static void LogVerbose(std::string_view message);

    template <typename... A>
        requires(sizeof...(A) > 0)
    static void LogError(fmt::format_string<A...> f, A&&... args) {
        if (Final() >= 1) LogError(std::string_view(fmt::format(f, std::forward<A>(args)...)));
    }
    template <typename... A>
        requires(sizeof...(A) > 0)
    static void LogWarning(fmt::format_string<A...> f, A&&... args) {
        if (Final() >= 2) LogWarning(std::string_view(fmt::format(f, std::forward<A>(args)...)));
    }
    template <typename... A>
        requires(sizeof...(A) > 0)
    static void Log(fmt::format_string<A...> f, A&&... args) {
        if (Final() >= 3) Log(std::string_view(fmt::format(f, std::forward<A>(args)...)));
    }
    template <typename... A>
        requires(sizeof...(A) > 0)
    static void LogVerbose(fmt::format_string<A...> f, A&&... args) {
        if (Final() >= 4) LogVerbose(std::string_view(fmt::format(f, std::forward<A>(args)...)));
    }

    // The override named by the remote text of "debug/log_level": "error" 1, "warning" 2,
    // "info" 3, "verbose" 4 (exact, case-sensitive), any other non-empty text 0; none for an
    // empty or absent text, which leaves the override as it was.
    static std::optional<LogLevel> OverrideFromRemoteText(std::optional<std::string_view> text) noexcept;
    // Applies OverrideFromRemoteText when it names a level.
    static void ApplyRemoteLogLevel(std::optional<std::string_view> text) noexcept;

    // Back to the start values: base Error, no override.
    static void Reset() noexcept;

    Logger() = delete;

private:
    // Set and read on the main thread; atomic only so that a line logged from a worker
    // thread is no data race. Relaxed loads cost what plain ones do.
    static int Final() noexcept { return s_final.load(std::memory_order_relaxed); }
    static void Recompute() noexcept {
        const int base = s_base.load(std::memory_order_relaxed);
        const int over = s_override.load(std::memory_order_relaxed);
        s_final.store(base > over ? base : over, std::memory_order_relaxed);
    }

    static inline std::atomic<int> s_base{1};
    static inline std::atomic<int> s_override{0};
    static inline std::atomic<int> s_final{1};
};

} // namespace SolVendar
