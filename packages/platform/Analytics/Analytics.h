#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Time/DateTime.h"
#include "packages/platform/Analytics/AnalyticsEnums.h"
#include "packages/platform/Analytics/AnalyticsTracker.h"
#include "packages/platform/Analytics/Event.h"

namespace Engine {
class ISettingsStore;
}

namespace SolVendar {
class IAppLifecycleHelper;
namespace GameServer {
class GameServer;
}
namespace RemoteConfig {
class RemoteConfig;
}
} // namespace SolVendar

namespace SolVendar::Analytics {

class AnalyticsSessionHelper;
struct Stat;

// What the facade's own parts reach outside the analytics layer. Every member may be left
// empty: settings and the persistent-data folder then come from the current runtime, the
// memory from the engine's device facts; without a lifecycle helper the session heartbeat
// doesn't run, without a game server uploads fail, without a remote configuration the
// tracker uses its defaults.
struct AnalyticsServices {
    struct Memory {
        std::int64_t totalMb = 0;
        std::int64_t availableMb = 0;
        bool low = false;
    };

    Engine::ISettingsStore* settings = nullptr;
    IAppLifecycleHelper* lifecycle = nullptr;
    std::function<GameServer::GameServer*()> gameServer;
    std::function<RemoteConfig::RemoteConfig*()> remoteConfig;
    std::function<Memory()> memoryInfo;
    std::optional<std::filesystem::path> persistentDataPath;
    std::string appVersion = "1.0.0";
    // The trackers that follow the own one in SetupTrackerList (the facade's holder gives the
    // outside trackers); none when empty.
    std::function<std::vector<std::shared_ptr<AnalyticsTracker>>()> outsideTrackers;
    // Told of every record the own tracker queues, its diagnostic ones included, in queue
    // order (an embedding application's report); none when empty.
    std::function<void(const Stat&)> recordQueued;

    Engine::ISettingsStore& Settings() const;
    std::filesystem::path PersistentDataPath() const;
    Memory MemoryInfo() const;
};

// The analytics facade: every event of the application goes through it.
// - Before Init there are no processors and no trackers: events go nowhere.
// - Init puts the game-round processor first, initialises the trackers given by SetTrackers
//   (else SetupTrackerList) one by one (a tracker whose Init throws is logged and left out),
//   then starts the session helper, whose first events reach the trackers just started.
// - The core LogEvent runs the processors in order, then hands each tracker its own copy. A
//   throwing processor or tracker is logged (error line and exception entry) and skipped:
//   the event goes on as it was, the caller never sees the exception.
// - Every form that builds an event takes Subgame from the facade; the forms without a game
//   type take the facade's GameType. Main thread only.
class Analytics {
public:
    using Timestamp = std::optional<Engine::DateTime>;
    using Text = std::optional<std::string>;
    using Trackers = std::vector<std::shared_ptr<AnalyticsTracker>>;

    Analytics();
    virtual ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    // The process-wide facade (the service holder hands it out); made on first read.
    static Analytics& Shared();
    static void SetShared(std::shared_ptr<Analytics> analytics);
    static std::shared_ptr<Analytics> SharedPointer();

    AnalyticsServices Services;
    Text Subgame;
    Text GameType;
    std::function<void()> SessionStarted;
    std::function<void()> SessionEnded;
    std::function<void()> SessionResumed;
    std::string LastShownScreenName = "App_Start";
    AnalyticsSessionHelper* SessionHelper() const noexcept { return m_sessionHelper.get(); }

    void SetTrackers(Trackers trackers);
    // The own tracker, then Services.outsideTrackers.
    virtual Trackers SetupTrackerList();
    void Init();
    bool Initialized() const noexcept { return m_initialized; }
    void AddEventProcessor(std::shared_ptr<IAnalyticsEventProcessor> eventProcessor);
    // Adds a tracker to the active ones as it is, without Init (an embedding application's).
    void AddTracker(std::shared_ptr<AnalyticsTracker> tracker);
    const Trackers& ActiveTrackers() const noexcept { return m_trackers; }

    void LogEvent(std::string_view eventName, std::shared_ptr<ObjectPayload> payload = nullptr, Timestamp customTimestamp = std::nullopt);
    void LogEvent(std::string_view eventName, Text argumentType, Text argumentValue, std::shared_ptr<ObjectPayload> payload = nullptr);
    void LogEvent(std::string_view eventName, Text argumentType, Text argumentValue, Text gameType, Text screenName,
                  std::shared_ptr<ObjectPayload> payload = nullptr, Timestamp customTimestamp = std::nullopt);
    void LogEvent(std::string_view eventName, std::shared_ptr<TextPayload> payload, Timestamp customTimestamp = std::nullopt);
    void LogEvent(std::string_view eventName, Text argumentType, Text argumentValue, std::shared_ptr<TextPayload> payload);
    void LogEvent(std::string_view eventName, Text argumentType, Text argumentValue, Text gameType, Text screenName,
                  std::shared_ptr<TextPayload> payload, Timestamp customTimestamp = std::nullopt);
    // The core form.
    void LogEvent(Event e, Timestamp customTimestamp = std::nullopt);

    void LogScreenShown(std::string_view screenName, Text argumentType, Text argumentValue, std::shared_ptr<ObjectPayload> payload = nullptr);
    // Stores the screen as LastShownScreenName, then logs "Screen_Shown".
    void LogScreenShown(Event e);
    void LogGameStart(GameStartType gameStartType, Text screenName, std::shared_ptr<ObjectPayload> payload = nullptr);
    void LogGameEnd(GameEndReason reason, Text screenName, std::shared_ptr<ObjectPayload> payload = nullptr);
    void SetUserProperty(const std::string& key, const std::optional<std::string>& value = std::nullopt);

private:
    Event Build(std::string_view eventName, Text argumentType, Text argumentValue, Text gameType, Text screenName) const;

    Trackers m_trackers;
    std::optional<Trackers> m_trackersToInitialize;
    std::vector<std::shared_ptr<IAnalyticsEventProcessor>> m_processors;
    std::unique_ptr<AnalyticsSessionHelper> m_sessionHelper;
    bool m_initialized = false;
};

// The platform layers below the facade's holder (the game-server client, the remote
// configuration) log through these; they go to Analytics::Shared().
struct AnalyticsEvent {
    std::string name;
    std::optional<std::string> argumentType;
    std::optional<std::string> argumentValue;
    std::optional<Engine::Json> payload;
};
void LogEvent(std::string_view eventName, std::optional<Engine::Json> payload = std::nullopt);
void LogEvent(std::string_view eventName, std::string_view argumentType, std::string_view argumentValue,
              std::optional<Engine::Json> payload = std::nullopt);

// For its lifetime (tests) the shared facade is a fresh one whose only tracker hands every
// event to `sink` (payload as JSON, the object payload else the text payload); then the
// previous facade is back.
class ScopedAnalyticsSink final {
public:
    using Sink = std::function<void(const AnalyticsEvent&)>;
    explicit ScopedAnalyticsSink(Sink sink);
    ~ScopedAnalyticsSink();
    ScopedAnalyticsSink(const ScopedAnalyticsSink&) = delete;
    ScopedAnalyticsSink& operator=(const ScopedAnalyticsSink&) = delete;

private:
    std::shared_ptr<Analytics> m_previous;
};

} // namespace SolVendar::Analytics
