/*
 * Filters log entries by level and hands them to one replaceable sink. Error and the other
 * formatting calls, and both Exception overloads, end in Log::Write, which checks the level, takes
 * a shared pointer to the sink under a mutex and writes after releasing it.
 */
#include "engine/Core/Log.h"

#include <cstdio>

#include "engine/Core/Errors.h"

namespace Engine {

namespace {
std::mutex g_sinkMutex;
// Callers hold g_sinkMutex while they use the returned reference. The console sink is made at the
// first call.
std::shared_ptr<ILogSink>& SinkSlot() {
    static std::shared_ptr<ILogSink> sink = std::make_shared<ConsoleLogSink>();
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Error: return "Error";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Info: return "Info";
    case LogLevel::Verbose: return "Verbose";
    case LogLevel::None: break;
    }
    return "None";
}
} // namespace

std::atomic<int> Log::s_level{static_cast<int>(LogLevel::Info)};

void ConsoleLogSink::Write(const LogEntry& entry) {
    // The exception flag wins over the level, so such an entry reads "[Exception] ..." although
    // its level is Error.
    std::fprintf(stderr, "[%s] %s\n", entry.isException ? "Exception" : LevelName(entry.level), entry.message.c_str());
}

void CaptureLogSink::Write(const LogEntry& entry) {
    std::lock_guard lock(m_mutex);
    m_entries.push_back(entry);
}

std::vector<LogEntry> CaptureLogSink::Entries() const {
    std::lock_guard lock(m_mutex);
    // Returns a copy, so the caller can read it while other threads go on logging.
    return m_entries;
}

std::size_t CaptureLogSink::Count(LogLevel level) const {
    std::lock_guard lock(m_mutex);
    std::size_t n = 0;
    for (const auto& e : m_entries) n += e.level == level ? 1 : 0;
    return n;
}

std::size_t CaptureLogSink::ExceptionCount() const {
    std::lock_guard lock(m_mutex);
    std::size_t n = 0;
    for (const auto& e : m_entries) n += e.isException ? 1 : 0;
    return n;
}

bool CaptureLogSink::Contains(std::string_view text) const {
    std::lock_guard lock(m_mutex);
    for (const auto& e : m_entries)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

void CaptureLogSink::Clear() {
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

std::shared_ptr<ILogSink> Log::SetSink(std::shared_ptr<ILogSink> sink) {
    std::lock_guard lock(g_sinkMutex);
    auto previous = std::move(SinkSlot());
    SinkSlot() = std::move(sink);
    return previous;
}

std::shared_ptr<ILogSink> Log::Sink() {
    std::lock_guard lock(g_sinkMutex);
    return SinkSlot();
}

void Log::Write(LogLevel level, std::string message, bool isException) {
    if (!IsEnabled(level)) return;
    // This local pointer keeps the sink alive if another thread replaces it now. The mutex is
    // already free, so a sink may itself log or call SetSink.
    auto sink = Sink();
    if (sink) sink->Write(LogEntry{level, std::move(message), isException});
}

void Log::Exception(const std::exception_ptr& error, std::string_view context) {
    // Tested here as well as in Write, to avoid building the text for nothing.
    if (!IsEnabled(LogLevel::Error)) return;
    std::string text = DescribeException(error);
    if (!context.empty()) text = std::string(context) + ": " + text;
    Write(LogLevel::Error, std::move(text), true);
}

void Log::Exception(const std::exception& error, std::string_view context) {
    if (!IsEnabled(LogLevel::Error)) return;
    std::string text = error.what();
    if (!context.empty()) text = std::string(context) + ": " + text;
    Write(LogLevel::Error, std::move(text), true);
}

// The sink member is declared first and so exists before SetSink receives it. Nested captures must
// end in reverse order, as each puts back what it found.
ScopedLogCapture::ScopedLogCapture()
    : m_sink(std::make_shared<CaptureLogSink>()), m_previous(Log::SetSink(m_sink)), m_previousLevel(Log::Level()) {
    Log::SetLevel(LogLevel::Verbose);
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::SetSink(std::move(m_previous));
    Log::SetLevel(m_previousLevel);
}

} // namespace Engine
