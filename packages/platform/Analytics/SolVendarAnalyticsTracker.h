#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Device/Device.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Analytics/AnalyticsTracker.h"
#include "packages/platform/Analytics/Queue/BinaryQueue.h"
#include "packages/platform/Analytics/Queue/Stat.h"

namespace SolVendar::Analytics {

// The platform's own destination: every valid event becomes a record with the next id,
// kept in memory and in the queue file until the game server accepted it.
// - Validation (UTF-16 units): name 255, game type 32, screen 32, argument type 32, argument
//   value 255, subgame 24; a longer field drops the event for this tracker only (error line).
// - The file "svd_analytics_binary_queue" in the persistent-data folder mirrors the records
//   that aren't the tracker's own diagnostic ones (those live in memory, once per name). An
//   unreadable file is replaced by a new one ("Analytics_LoadQueue_Exception"); at load,
//   records whose stored JSON is not an object are dropped from memory and file (the file
//   rebuilt through ".tmp" and rename) with one error line. A failed write deletes the file
//   and the tracker goes on in memory only.
// - The send loop: the first record (but a lone "Ad_Impression_Banner") waits for the first
//   init call and the batching delay (remote "analytics_batching_delay_startup", 2000 ms, in
//   the first "analytics_batching_startup_duration" ms of run time, else
//   "analytics_batching_delay", 15000 ms), then batches of at most 50 go back to back to
//   "/api/v<ApiLevel>/events/log" with the stored token; a record leaves only on HTTP 200,
//   a failure waits 30 s and sends the same records again. Records waiting at start go out at
//   once. At most one loop runs.
// Main thread only; the tracker's waits end quietly when it is destroyed.
class SolVendarAnalyticsTracker : public AnalyticsTracker {
public:
    static constexpr const char* EventCounterPrefsKey = "SVD_Analytics_EventCounter";
    static constexpr const char* BinaryQueueVersionPrefsKey = "SVDAnalytics_BinaryQueueVersion";
    static constexpr const char* BinaryQueueFileName = "svd_analytics_binary_queue";
    static constexpr std::int32_t BinaryQueueVersion = 8;
    static constexpr std::size_t MaxBatchSize = 50;
    static constexpr std::int64_t RetryDelayMs = 30000;
    static constexpr std::size_t RequestBuilderCapacity = 524288;

    explicit SolVendarAnalyticsTracker(AnalyticsServices services);
    ~SolVendarAnalyticsTracker() override;

    std::string Name() const override { return "SolVendarAnalyticsTracker"; }
    void Init() override;

    // Uploads one batch; faults with "Failed to send events to server" unless HTTP 200.
    virtual Engine::Task<> Send(std::vector<Stat> events);
    // The body, built into one reused buffer (valid until the next call).
    const std::string& BuildRequest(const std::vector<Stat>& stats);

    const std::deque<Stat>& Events() const noexcept { return m_events; }
    const BinaryQueue* Queue() const noexcept { return m_binaryQueue.get(); }
    bool SendLoopIsActive() const noexcept { return m_sendLoopIsActive; }
    bool QueueIsEmpty() const noexcept;
    std::int32_t EventCounter() const noexcept { return m_eventCounter; }

protected:
    void LogEventImplementation(Event e, std::optional<Engine::DateTime> customTimestamp) override;

private:
    Engine::Task<> InitTask();
    void LoadQueue();
    void DropDamagedRecords();
    void SaveQueue(const std::function<void()>& action);
    bool ValidateEvent(const Event& e) const;
    std::int32_t IncrementEventCounter();
    Engine::Task<> EnqueueStat(Stat record);
    Engine::Task<std::int64_t> WaitForInitCallCompletion();
    std::int64_t BatchingDelay() const;
    Engine::Task<> SendLoop();
    // A wait that ends quietly (false) when the tracker goes away.
    Engine::Task<bool> Pause(std::int64_t milliseconds);

    void LogLoadQueueException(std::exception_ptr error);
    void LogSaveQueueException(std::exception_ptr error);
    void LogSaveQueueTooMuchTime(double elapsedMs);
    void FillBinaryQueueExceptionData(ObjectPayload& payload, std::exception_ptr error) const;
    void LogSaveQueueWarning(Stat record);

    // Reading the network interfaces costs tens of microseconds: one reading serves a frame.
    Engine::NetworkReachability Reachability();
    GameServer::GameServer* CurrentGameServer() const;
    RemoteConfig::RemoteConfig* CurrentRemoteConfig() const;
    std::filesystem::path QueuePath() const;
    bool ForceFlush() const;

    AnalyticsServices m_services;
    std::deque<Stat> m_events;
    std::unique_ptr<BinaryQueue> m_binaryQueue;
    bool m_sendLoopIsActive = false;
    std::int32_t m_eventCounter = 0;
    std::string m_requestBuilder;
    std::set<std::string, std::less<>> m_reportOncePerSession;
    int m_reachabilityFrame = -1;
    Engine::NetworkReachability m_reachability = Engine::NetworkReachability::NotReachable;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    Engine::CancellationTokenSource m_lifetime;
};

} // namespace SolVendar::Analytics
