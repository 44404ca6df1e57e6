/*
 * Brings the various logging forms down to one core LogEvent, which runs an event through the
 * processors and then on to the trackers. SetTrackers has to come before Init, which starts the
 * trackers and then the session helper. The shared facade lives in one slot used by SharedPointer,
 * SetShared and ScopedAnalyticsSink, so the free LogEvent functions follow whichever facade is in
 * it at the time of the call.
 */
#include "packages/platform/Analytics/Analytics.h"

#include <exception>
#include <typeinfo>
#include <utility>

#include "engine/App/Application.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "engine/Di/TypeName.h"
#include "packages/platform/Analytics/AnalyticsSessionHelper.h"
#include "packages/platform/Analytics/GameRoundIdEventProcessor.h"
#include "packages/platform/Analytics/SolVendarAnalyticsTracker.h"
#include "packages/platform/Logging/Logs.h"

namespace SolVendar::Analytics {

namespace {

std::shared_ptr<Analytics>& SharedSlot() {
    static std::shared_ptr<Analytics> analytics;
    return analytics;
}

// Must be called from inside a catch block, because current_exception is null elsewhere. Without
// an error logger the text line is skipped, but the exception entry is still written.
void LogFailure(std::string_view prefix, std::string_view name, std::string_view suffix) {
    if (auto* logger = Solvendar::Logging::Logs().Error()) {
        std::string line(prefix);
        line.append(name).append(suffix);
        logger->Log(line);
    }
    Engine::Log::Exception(std::current_exception());
}

template <typename T>
std::string ClassName(const T& object) {
    // For a polymorphic object typeid gives its real class, not the interface it is held by.
    // Cutting after the last :: turns SolVendar::Analytics::GameRoundIdEventProcessor into
    // GameRoundIdEventProcessor.
    const std::string full = Engine::TypeName(typeid(object));
    const std::size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

} // namespace

Engine::ISettingsStore& AnalyticsServices::Settings() const {
    return settings ? *settings : Engine::Runtime::Current().Settings();
}

std::filesystem::path AnalyticsServices::PersistentDataPath() const {
    return persistentDataPath ? *persistentDataPath : Engine::Runtime::Current().App().PersistentDataPath();
}

AnalyticsServices::Memory AnalyticsServices::MemoryInfo() const {
    if (memoryInfo) return memoryInfo();
    const Engine::Device::Memory memory = Engine::Device::MemoryInfo();
    // 1048576 is 1024 * 1024; whole-number division rounds down, so 4294967296 gives 4096 and
    // anything below 1048576 gives 0.
    return Memory{memory.total / 1048576, memory.available / 1048576, memory.low};
}

Analytics::Analytics() = default;
// Defined here, not in the header, because destroying the unique_ptr needs the full
// AnalyticsSessionHelper type, which the header only declares.
Analytics::~Analytics() = default;

Analytics& Analytics::Shared() { return *SharedPointer(); }

std::shared_ptr<Analytics> Analytics::SharedPointer() {
    // Also runs after SetShared was given null: the next read then makes a fresh facade, without
    // trackers until Init or AddTracker.
    if (!SharedSlot()) SharedSlot() = std::make_shared<Analytics>();
    return SharedSlot();
}

void Analytics::SetShared(std::shared_ptr<Analytics> analytics) { SharedSlot() = std::move(analytics); }

// An empty list still counts as given, so Init then starts no trackers and doesn't fall back to
// SetupTrackerList.
void Analytics::SetTrackers(Trackers trackers) { m_trackersToInitialize = std::move(trackers); }

Analytics::Trackers Analytics::SetupTrackerList() {
    return Trackers{std::make_shared<SolVendarAnalyticsTracker>(Services)};
}

void Analytics::Init() {
    // Put at the front so that it runs before processors added ahead of Init. Call Init once: a
    // second call would insert this processor again and push the trackers again.
    m_processors.insert(m_processors.begin(), std::make_shared<GameRoundIdEventProcessor>(Services.Settings()));
    if (!m_trackersToInitialize) m_trackersToInitialize = SetupTrackerList();
    for (const std::shared_ptr<AnalyticsTracker>& tracker : *m_trackersToInitialize) {
        if (!tracker) continue;
        try {
            tracker->Init();
            m_trackers.push_back(tracker);
        } catch (...) {
            LogFailure("[SVDSDK][Analytics] Exception during ", tracker->Name(), " initialization");
        }
    }
    m_initialized = true;
    m_sessionHelper = std::make_unique<AnalyticsSessionHelper>(*this);
    m_sessionHelper->Init();
    m_sessionHelper->CheckForSessionRestart(true);
}

void Analytics::AddEventProcessor(std::shared_ptr<IAnalyticsEventProcessor> eventProcessor) {
    if (eventProcessor) m_processors.push_back(std::move(eventProcessor));
}

void Analytics::AddTracker(std::shared_ptr<AnalyticsTracker> tracker) {
    if (tracker) m_trackers.push_back(std::move(tracker));
}

Event Analytics::Build(std::string_view eventName, Text argumentType, Text argumentValue, Text gameType, Text screenName) const {
    Event e;
    e.Name = std::string(eventName);
    e.GameType = std::move(gameType);
    e.ScreenName = std::move(screenName);
    e.ArgumentType = std::move(argumentType);
    e.ArgumentValue = std::move(argumentValue);
    // Only the subgame comes from the facade here; the game type is whatever the caller passed, so
    // an absent game type stays absent.
    e.Subgame = Subgame;
    return e;
}

void Analytics::LogEvent(std::string_view eventName, std::shared_ptr<ObjectPayload> payload, Timestamp customTimestamp) {
    LogEvent(eventName, std::nullopt, std::nullopt, GameType, std::nullopt, std::move(payload), customTimestamp);
}

void Analytics::LogEvent(std::string_view eventName, Text argumentType, Text argumentValue, std::shared_ptr<ObjectPayload> payload) {
    LogEvent(eventName, std::move(argumentType), std::move(argumentValue), GameType, std::nullopt, std::move(payload));
}

void Analytics::LogEvent(std::string_view eventName, Text argumentType, Text argumentValue, Text gameType, Text screenName,
                         std::shared_ptr<ObjectPayload> payload, Timestamp customTimestamp) {
    Event e = Build(eventName, std::move(argumentType), std::move(argumentValue), std::move(gameType), std::move(screenName));
    e.Payload = std::move(payload);
    LogEvent(std::move(e), customTimestamp);
}

void Analytics::LogEvent(std::string_view eventName, std::shared_ptr<TextPayload> payload, Timestamp customTimestamp) {
    LogEvent(eventName, std::nullopt, std::nullopt, GameType, std::nullopt, std::move(payload), customTimestamp);
}

void Analytics::LogEvent(std::string_view eventName, Text argumentType, Text argumentValue, std::shared_ptr<TextPayload> payload) {
    LogEvent(eventName, std::move(argumentType), std::move(argumentValue), GameType, std::nullopt, std::move(payload));
}

void Analytics::LogEvent(std::string_view eventName, Text argumentType, Text argumentValue, Text gameType, Text screenName,
                         std::shared_ptr<TextPayload> payload, Timestamp customTimestamp) {
    Event e = Build(eventName, std::move(argumentType), std::move(argumentValue), std::move(gameType), std::move(screenName));
    e.PayloadString = std::move(payload);
    LogEvent(std::move(e), customTimestamp);
}

void Analytics::LogEvent(Event e, Timestamp customTimestamp) {
    // Snapshots: a processor or tracker may add others while the event passes.
    const std::vector<std::shared_ptr<IAnalyticsEventProcessor>> processors = m_processors;
    for (const std::shared_ptr<IAnalyticsEventProcessor>& processor : processors) {
        try {
            // If ProcessEvent throws, the assignment doesn't happen, and the next processor gets
            // the event from before the failure.
            e = processor->ProcessEvent(e);
        } catch (...) {
            LogFailure("[SVDSDK][Analytics] Exception in event processor ", ClassName(*processor), std::string(" for \"").append(e.Name).append("\""));
        }
    }
    // Copied after the processors have run, so a tracker added by a processor still gets this
    // event, while one added by a tracker first sees the next.
    const Trackers trackers = m_trackers;
    for (const std::shared_ptr<AnalyticsTracker>& tracker : trackers) {
        try {
            tracker->LogEvent(e, customTimestamp);
        } catch (...) {
            LogFailure("[SVDSDK][Analytics] Exception in tracker ", tracker->Name(), std::string(" for \"").append(e.Name).append("\""));
        }
    }
}

void Analytics::LogScreenShown(std::string_view screenName, Text argumentType, Text argumentValue, std::shared_ptr<ObjectPayload> payload) {
    Event e = Build("Screen_Shown", std::move(argumentType), std::move(argumentValue), GameType, std::string(screenName));
    e.Payload = std::move(payload);
    LogScreenShown(std::move(e));
}

void Analytics::LogScreenShown(Event e) {
    // Stored before logging, so processors and trackers already see the new screen. An event
    // without a screen name stores an empty text, not the previous screen.
    LastShownScreenName = e.ScreenName.value_or(std::string());
    e.Name = "Screen_Shown";
    LogEvent(std::move(e));
}

void Analytics::LogGameStart(GameStartType gameStartType, Text screenName, std::shared_ptr<ObjectPayload> payload) {
    LogEvent("Game_Start", std::string("game_start_type"), GameStartTypeExtensions::ToAnalyticsString(gameStartType), GameType,
             std::move(screenName), std::move(payload));
}

void Analytics::LogGameEnd(GameEndReason reason, Text screenName, std::shared_ptr<ObjectPayload> payload) {
    LogEvent("Game_End", std::string("reason"), ToAnalyticsString(reason), GameType, std::move(screenName), std::move(payload));
}

void Analytics::SetUserProperty(const std::string& key, const std::optional<std::string>& value) {
    // Loops over a temporary copy, so a tracker that adds another during the call can't invalidate
    // the loop. The facade keeps no properties: a tracker added later isn't told of earlier ones.
    for (const std::shared_ptr<AnalyticsTracker>& tracker : Trackers(m_trackers)) tracker->SetUserProperty(key, value);
}

void LogEvent(std::string_view eventName, std::optional<Engine::Json> payload) {
    // Both outcomes have the pointer type PayloadFromJson returns, and that type picks the member
    // overload; without a payload a null pointer of it is passed.
    Analytics::Shared().LogEvent(eventName, payload ? PayloadFromJson(*payload) : nullptr);
}

void LogEvent(std::string_view eventName, std::string_view argumentType, std::string_view argumentValue,
              std::optional<Engine::Json> payload) {
    Analytics::Shared().LogEvent(eventName, std::string(argumentType), std::string(argumentValue),
                                 payload ? PayloadFromJson(*payload) : nullptr);
}

namespace {

class SinkTracker final : public AnalyticsTracker {
public:
    explicit SinkTracker(ScopedAnalyticsSink::Sink sink) : m_sink(std::move(sink)) {}
    std::string Name() const override { return "SinkTracker"; }

protected:
    void LogEventImplementation(Event e, std::optional<Engine::DateTime>) override {
        AnalyticsEvent event{e.Name, e.ArgumentType, e.ArgumentValue, std::nullopt};
        if (e.Payload) {
            event.payload = ToJson(*e.Payload);
        } else if (e.PayloadString) {
            event.payload = ToJson(*e.PayloadString);
        }
        m_sink(event);
    }

private:
    ScopedAnalyticsSink::Sink m_sink;
};

} // namespace

// Keeps the current pointer before replacing it; it is null if no facade was made yet. Init isn't
// called on the new facade, so it starts with no processors or session helper and events arrive
// unaltered. With an empty sink there is no tracker, and events go nowhere.
ScopedAnalyticsSink::ScopedAnalyticsSink(Sink sink) : m_previous(SharedSlot()) {
    auto analytics = std::make_shared<Analytics>();
    if (sink) analytics->AddTracker(std::make_shared<SinkTracker>(std::move(sink)));
    Analytics::SetShared(std::move(analytics));
}

// Nested sinks have to be destroyed in the reverse order of their creation, because each restores
// the facade that was current when it was made.
ScopedAnalyticsSink::~ScopedAnalyticsSink() { Analytics::SetShared(std::move(m_previous)); }

} // namespace SolVendar::Analytics
