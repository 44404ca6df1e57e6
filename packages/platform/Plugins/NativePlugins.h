#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Device/Device.h"

namespace SolVendar {

// The device side of the platform plug-ins: synchronous facts and asynchronous answers through
// callbacks (the callbacks may run at once or later on the main thread). An error of a call
// reaches the caller.
class INativePlugins {
public:
    struct Memory {
        std::int64_t totalMem = 0;
        std::int64_t availMem = 0;
        bool lowMemory = false;
    };

    virtual ~INativePlugins() = default;

    virtual std::string GetCarrierData() = 0;
    virtual std::string GetDeviceData() = 0;
    virtual std::string GetDeviceInstallData() = 0;
    virtual std::string GetPlayStoreAvailableData() = 0;
    virtual std::string GetInstallSourceData() = 0;
    virtual int GetSdkVersion() = 0;
    virtual std::string GetBuildNumber() = 0;
    virtual bool CheckIfInstalled(const std::string& bundleId) = 0;
    virtual Memory GetMemoryInfo() = 0;
    virtual std::int64_t TimeSinceOnCreate() = 0;
    virtual std::string GetDefaultLocale() = 0;
    virtual void RequestReferrerInstallData(std::function<void(std::string)> onCompleted) = 0;
    virtual std::optional<std::string> GetCachedSetAppId() = 0;
    virtual void GetSetAppId(std::function<void(std::string)> onCompleted) = 0;
    virtual void GetPushToken(std::function<void(std::string)> onToken) = 0;
    // The advertising id reply "<id>;<limited>".
    virtual std::optional<std::string> GetCachedIDFA() = 0;
    virtual void GetIDFA(std::function<void(std::string)> onSuccess, std::function<void(std::string)> onError) = 0;

    // The plug-ins in use (the Linux stand-in unless replaced). Null means missing: every call
    // through Get() then throws InvalidOperationError.
    static INativePlugins& Get();
    static std::shared_ptr<INativePlugins> Current();
    static void Set(std::shared_ptr<INativePlugins> plugins);
};

// The Linux stand-in: answers at once and records every call by name in Calls. Carrier, device
// and install data empty; memory, start-up time and language from the engine's device facts;
// the build number given (the build's by default); an empty app-set id answer; no push token; an empty referrer; no
// installed apps; the zero advertising id.
class LinuxNativePlugins : public INativePlugins {
public:
    explicit LinuxNativePlugins(std::string buildNumber = Engine::Device::BuildNumber()) : m_buildNumber(std::move(buildNumber)) {}

    std::vector<std::string> Calls;

    std::string GetCarrierData() override { return Record("getCarrierData"), std::string(); }
    std::string GetDeviceData() override { return Record("getDeviceData"), std::string(); }
    std::string GetDeviceInstallData() override { return Record("getDeviceInstallData"), std::string(); }
    std::string GetPlayStoreAvailableData() override { return Record("getPlayStoreAvailableData"), std::string(); }
    std::string GetInstallSourceData() override { return Record("getInstallSourceData"), std::string(); }
    int GetSdkVersion() override { return Record("SDK_INT"), 34; }
    std::string GetBuildNumber() override { return Record("versionCode"), m_buildNumber; }
    bool CheckIfInstalled(const std::string&) override { return Record("check"), false; }
    Memory GetMemoryInfo() override;
    std::int64_t TimeSinceOnCreate() override;
    std::string GetDefaultLocale() override;
    void RequestReferrerInstallData(std::function<void(std::string)> onCompleted) override;
    std::optional<std::string> GetCachedSetAppId() override { return Record("getCachedSetAppId"), std::nullopt; }
    void GetSetAppId(std::function<void(std::string)> onCompleted) override;
    void GetPushToken(std::function<void(std::string)>) override { Record("getPushToken"); }
    std::optional<std::string> GetCachedIDFA() override { return Record("getCachedIDFA"), std::nullopt; }
    void GetIDFA(std::function<void(std::string)> onSuccess, std::function<void(std::string)> onError) override;

protected:
    void Record(const char* name) { Calls.emplace_back(name); }

private:
    std::string m_buildNumber;
};

} // namespace SolVendar
