#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Analytics/AnalyticsTracker.h"
#include "tests/packages/platform/PlatformTest.h"

namespace SolVendar::Analytics::Testing {

// One delivery to a recording tracker.
struct Delivery {
    std::string tracker;
    Event event;
    std::optional<Engine::DateTime> timestamp;
};

// Records what it receives into a shared trace; can throw on Init or on every event and
// adapt names.
class RecordingTracker final : public AnalyticsTracker {
public:
    RecordingTracker(std::string name, std::shared_ptr<std::vector<Delivery>> trace) : m_name(std::move(name)), m_trace(std::move(trace)) {}
    bool throwOnInit = false;
    bool throwOnEvent = false;
    std::function<std::string(const std::string&)> adapt;
    std::vector<std::pair<std::string, std::optional<std::string>>> userProperties;

    std::string Name() const override { return m_name; }
    void Init() override {
        if (throwOnInit) throw std::runtime_error("tracker start failed");
    }
    std::string AdaptEventName(const std::string& eventName) override { return adapt ? adapt(eventName) : eventName; }
    void SetUserProperty(const std::string& key, const std::optional<std::string>& value) override { userProperties.emplace_back(key, value); }

protected:
    void LogEventImplementation(Event e, std::optional<Engine::DateTime> timestamp) override {
        m_trace->push_back(Delivery{m_name, e, timestamp});
        if (throwOnEvent) throw std::runtime_error("tracker failed");
    }

private:
    std::string m_name;
    std::shared_ptr<std::vector<Delivery>> m_trace;
};

// A facade over the runtime test's settings and lifecycle helper, with recording trackers.
struct FacadeTest : SolVendar::Testing::RuntimeTest {
    std::shared_ptr<std::vector<Delivery>> trace = std::make_shared<std::vector<Delivery>>();
    Analytics analytics;

    FacadeTest() {
        analytics.Services.settings = settings.get();
        analytics.Services.lifecycle = &lifecycle;
        analytics.Services.memoryInfo = [] { return AnalyticsServices::Memory{4096, 1024, false}; };
    }
    std::shared_ptr<RecordingTracker> Tracker(std::string name) { return std::make_shared<RecordingTracker>(std::move(name), trace); }
    // Init with the given trackers; the session events it logs are cleared.
    void InitWith(Analytics::Trackers trackers) {
        analytics.SetTrackers(std::move(trackers));
        analytics.Init();
        trace->clear();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Delivery& d : *trace) names.push_back(d.event.Name);
        return names;
    }
};

} // namespace SolVendar::Analytics::Testing
