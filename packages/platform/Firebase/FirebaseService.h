#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"

namespace SolVendar::Firebase {

enum class DependencyStatus { Available, UnavailableOther };

// One event parameter: a name with a text, 64-bit integer or 64-bit float value.
struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
    bool operator==(const Parameter&) const = default;
};

// What the platform asks of the analytics and crash-report service.
class IFirebaseService {
public:
    virtual ~IFirebaseService() = default;
    virtual Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    // A custom key of the crash reports.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;

    // The process-wide service: the shared stand-in unless Set replaced it.
    static IFirebaseService& Instance();
    static void Set(std::shared_ptr<IFirebaseService> service);
};

// The Linux stand-in: answers at once and records every call. A test may make the dependency
// check report the service unavailable, or hold the check until it releases it.
class FirebaseStandIn final : public IFirebaseService {
public:
    struct LoggedEvent {
        std::string name;
        bool withParameters = false;
        std::vector<Parameter> parameters;
        bool operator==(const LoggedEvent&) const = default;
    };
    struct KeyValue {
        std::string key, value;
        bool operator==(const KeyValue&) const = default;
    };

    // The stand-in the process starts with.
    static FirebaseStandIn& Shared();

    Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(const std::string& name) override { events.push_back({name, false, {}}); }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        events.push_back({name, true, parameters});
    }
    void SetUserProperty(const std::string& key, const std::string& value) override { userProperties.push_back({key, value}); }
    void SetCustomKey(const std::string& key, const std::string& value) override { customKeys.push_back({key, value}); }

    // The next dependency checks wait until ReleaseDependencyCheck.
    void HoldDependencyCheck();
    void ReleaseDependencyCheck();
    // Forgets every record and script.
    void Reset();

    DependencyStatus status = DependencyStatus::Available;
    int dependencyChecks = 0;
    bool collectionEnabled = false;
    std::vector<LoggedEvent> events;
    std::vector<KeyValue> userProperties;
    std::vector<KeyValue> customKeys;

private:
    std::unique_ptr<Engine::TaskCompletionSource<bool>> m_hold;
};

} // namespace SolVendar::Firebase
