#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "packages/liveops/Json/JSON.h"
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

// A service answer read strictly as T: reading throws only FormatError, and an answer that
// reads is written and read back to the same text (the client's caches hold answers so).
template <typename T>
std::optional<T> ReadAnswer(std::string_view text, const char* what) {
    std::optional<T> read;
    try {
        read = SolVendar::LiveOpsSdk::JSON::Deserialize<T>(text);
    } catch (const Engine::FormatError&) {
        return std::nullopt;
    } catch (const std::exception& error) {
        Fail(std::string("reading ") + what + " threw something other than FormatError", error.what());
    }
    CheckRewrite(*read);
    return read;
}

} // namespace Fuzz
