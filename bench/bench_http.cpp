// Cost of the web client. Targets: a frame's poll with no transfer at most 5 us and with
// 10 transfers in flight at most 100 us; a POST round trip to the loopback fake at most
// 1 ms median.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "engine/Core/Log.h"
#include "engine/Net/WebClient.h"
#include "tools/fakes/harness/FakeServer.h"

namespace {

using namespace std::chrono_literals;

void BM_PollIdle(benchmark::State& state) {
    ::Engine::WebClient client;
    for (auto _ : state) client.Poll();
}
BENCHMARK(BM_PollIdle);

void BM_PollTenInFlight(benchmark::State& state) {
    Fakes::FakeServer server;
    server.Start();
    server.Default("GET", "/held", Fakes::Answer::NeverReply());
    {
        ::Engine::WebClient client;
        for (int i = 0; i < 10; ++i) {
            ::Engine::WebRequest request{"GET", server.Url("/held"), {}, {}, {}};
            request.limits.totalTimeout = 0ms;
            request.limits.lowSpeedTime = 3600s;
            client.Send(std::move(request), [](::Engine::WebResponse) {});
        }
        client.PollUntil([&] { return server.Count("/held") == 10; }, 10s);
        for (auto _ : state) client.Poll();
        state.counters["open"] = static_cast<double>(client.OpenCount());
    }
}
BENCHMARK(BM_PollTenInFlight);

void BM_PostRoundTrip(benchmark::State& state) {
    ::Engine::Log::SetLevel(::Engine::LogLevel::Error);
    Fakes::FakeServer server;
    server.Start();
    server.Default("POST", "/api/v4/events/log", Fakes::Answer::Reply(200, "{}"));
    {
        ::Engine::WebClient client;
        const std::string url = server.Url("/api/v4/events/log");
        for (auto _ : state) {
            std::optional<::Engine::WebResponse> got;
            client.Send({"POST", url, {{"Content-Type", "application/json"}}, R"({"token":"t","events":[]})", {}},
                        [&](::Engine::WebResponse response) { got = std::move(response); });
            client.PollUntil([&] { return got.has_value(); }, 10s);
            benchmark::DoNotOptimize(got);
        }
    }
}
BENCHMARK(BM_PostRoundTrip)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
