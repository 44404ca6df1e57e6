/*
 * Accepts analytics events, keeps them in memory and in a queue file, and uploads them in batches
 * from the front. Init loads what an earlier run left; after that an event passes through
 * LogEventImplementation, ValidateEvent and EnqueueStat to SendLoop. While a queue file is in use,
 * m_events and the file hold the same records in the same order, except warning records, which
 * stay in memory and must be left out of Dequeue counts. m_sendLoopIsActive keeps a second loop
 * from starting. The coroutines hold a copy of m_alive and check it after waiting, before they
 * touch members again.
 */
#include "packages/platform/Analytics/SolVendarAnalyticsTracker.h"

#include <chrono>
#include <typeinfo>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Device/Device.h"
#include "engine/Di/TypeName.h"
#include "engine/Tasks/Delay.h"
#include "engine/Time/Clock.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/Logging/Logs.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"

namespace SolVendar::Analytics {

namespace {

constexpr const char* Prefix = "[SVDSDK][Analytics] ";

void LogError(const std::string& line) {
    if (auto* logger = Solvendar::Logging::Logs().Error()) logger->Log(line);
}


// An absent text and an empty one look the same in the log.
std::string Quoted(const std::optional<std::string>& text) {
    std::string quoted = "\"";
    if (text) quoted.append(*text);
    return quoted.append("\"");
}

std::string NowText() { return Engine::DateTime::UtcNow().ToUniversalTime().ToRoundTripString(); }

double MillisecondsSince(std::chrono::nanoseconds start) {
    return std::chrono::duration<double, std::milli>(Engine::Clock::Get().Monotonic() - start).count();
}

struct ErrorFacts {
    std::string type;
    std::string message;
};

// Rethrows the error to learn its type. A null pointer gives type "unknown" and an empty message.
ErrorFacts Describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return {Engine::TypeName(typeid(e)), e.what()};
    } catch (...) {
        return {"unknown", "unknown error"};
    }
    return {"unknown", ""};
}

} // namespace

SolVendarAnalyticsTracker::SolVendarAnalyticsTracker(AnalyticsServices services) : m_services(std::move(services)) {
    m_requestBuilder.reserve(RequestBuilderCapacity);
}

// Coroutines may outlive the tracker, so they share the flag through their own pointer. It is
// cleared before Cancel, so a wait that the cancellation resumes already finds it false.
SolVendarAnalyticsTracker::~SolVendarAnalyticsTracker() {
    *m_alive = false;
    m_lifetime.Cancel();
}

// Null when no accessor was supplied or it returns none. Callers look the server up again on each
// use and must handle null.
GameServer::GameServer* SolVendarAnalyticsTracker::CurrentGameServer() const {
    return m_services.gameServer ? m_services.gameServer() : nullptr;
}

RemoteConfig::RemoteConfig* SolVendarAnalyticsTracker::CurrentRemoteConfig() const {
    return m_services.remoteConfig ? m_services.remoteConfig() : nullptr;
}

std::filesystem::path SolVendarAnalyticsTracker::QueuePath() const { return m_services.PersistentDataPath() / BinaryQueueFileName; }

bool SolVendarAnalyticsTracker::ForceFlush() const {
    RemoteConfig::RemoteConfig* config = CurrentRemoteConfig();
    return config ? config->GetBoolWithExplicitDefaultValue("analytics_binary_queue_force_flush", true) : true;
}

// Asks the device at most once per frame and reuses the answer within it. Without a running
// Runtime there is no frame number, so each call asks the device.
Engine::NetworkReachability SolVendarAnalyticsTracker::Reachability() {
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (!runtime) return Engine::Device::Reachability();
    const int frame = runtime->Time().FrameCount();
    if (frame != m_reachabilityFrame) {
        m_reachability = Engine::Device::Reachability();
        m_reachabilityFrame = frame;
    }
    return m_reachability;
}

// A lone warning record counts as empty, so the tracker's own report, such as the one LoadQueue
// adds, doesn't cause an upload by itself. It goes out with later records.
bool SolVendarAnalyticsTracker::QueueIsEmpty() const noexcept {
    return m_events.empty() || (m_events.size() == 1 && m_events.front().WarningEvent);
}

void SolVendarAnalyticsTracker::Init() { InitTask().Forget(); }

Engine::Task<> SolVendarAnalyticsTracker::InitTask() {
    // Continues the numbering of the previous run, so Ids keep rising across starts.
    m_eventCounter = m_services.Settings().GetInt(EventCounterPrefsKey, 0);
    LoadQueue();
    if (!QueueIsEmpty()) {
        // Set before the wait, so events logged during the upload join the queue without starting
        // another loop. Loaded records go out without the batching delay.
        m_sendLoopIsActive = true;
        co_await SendLoop();
    }
}

// Leaves m_binaryQueue either initialized or null. If loading fails, the records read so far are
// discarded and an empty file replaces the old one.
void SolVendarAnalyticsTracker::LoadQueue() {
    const bool forceFlush = ForceFlush();
    const std::filesystem::path path = QueuePath();
    try {
        m_binaryQueue = std::make_unique<BinaryQueue>(forceFlush, path);
        m_services.Settings().SetInt(BinaryQueueVersionPrefsKey, BinaryQueueVersion);
        m_binaryQueue->Initialize();
        const auto start = Engine::Clock::Get().Monotonic();
        m_binaryQueue->ForEach([this](BinaryReader& reader) { m_events.push_back(Stat::Deserialize(reader)); });
        const double elapsed = MillisecondsSince(start);
        // Runs before the report below, because it can shrink m_events and replace m_binaryQueue,
        // and the report reads both.
        DropDamagedRecords();
        Stat loaded;
        loaded.Name = "BinaryQueueLoaded";
        loaded.Payload = Engine::Json::object();
        (*loaded.Payload)["time"] = Engine::Strings::ToString(elapsed);
        (*loaded.Payload)["count"] = Engine::Strings::ToString(static_cast<std::int64_t>(m_events.size()));
        (*loaded.Payload)["debug_data"] = m_binaryQueue->InitialDebugData.value_or(std::string());
        LogSaveQueueWarning(std::move(loaded));
        if (auto* logger = Solvendar::Logging::Logs().Verbose()) {
            std::string line = Prefix;
            line.append("Loaded ").append(Engine::Strings::ToString(static_cast<std::int64_t>(m_events.size()))).append(" events to queue");
            logger->Log(line);
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // Drops a partly loaded list, so that memory and the new file both start empty.
        m_events.clear();
        // Must come before Delete and reset, since the report takes its debug data from the failed
        // queue.
        LogLoadQueueException(error);
        if (m_binaryQueue) m_binaryQueue->Delete();
        m_binaryQueue.reset();
        try {
            auto fresh = std::make_unique<BinaryQueue>(forceFlush, path);
            // Assigned to the member only after Initialize succeeds, so a queue that failed to
            // open is not used later.
            fresh->Initialize();
            m_binaryQueue = std::move(fresh);
        } catch (...) {
            // No file at all: the tracker keeps its records in memory.
            LogError(std::string(Prefix).append("Cannot create the event queue file; events are kept in memory"));
            Engine::Log::Exception(std::current_exception());
        }
    }
}

// Removes loaded records whose stored text isn't a JSON object. BuildRequest copies that text
// unchanged into the request, so one bad record would spoil the whole batch. Records from older
// layouts have no cached text and are kept, as their text is built from fields.
void SolVendarAnalyticsTracker::DropDamagedRecords() {
    std::deque<Stat> kept;
    std::size_t dropped = 0;
    for (Stat& record : m_events) {
        if (record.HasCachedJson()) {
            const Engine::JsonParseResult parsed = Engine::TryParseJson(record.Json());
            if (!parsed.Value || !parsed.Value->is_object()) {
                ++dropped;
                continue;
            }
        }
        kept.push_back(std::move(record));
    }
    m_events = std::move(kept);
    if (dropped == 0) return;
    std::string line = Prefix;
    line.append("Dropped ").append(Engine::Strings::ToString(static_cast<std::int64_t>(dropped))).append(" damaged events from the queue file");
    LogError(line);

    // The file is rebuilt beside the old one and renamed over it, so a crash leaves either.
    const std::filesystem::path path = m_binaryQueue->Path();
    const bool forceFlush = m_binaryQueue->ForceFlush();
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    // A leftover file would be opened by Initialize with its old elements still in it, and the
    // records would be added behind them.
    std::filesystem::remove(temporary);
    {
        // The inner block closes the rebuilt file before it is renamed.
        BinaryQueue rebuilt(forceFlush, temporary);
        rebuilt.Initialize();
        for (const Stat& record : m_events)
            if (!record.WarningEvent) rebuilt.Add(Stat::Serialize(record));
    }
    // The old queue must be closed first: its descriptor would keep pointing at the replaced file.
    m_binaryQueue.reset();
    std::filesystem::rename(temporary, path);
    m_binaryQueue = std::make_unique<BinaryQueue>(forceFlush, path);
    m_binaryQueue->Initialize();
}

// Logs the event, checks it, and turns it into a record. The log line comes before the check, so
// refused events show up in the log too.
void SolVendarAnalyticsTracker::LogEventImplementation(Event e, std::optional<Engine::DateTime> customTimestamp) {
    const bool offline = Reachability() == Engine::NetworkReachability::NotReachable;
    if (auto* logger = Solvendar::Logging::Logs().Info()) {
        std::string line = Prefix;
        line.append("Event ")
            .append(Quoted(e.Name))
            .append(" (")
            .append(Quoted(e.ArgumentType))
            .append(", ")
            .append(Quoted(e.ArgumentValue))
            .append(", ")
            .append(Quoted(e.ScreenName))
            .append(") offline: ")
            .append(offline ? "True" : "False")
            .append("\n")
            .append(Prefix)
            .append("payload: ");
        if (e.Payload) {
            line.append(Engine::DumpJson(ToJson(*e.Payload)));
        } else if (e.PayloadString) {
            line.append(Engine::DumpJson(ToJson(*e.PayloadString)));
        } else {
            line.append("null");
        }
        logger->Log(line);
    }
    // Comes before IncrementEventCounter, so a refused event uses up no Id.
    if (!ValidateEvent(e)) return;
    Stat record;
    record.Name = e.Name;
    // If both are set, Payload wins over PayloadString, as in the log line above.
    if (e.Payload) {
        record.Payload = ToJson(*e.Payload);
    } else if (e.PayloadString) {
        record.Payload = ToJson(*e.PayloadString);
    }
    record.AppVersion = m_services.appVersion;
    // Both branches store UTC in the same round-trip format.
    record.CreatedAt = customTimestamp ? customTimestamp->ToUniversalTime().ToRoundTripString() : NowText();
    record.Offline = offline;
    record.SessionNumber = m_services.Settings().GetInt("SVD_SessionNumber", 0);
    record.GameType = e.GameType;
    record.ScreenName = e.ScreenName;
    record.ArgumentType = e.ArgumentType;
    record.ArgumentValue = e.ArgumentValue;
    record.Subgame = e.Subgame;
    record.Id = IncrementEventCounter();
    EnqueueStat(std::move(record)).Forget();
}

// Returns false at the first text that is too long; nothing is shortened. Absent texts pass.
bool SolVendarAnalyticsTracker::ValidateEvent(const Event& e) const {
    struct Limit {
        const char* field;
        const std::optional<std::string>* value;
        std::size_t longest;
    };
    // The table below holds pointers to optionals, so this copy has to live until the loop ends.
    const std::optional<std::string> name = e.Name;
    const Limit limits[] = {{"Name", &name, 255},          {"GameType", &e.GameType, 32},
                            {"ScreenName", &e.ScreenName, 32}, {"ArgumentType", &e.ArgumentType, 32},
                            {"ArgumentValue", &e.ArgumentValue, 255}, {"Subgame", &e.Subgame, 24}};
    for (const Limit& limit : limits) {
        // Lengths count UTF-16 units, so a character outside the basic plane counts as two. The
        // limit itself is allowed: 32 units pass and 33 are refused.
        if (!*limit.value || Engine::Strings::Utf16Length(**limit.value) <= limit.longest) continue;
        std::string line = Prefix;
        line.append("Event ")
            .append(limit.field)
            .append(" ")
            .append(Quoted(*limit.value))
            .append(" is exceeding ")
            .append(Engine::Strings::ToString(static_cast<std::int64_t>(limit.longest)))
            .append(" characters limit. Event will not be logged");
        LogError(line);
        return false;
    }
    return true;
}

std::int32_t SolVendarAnalyticsTracker::IncrementEventCounter() {
    m_eventCounter += 1;
    // Saved with each event, so a restart goes on from the last Id given out.
    m_services.Settings().SetInt(EventCounterPrefsKey, m_eventCounter);
    return m_eventCounter;
}

// Takes the record by value, because a coroutine may run on after its caller's object is gone. The
// record is stored first; what follows decides whether this call starts the upload loop.
Engine::Task<> SolVendarAnalyticsTracker::EnqueueStat(Stat record) {
    m_events.push_back(record);
    if (m_services.recordQueued) m_services.recordQueued(m_events.back());
    SaveQueue([&] {
        // Serializes the queued element, not the local copy, so the text cached in it is reused by
        // BuildRequest.
        if (m_binaryQueue) m_binaryQueue->Add(Stat::Serialize(m_events.back()));
    });
    // Banner impressions are stored but don't start an upload; they leave with the next batch.
    if (record.Name == "Ad_Impression_Banner" || m_sendLoopIsActive) co_return;
    // Set before the first wait, so events arriving meanwhile are only added and share the coming
    // batch.
    m_sendLoopIsActive = true;
    const std::shared_ptr<bool> alive = m_alive;
    const std::int64_t waited = co_await WaitForInitCallCompletion();
    if (!*alive) co_return;
    // Time spent on the init call counts toward the delay: with a delay of 15000 ms and a wait of
    // 4000 ms, 11000 ms remain. A longer wait leaves nothing to pause for.
    const std::int64_t delay = BatchingDelay() - waited;
    if (delay > 0) {
        const bool paused = co_await Pause(delay);
        if (!paused) co_return;
    }
    if (!*alive) co_return;
    co_await SendLoop();
}

// Returns the milliseconds waited, cut to a whole number. Without a server there is nothing to
// wait for, and the result is close to 0.
Engine::Task<std::int64_t> SolVendarAnalyticsTracker::WaitForInitCallCompletion() {
    const auto start = Engine::Clock::Get().Monotonic();
    GameServer::GameServer* server = CurrentGameServer();
    if (server) {
        const Engine::Task<GameServer::InitCallResponse> initCall = server->InitCallTask();
        try {
            co_await initCall;
        } catch (...) {
            // A client that went away ends the wait; the uploads then fail and retry.
        }
    }
    co_return static_cast<std::int64_t>(MillisecondsSince(start));
}

// Uses a shorter delay shortly after the start. With the fallback values, an event 5 s after the
// start waits 2000 ms and one at 25 s waits 15000 ms. Without a Runtime the time since the start
// counts as 0, which picks the startup delay.
std::int64_t SolVendarAnalyticsTracker::BatchingDelay() const {
    RemoteConfig::RemoteConfig* config = CurrentRemoteConfig();
    const auto remote = [config](const char* key, std::int32_t fallback) {
        return config ? config->GetIntWithExplicitDefaultValue(key, fallback) : fallback;
    };
    const std::int64_t startupDuration = remote("analytics_batching_startup_duration", 20000);
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    const double sinceStartMs = runtime ? static_cast<double>(runtime->Time().RealtimeSinceStartup()) * 1000.0 : 0.0;
    if (sinceStartMs < static_cast<double>(startupDuration)) return remote("analytics_batching_delay_startup", 2000);
    return remote("analytics_batching_delay", 15000);
}

// Returns false if the wait was cancelled or the tracker is gone; the caller must then return
// without touching members.
Engine::Task<bool> SolVendarAnalyticsTracker::Pause(std::int64_t milliseconds) {
    const std::shared_ptr<bool> alive = m_alive;
    const Engine::CancellationToken token = m_lifetime.Token();
    try {
        co_await Engine::Delay(std::chrono::milliseconds(milliseconds), token);
    } catch (...) {
        co_return false;
    }
    co_return *alive;
}

// Expects the caller to have set m_sendLoopIsActive. Runs until the queue counts as empty,
// retrying a failed batch after a pause.
Engine::Task<> SolVendarAnalyticsTracker::SendLoop() {
    const std::shared_ptr<bool> alive = m_alive;
    while (!QueueIsEmpty()) {
        const std::size_t n = std::min(m_events.size(), MaxBatchSize);
        if (auto* logger = Solvendar::Logging::Logs().Verbose()) {
            std::string line = Prefix;
            line.append("Sending ").append(Engine::Strings::ToString(static_cast<std::int64_t>(n))).append(" events to server");
            logger->Log(line);
        }
        // Copied, because events can be added to m_events while the upload waits. They join at the
        // back, so the first n entries remain the ones being sent.
        std::vector<Stat> batch(m_events.begin(), m_events.begin() + static_cast<std::ptrdiff_t>(n));
        bool sent = false;
        try {
            co_await Send(std::move(batch));
            sent = true;
        } catch (...) {
        }
        // Checked after success and failure alike, since the tracker may have been destroyed
        // during the upload.
        if (!*alive) co_return;
        // Records are removed only after a successful upload. If the process ends between the
        // upload and Dequeue, they are loaded and sent again at the next start.
        if (sent) {
            std::int64_t k = 0;
            for (std::size_t i = 0; i < n && !m_events.empty(); ++i) {
                // Counts only records that are in the file. A batch of 10 with one warning removes
                // 10 entries from memory and 9 from the file.
                if (!m_events.front().WarningEvent) ++k;
                m_events.pop_front();
            }
            SaveQueue([&] {
                if (m_binaryQueue) m_binaryQueue->Dequeue(k);
            });
            continue;
        }
        if (!co_await Pause(RetryDelayMs)) co_return;
    }
    // Lets the next event start a new loop. A single warning may still be waiting in m_events.
    m_sendLoopIsActive = false;
}

// Reports failure by throwing, whether the client is missing or the status isn't 200; SendLoop
// then retries. The shared pointer keeps the client alive during the request.
Engine::Task<> SolVendarAnalyticsTracker::Send(std::vector<Stat> events) {
    GameServer::GameServer* server = CurrentGameServer();
    std::shared_ptr<Engine::IHttpClient> client = server ? server->HttpClient() : nullptr;
    if (!client) throw Engine::InvalidOperationError("Failed to send events to server");
    std::string path = "/api/v";
    path.append(Engine::Strings::ToString(static_cast<std::int64_t>(server->ApiLevel))).append("/events/log");
    // A copy, because BuildRequest returns a reference to a buffer that its next call overwrites.
    std::string body = BuildRequest(events);
    const auto envelope = co_await client->SendAsync<GameServer::GameServerEmptyResponse, GameServer::GameServerErrorResponse>(
        std::move(path), Engine::HttpMethod::Post, std::move(body), false);
    if (envelope.httpStatusCode != 200) throw Engine::InvalidOperationError("Failed to send events to server");
}

// Builds the body as text around the records' own JSON, which is inserted as it stands.
const std::string& SolVendarAnalyticsTracker::BuildRequest(const std::vector<Stat>& stats) {
    m_requestBuilder.clear();
    // True for anything but a carrier connection, including no connection at all.
    const bool wifi = Reachability() != Engine::NetworkReachability::Carrier;
    GameServer::GameServer* server = CurrentGameServer();
    const std::string token = server ? server->Token() : std::string();
    m_requestBuilder.append("{ \"wifi\" : ").append(wifi ? "true" : "false");
    // Written as a JSON string: a token holding '"' or '\' must not break the body.
    m_requestBuilder.append(", \"token\" : ").append(Engine::DumpJson(Engine::Json(token)));
    m_requestBuilder.append(", \"events\" : [");
    for (std::size_t i = 0; i < stats.size(); ++i) {
        if (i > 0) m_requestBuilder.append(", ");
        m_requestBuilder.append(stats[i].Json());
    }
    m_requestBuilder.append("] }");
    return m_requestBuilder;
}

// Runs a file operation at once and keeps its failure from reaching the caller. After a failure
// the file is deleted and m_binaryQueue is null, so later operations skip it and the records stay
// in memory until a new load creates a file.
void SolVendarAnalyticsTracker::SaveQueue(const std::function<void()>& action) {
    const Engine::DateTime start = Engine::DateTime::UtcNow();
    try {
        action();
    } catch (...) {
        // Comes before Delete and reset, because the report describes the queue that failed.
        LogSaveQueueException(std::current_exception());
        if (m_binaryQueue) {
            m_binaryQueue->Delete();
            m_binaryQueue.reset();
        }
    }
    const double elapsed = (Engine::DateTime::UtcNow() - start).TotalMilliseconds();
    if (auto* logger = Solvendar::Logging::Logs().Verbose()) {
        std::string line = Prefix;
        line.append("Saving ")
            .append(Engine::Strings::ToString(static_cast<std::int64_t>(m_events.size())))
            .append(" event queue took ")
            .append(Engine::Strings::ToString(elapsed))
            .append(" ms");
        logger->Log(line);
    }
    // Exactly 100 ms is still accepted; only longer operations are reported.
    if (elapsed > 100.0) LogSaveQueueTooMuchTime(elapsed);
}

// Adds the queue's state to an error report. With no queue the three debug texts are empty, so the
// keys are present either way.
void SolVendarAnalyticsTracker::FillBinaryQueueExceptionData(ObjectPayload& payload, std::exception_ptr error) const {
    (void)error; // no stack traces in this build
    payload.Set("stack_trace", "");
    payload.Set("debug_data", m_binaryQueue ? m_binaryQueue->GetDebugData() : std::string());
    payload.Set("debug_data_dequeue", m_binaryQueue ? m_binaryQueue->DequeueDebugData.value_or(std::string()) : std::string());
    payload.Set("debug_data_init", m_binaryQueue ? m_binaryQueue->InitialDebugData.value_or(std::string()) : std::string());
    payload.Set("bq_version", Engine::Strings::ToString(static_cast<std::int64_t>(BinaryQueueVersion)));
}

void SolVendarAnalyticsTracker::LogLoadQueueException(std::exception_ptr error) {
    const ErrorFacts facts = Describe(error);
    ObjectPayload payload;
    payload.Set("exception", facts.type);
    payload.Set("exception_message", facts.message);
    payload.Set("event_count", Engine::Strings::ToString(static_cast<std::int64_t>(m_events.size())));
    FillBinaryQueueExceptionData(payload, error);
    Stat record;
    record.Name = "Analytics_LoadQueue_Exception";
    record.Payload = ToJson(payload);
    LogSaveQueueWarning(std::move(record));
}

void SolVendarAnalyticsTracker::LogSaveQueueException(std::exception_ptr error) {
    const ErrorFacts facts = Describe(error);
    ObjectPayload payload;
    payload.Set("exception", facts.type);
    payload.Set("exception_message", facts.message);
    payload.Set("event_count", Engine::Strings::ToString(static_cast<std::int64_t>(m_events.size())));
    FillBinaryQueueExceptionData(payload, error);
    Stat record;
    record.Name = "Analytics_SaveQueue_Exception";
    record.Payload = ToJson(payload);
    LogSaveQueueWarning(std::move(record));
}

void SolVendarAnalyticsTracker::LogSaveQueueTooMuchTime(double elapsedMs) {
    Stat record;
    record.Name = "Analytics_SaveQueue_TooMuchTime";
    record.Payload = Engine::Json::object();
    (*record.Payload)["ms"] = Engine::Strings::ToString(elapsedMs);
    (*record.Payload)["event_count"] = Engine::Strings::ToString(static_cast<std::int64_t>(m_events.size()));
    LogSaveQueueWarning(std::move(record));
}

// Adds a report from the tracker itself, in memory only, so that reporting a file error doesn't
// need the file. It takes no number from the event counter, keeps Id 0, and doesn't start the send
// loop.
void SolVendarAnalyticsTracker::LogSaveQueueWarning(Stat record) {
    record.CreatedAt = NowText();
    record.AppVersion = m_services.appVersion;
    record.WarningEvent = true;
    // insert fails for a name already in the set, so a repeated problem adds one record instead of
    // filling the queue.
    if (!m_reportOncePerSession.insert(record.Name).second) return;
    m_events.push_back(std::move(record));
    if (m_services.recordQueued) m_services.recordQueued(m_events.back());
}

} // namespace SolVendar::Analytics
