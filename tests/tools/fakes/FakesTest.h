#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Net/WebClient.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace Fakes::Testing {

// Sends one request with a hand-polled client and waits (bounded) for its completion.
inline Engine::WebResponse Fetch(Engine::WebClient& client, Engine::WebRequest request) {
    std::optional<Engine::WebResponse> got;
    client.Send(std::move(request), [&](Engine::WebResponse response) { got = std::move(response); });
    EXPECT_TRUE(client.PollUntil([&] { return got.has_value(); }, std::chrono::seconds(10))) << "no completion";
    return got.value_or(Engine::WebResponse{});
}

inline Engine::WebResponse Post(Engine::WebClient& client, const std::string& url, std::string body) {
    return Fetch(client, Engine::WebRequest{"POST", url, {{"Content-Type", "application/json"}}, std::move(body), {}});
}

// A live-operations logger that writes nothing, for the real client in these tests.
class QuietLogger final : public SolVendar::LiveOpsSdk::ILiveOpsLogger {
public:
    bool Enabled() const override { return false; }
    void SetEnabled(bool) override {}
    void Log(std::string_view) override {}
    void LogError(std::string_view) override {}
};

} // namespace Fakes::Testing
