// Cost of the web client. Targets: a frame's poll with no transfer at most 5 us and with
// 10 transfers in flight at most 100 us; a POST round trip to the loopback fake at most
// 1 ms median. GetCachedInitCallResponseCommand: from memory at most 1 us, from a 20 KB cache
// file (read on the worker, parsed) at most 2 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Net/WebClient.h"
#include "game/Sources/Runtime/System/SDK/CacheInitCallResponseCommand.h"
#include "game/Sources/Runtime/System/SDK/GetCachedInitCallResponseCommand.h"
#include "tools/fakes/harness/FakeServer.h"

namespace {

using namespace std::chrono_literals;

void BM_PollIdle(benchmark::State& state) {
    ::Engine::WebClient client;
    // The client has never sent anything, so each pass measures only the fixed cost a frame pays
    // for polling.
    for (auto _ : state) client.Poll();
}
BENCHMARK(BM_PollIdle);

void BM_PollTenInFlight(benchmark::State& state) {
    // Declared outside the inner block so that the client, with its ten open requests, is
    // destroyed before the server it is connected to.
    Fakes::FakeServer server;
    server.Start();
    server.Default("GET", "/held", Fakes::Answer::NeverReply());
    {
        ::Engine::WebClient client;
        for (int i = 0; i < 10; ++i) {
            ::Engine::WebRequest request{"GET", server.Url("/held"), {}, {}, {}};
            request.limits.totalTimeout = 0ms;
            // A held reply delivers no bytes, so the low-speed window is set to an hour, far
            // longer than the measurement.
            request.limits.lowSpeedTime = 3600s;
            client.Send(std::move(request), [](::Engine::WebResponse) {});
        }
        // Without this wait the first timed polls would include connecting and sending. The "open"
        // counter reports how many transfers were still open after the loop.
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
        // Built once, so the timed loop does not pay for forming the address.
        const std::string url = server.Url("/api/v4/events/log");
        for (auto _ : state) {
            // New in each pass, so has_value() starts false and PollUntil cannot end on the reply
            // of the pass before.
            std::optional<::Engine::WebResponse> got;
            client.Send({"POST", url, {{"Content-Type", "application/json"}}, R"({"token":"t","events":[]})", {}},
                        [&](::Engine::WebResponse response) { got = std::move(response); });
            client.PollUntil([&] { return got.has_value(); }, 10s);
            benchmark::DoNotOptimize(got);
        }
    }
}
// The timed thread also waits for the server, which CPU time would miss, hence real time.
// Reporting aggregates over five repetitions gives the median that the target is stated in.
BENCHMARK(BM_PostRoundTrip)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CachedInitCallResponseFromMemory(benchmark::State& state) {
    using namespace Client::Runtime;
    CacheInitCallResponseCommand::SetCachedResponse(std::make_shared<const SolVendar::GameServer::InitCallResponse>());
    GetCachedInitCallResponseCommand command;
    for (auto _ : state) benchmark::DoNotOptimize(command.Execute());
    // The slot is static and outlives this function, so it is emptied for the benchmarks that run
    // later in the same process.
    CacheInitCallResponseCommand::SetCachedResponse(nullptr);
}
BENCHMARK(BM_CachedInitCallResponseFromMemory);

// An init-call response of about 20 KB: the usual sections and a large custom one.
Engine::Json TwentyKilobyteAnswer() {
    Engine::Json answer = {{"account", {{"public_id", "p-1"}}}, {"settings", Engine::Json::object()}, {"configs", Engine::Json::object()}};
    // The size is tested before each pair is added, so the compact text ends at 20,480 bytes or
    // slightly above. Dumping everything in each pass is slow, but it happens outside the timed
    // loop.
    for (int i = 0; answer.dump().size() < 20 * 1024; ++i) {
        answer["settings"]["key_" + std::to_string(i)] = "value of the remote setting number " + std::to_string(i);
        answer["configs"]["config_" + std::to_string(i)] = {{"url", "https://example.invalid/configs/" + std::to_string(i) + ".json"}};
    }
    return answer;
}

void BM_CachedInitCallResponseFromFile(benchmark::State& state) {
    using namespace Client::Runtime;
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable string;
    // afterwards it holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-init-cache-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path folder = pattern;
    {
        // The inner block ends the runtime before its folder is removed.
        Engine::Runtime runtime{Engine::RuntimeOptions{true, folder, {}, nullptr}};
        // The command under test's own counterpart writes the file, so its format and path are the
        // ones the reader expects.
        CacheInitCallResponseCommand().Execute(TwentyKilobyteAnswer().get<SolVendar::GameServer::InitCallResponse>());
        CacheInitCallResponseCommand::SetCachedResponse(nullptr);
        // This overload of file_size throws when the file is absent, so a cache that was never
        // written stops the run here instead of being timed.
        state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(CacheInitCallResponseCommand::CacheFilePath()));
        GetCachedInitCallResponseCommand command;
        for (auto _ : state) benchmark::DoNotOptimize(command.Execute());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CachedInitCallResponseFromFile)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
