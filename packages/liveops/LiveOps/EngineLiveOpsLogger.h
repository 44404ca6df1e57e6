#pragma once

#include <string_view>

#include "packages/liveops/LiveOps/BaseLiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk {

// Information lines to the engine's Info level, error lines to its Error level.
class EngineLiveOpsLogger final : public BaseLiveOpsLogger {
public:
    explicit EngineLiveOpsLogger(bool enabled) : BaseLiveOpsLogger(enabled) {}

protected:
    void LogInternal(std::string_view message) override;
    void LogErrorInternal(std::string_view message) override;
};

} // namespace SolVendar::LiveOpsSdk
