/*
 * Holds the process-wide plug-in object and implements the Linux one on the engine's device facts.
 * Callers go through Get(), and Set() swaps the object for all later calls.
 */
#include "packages/platform/Plugins/NativePlugins.h"

#include "engine/Core/Errors.h"
#include "engine/Device/Device.h"
#include "engine/Time/DateTime.h"

namespace SolVendar {

namespace {

// Created on first use and returned by reference, so Set() can assign through it.
std::shared_ptr<INativePlugins>& Slot() {
    static std::shared_ptr<INativePlugins> plugins = std::make_shared<LinuxNativePlugins>();
    return plugins;
}

} // namespace

// The reference does not keep the object alive. Code that must survive a Set() in between should
// hold the pointer from Current().
INativePlugins& INativePlugins::Get() {
    const auto& plugins = Slot();
    if (!plugins) throw Engine::InvalidOperationError("The native plug-ins are missing.");
    return *plugins;
}

std::shared_ptr<INativePlugins> INativePlugins::Current() { return Slot(); }
void INativePlugins::Set(std::shared_ptr<INativePlugins> plugins) { Slot() = std::move(plugins); }

INativePlugins::Memory LinuxNativePlugins::GetMemoryInfo() {
    Record("getMemoryInfo");
    const Engine::Device::Memory memory = Engine::Device::MemoryInfo();
    return {memory.total, memory.available, memory.low};
}

std::int64_t LinuxNativePlugins::TimeSinceOnCreate() {
    Record("timeSinceOnCreate");
    const double elapsed = (Engine::DateTime::UtcNow() - Engine::Device::ProcessStartTime()).TotalMilliseconds();
    // Fractions are cut off, so 1234.9 ms reads 1234.
    return elapsed > 0 ? static_cast<std::int64_t>(elapsed) : 0; // a clock set back reads 0
}

std::string LinuxNativePlugins::GetDefaultLocale() {
    Record("getDefaultLocale");
    return Engine::Device::Locale();
}

void LinuxNativePlugins::RequestReferrerInstallData(std::function<void(std::string)> onCompleted) {
    Record("requestReferrerInstallData");
    // The callback runs before this method returns, so callers must have their state ready
    // beforehand. An empty callback is skipped.
    if (onCompleted) onCompleted(std::string());
}

void LinuxNativePlugins::GetSetAppId(std::function<void(std::string)> onCompleted) {
    Record("getSetAppId");
    if (onCompleted) onCompleted(std::string());
}

// Answers through onSuccess at once; the error callback is never used.
void LinuxNativePlugins::GetIDFA(std::function<void(std::string)> onSuccess, std::function<void(std::string)>) {
    Record("getIDFA");
    if (onSuccess) onSuccess("00000000-0000-0000-0000-000000000000;true");
}

} // namespace SolVendar
