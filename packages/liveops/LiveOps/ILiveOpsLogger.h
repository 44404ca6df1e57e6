#pragma once

#include <string_view>

namespace SolVendar::LiveOpsSdk {

// The client's logger. Log writes only while Enabled; LogError always writes. Callers build
// an information line only after asking Enabled, so a disabled logger costs no formatting.
class ILiveOpsLogger {
public:
    virtual ~ILiveOpsLogger() = default;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
};

} // namespace SolVendar::LiveOpsSdk
