#pragma once

#include <string_view>

#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk {

// The enabled switch of a logger; where the lines go is the derived class's.
class BaseLiveOpsLogger : public ILiveOpsLogger {
public:
    explicit BaseLiveOpsLogger(bool enabled) : m_logging(enabled) {}

    bool Enabled() const override { return m_logging; }
    void SetEnabled(bool enabled) override { m_logging = enabled; }
    void Log(std::string_view message) override {
        if (m_logging) LogInternal(message);
    }
    void LogError(std::string_view message) override { LogErrorInternal(message); }

protected:
    virtual void LogInternal(std::string_view message) = 0;
    virtual void LogErrorInternal(std::string_view message) = 0;

private:
    bool m_logging;
};

} // namespace SolVendar::LiveOpsSdk
