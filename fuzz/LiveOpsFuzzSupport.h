#pragma once

#include <string_view>

#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace Fuzz {

// A live-ops logger that asks for every line (so they are built) and drops them.
class DropLiveOpsLogger final : public SolVendar::LiveOpsSdk::ILiveOpsLogger {
public:
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    void Log(std::string_view) override {}
    void LogError(std::string_view) override {}
};

} // namespace Fuzz
