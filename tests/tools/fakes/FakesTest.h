#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/Net/WebClient.h"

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

} // namespace Fakes::Testing
