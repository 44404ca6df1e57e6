#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Storage/ISettingsStore.h"
#include "engine/Time/DateTime.h"

namespace Engine {

enum class NetworkReachability { NotReachable = 0, Carrier = 1, LocalNetwork = 2 };

// What the engine reports of the device. Linux readings: uname, sysinfo, the locale variables
// and the network interfaces; tests script any of them with ScopedDeviceFacts.
class Device final {
public:
    static constexpr const char* IdentifierKey = "SVD_DeviceIdentifier";

    struct Memory {
        std::int64_t total = 0;     // bytes
        std::int64_t available = 0; // bytes
        bool low = false;
    };

    // "<system> <release> <machine>" (uname), e.g. "Linux 6.1.0 x86_64".
    static std::string OperatingSystem();
    // The hardware name (uname machine) unless scripted.
    static std::string Model();
    // A random GUID made once per installation and kept in `settings` (never the machine id).
    static std::string Identifier(ISettingsStore& settings);
    // The locale of LC_ALL, LC_MESSAGES or LANG as a language tag ("pt_BR.UTF-8" is "pt-BR");
    // "en-US" for none, "C" or "POSIX".
    static std::string Locale();
    // The language part of Locale() ("pt").
    static std::string SystemLanguage();
    // sysinfo; zeros when it fails. Low when less than a tenth is available.
    static Memory MemoryInfo();
    // The process's start (UTC) as the engine's clock first reads it here (the platform asks
    // while it starts).
    static DateTime ProcessStartTime();
    // LocalNetwork while a non-loopback interface is up, else NotReachable.
    static NetworkReachability Reachability();
    // The running build's version text, application identifier and build number, as the build
    // sets them (HEX_APP_VERSION, HEX_APP_IDENTIFIER, HEX_APP_BUILD_NUMBER).
    static std::string ApplicationVersion();
    static std::string ApplicationIdentifier();
    static std::string BuildNumber();
    // The package installer that installed the application: none on Linux.
    static std::optional<std::string> InstallerName() { return std::nullopt; }

    Device() = delete;
};

// Scripted device facts for its lifetime (nested scopes replace the outer ones).
class ScopedDeviceFacts final {
public:
    std::optional<std::string> model;
    std::optional<std::string> locale;
    std::optional<Device::Memory> memory;
    std::optional<NetworkReachability> reachability;

    ScopedDeviceFacts();
    ~ScopedDeviceFacts();
    ScopedDeviceFacts(const ScopedDeviceFacts&) = delete;
    ScopedDeviceFacts& operator=(const ScopedDeviceFacts&) = delete;

private:
    friend class Device;
    ScopedDeviceFacts* m_outer;
};

} // namespace Engine
