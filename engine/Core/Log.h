#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Engine {

enum class LogLevel : int { None = 0, Error = 1, Warning = 2, Info = 3, Verbose = 4 };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    bool isException = false; // written by Log::Exception
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// Writes each entry as one line on stderr: "[Error] message".
class ConsoleLogSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override;
};

// Keeps every entry; tests read them back. Thread-safe.
class CaptureLogSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override;
    std::vector<LogEntry> Entries() const;
    std::size_t Count(LogLevel level) const;
    std::size_t ExceptionCount() const;
    bool Contains(std::string_view text) const; // any entry whose message contains text
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<LogEntry> m_entries;
};

// The one process-wide logger. A disabled level costs one comparison and formats nothing.
class Log final {
public:
    static LogLevel Level() noexcept { return static_cast<LogLevel>(s_level.load(std::memory_order_relaxed)); }
    static void SetLevel(LogLevel level) noexcept { s_level.store(static_cast<int>(level), std::memory_order_relaxed); }
    static bool IsEnabled(LogLevel level) noexcept {
        return static_cast<int>(level) <= s_level.load(std::memory_order_relaxed) && level != LogLevel::None;
    }

    // Replaces the sink; returns the previous one. A null sink drops everything.
    static std::shared_ptr<ILogSink> SetSink(std::shared_ptr<ILogSink> sink);
    static std::shared_ptr<ILogSink> Sink();

    static void Write(LogLevel level, std::string message, bool isException = false);

    template <typename... A>
    static void Error(fmt::format_string<A...> f, A&&... args) { Emit(LogLevel::Error, f, std::forward<A>(args)...); }
    template <typename... A>
    static void Warning(fmt::format_string<A...> f, A&&... args) { Emit(LogLevel::Warning, f, std::forward<A>(args)...); }
    template <typename... A>
    static void Info(fmt::format_string<A...> f, A&&... args) { Emit(LogLevel::Info, f, std::forward<A>(args)...); }
    template <typename... A>
    static void Verbose(fmt::format_string<A...> f, A&&... args) { Emit(LogLevel::Verbose, f, std::forward<A>(args)...); }

    // One exception entry (Error level), with an optional context in front of the message.
    static void Exception(const std::exception_ptr& error, std::string_view context = {});
    static void Exception(const std::exception& error, std::string_view context = {});

private:
    template <typename... A>
    static void Emit(LogLevel level, fmt::format_string<A...> f, A&&... args) {
        if (!IsEnabled(level)) return;
        Write(level, fmt::format(f, std::forward<A>(args)...));
    }

    static std::atomic<int> s_level;
};

// Installs a CaptureLogSink at Verbose for its lifetime, then restores sink and level.
class ScopedLogCapture final {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    CaptureLogSink& Sink() noexcept { return *m_sink; }
    CaptureLogSink* operator->() noexcept { return m_sink.get(); }

private:
    std::shared_ptr<CaptureLogSink> m_sink;
    std::shared_ptr<ILogSink> m_previous;
    LogLevel m_previousLevel;
};

} // namespace Engine
