// The live-operations transport. Targets: a 500 KB events answer from the loopback fake
// classified (sent, received, read into its records between the two 1 ms delays) in at most
// 10 ms; a record with a 10 KB payload read and written back in at most 0.2 ms; a trigger
// added to a queue of 1 000, its file rewritten, in at most 5 ms; a 1 MB catalogue read into
// its records in at most 10 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Json/JsonFields.h"
#include "engine/Net/WebClient.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "packages/liveops/Json/JSON.h"
#include "packages/liveops/Json/ToStringConverter.h"
#include "packages/liveops/LiveOps/EngineLiveOpsLogger.h"
#include "packages/liveops/Network/EngineHttpClient.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/liveops/User/LiveOpsUser.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "tests/engine/Storage/TemporaryFolder.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace {

using namespace std::chrono_literals;
using namespace SolVendar::LiveOpsSdk;

struct Parameters {
    std::string payload;
};
template <typename BasicJsonType>
void to_json(BasicJsonType& j, const Parameters& value) {
    j = BasicJsonType::object();
    ToStringConverter::WriteMember(j, "payload", value.payload);
}
template <typename BasicJsonType>
void from_json(const BasicJsonType& j, Parameters& value) {
    if (!Engine::JsonFields::IsRecord(j, "Parameters")) return;
    ToStringConverter::ReadMember(j, "payload", value.payload);
}

struct Activity {
    std::string configRef;
    std::int64_t startAt = 0;
    std::optional<std::int64_t> endAt;
};
HEX_JSON_FIELDS(Activity, (configRef, "config_ref"), (startAt, "start_at"), (endAt, "end_at"));

struct Event {
    int eventId = 0;
    std::string typeKey;
    Parameters parameters;
    std::vector<Activity> activities;
};
HEX_JSON_FIELDS(Event, (eventId, "event_id"), (typeKey, "type_key"), (parameters, "parameters"), (activities, "activities"));

struct EventsAnswer {
    std::optional<std::vector<Event>> events;
};
HEX_JSON_FIELDS(EventsAnswer, (events, "events"));

// A payload object of about `bytes` of compact text.
Engine::Json Payload(std::size_t bytes) {
    Engine::Json payload{{"version", 4}, {"stages", Engine::Json::array()}};
    for (int i = 0; Engine::DumpJson(payload).size() < bytes; ++i)
        payload["stages"].push_back({{"id", i}, {"name", "stage " + std::to_string(i)}, {"rewards", {{{"coins", i * 10}}, {{"booster", "hammer"}}}}});
    return payload;
}

Engine::Json Events(std::size_t bytes) {
    Engine::Json events = Engine::Json::array();
    for (int id = 1; Engine::DumpJson(events).size() < bytes; ++id) {
        Engine::Json activities = Engine::Json::array();
        for (int a = 0; a < 5; ++a) activities.push_back({{"config_ref", "ref-" + std::to_string(a)}, {"start_at", 1700000000 + a}, {"end_at", nullptr}});
        events.push_back({{"event_id", id}, {"type_key", "race_stages"}, {"parameters", {{"payload", Payload(2000)}}}, {"activities", activities}});
    }
    return events;
}

void BM_ClassifyEventsAnswer(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    Fakes::FakeLiveOpsServer fake;
    fake.LoadWorld(Fakes::FakeLiveOpsServer::Json{{"events", Events(500 * 1024)}});
    fake.Start();
    {
        Engine::ScopedMainThreadDispatcher dispatcher;
        Engine::WebClient web;
        EngineHttpClient client(web, fake.BaseUrl(), std::make_shared<EngineLiveOpsLogger>(false));
        std::size_t events = 0;
        for (auto _ : state) {
            auto task = client.SendAsync<Engine::Json, EventsAnswer, ErrorResponse>("/api/v2/events/current", HttpMethod::Post,
                                                                           Fakes::FakeLiveOpsServer::RequestBody());
            const auto end = std::chrono::steady_clock::now() + 10s;
            while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
                web.Wait(1ms);
                web.Poll();
                dispatcher.Drain();
            }
            if (!task.IsCompleted() || !task.Result().IsSuccessful()) {
                state.SkipWithError("the events call did not succeed");
                break;
            }
            events = task.Result().Data->events->size();
        }
        state.counters["events"] = static_cast<double>(events);
    }
}
BENCHMARK(BM_ClassifyEventsAnswer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PayloadRoundTrip(benchmark::State& state) {
    const std::string text = Engine::DumpJson(Engine::Json{{"payload", Payload(10 * 1024)}});
    for (auto _ : state) {
        const Parameters read = JSON::Deserialize<Parameters>(text);
        std::string written = Engine::DumpJson(Engine::Json(read));
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PayloadRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_AddTriggerToAQueueOf1000(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    Engine::Testing::TemporaryFolder folder("bench-trigger-queue");
    Engine::MemorySettingsStore settings;
    LiveOpsUser user(std::make_shared<EngineLiveOpsLogger>(false), settings, folder.path);
    for (int i = 0; i < 1000; ++i) user.AddTrigger("creative_load", Engine::Json{{"level", i}, {"source", "lobby"}});
    for (auto _ : state) {
        state.PauseTiming();
        user.TriggerQueue().pop_back();
        user.TriggerRequestQueue().pop_back();
        state.ResumeTiming();
        auto request = user.AddTrigger("creative_load", Engine::Json{{"level", 1000}, {"source", "lobby"}});
        benchmark::DoNotOptimize(request);
    }
}
BENCHMARK(BM_AddTriggerToAQueueOf1000)->Unit(benchmark::kMillisecond);

// About `bytes` of catalogue text: sections of store items with sales and contents.
std::string CatalogueText(std::size_t bytes) {
    Engine::Json sections = Engine::Json::object();
    Engine::Json items = Engine::Json::array();
    for (int i = 0; Engine::DumpJson(sections).size() + Engine::DumpJson(items).size() < bytes; ++i) {
        const std::string id = "com.game.product_" + std::to_string(i);
        items.push_back({{"catalog_product_id", "cp" + std::to_string(i)}, {"product_type", "cash_product"}, {"product_id", id},
                         {"position", {{"row", i / 4}, {"column", i % 4}}}, {"price_type", "store_product"},
                         {"price", {{"store_product_id", id}, {"value", 4.99}}}, {"intent_jwt", "a.b.c"},
                         {"sale_type", "price_cut"},
                         {"sale", {{"price", {{"store_product_id", id + "_sale"}, {"value", 2.49}}}, {"percents", 150},
                                   {"items_rounding_type", "round_up"}}},
                         {"product", {{"image_url", "https://cdn.invalid/" + id + ".png"}, {"display_name_key", "name_" + id},
                                      {"content", {{{"uuid", std::to_string(i)}, {"item_type", "coins"}, {"quantity", 500},
                                                    {"payload", {{"tier", "gold"}, {"slots", {1, 2, 3}}}}, {"backup", Engine::Json::array()}}}}}},
                         {"remaining_purchases", 3}});
        if (items.size() == 50) {
            sections["section_" + std::to_string(sections.size())] = {{"items", items}};
            items = Engine::Json::array();
        }
    }
    return Engine::DumpJson({{"id", 1}, {"config_ref", "bench"}, {"sections", sections}});
}

void BM_ReadACatalogueOf1MB(benchmark::State& state) {
    const std::string text = CatalogueText(1024 * 1024);
    std::size_t ids = 0;
    for (auto _ : state) {
        const Shop shop = JSON::Deserialize<Shop>(text);
        ids = shop.StoreProductIds.size();
        benchmark::DoNotOptimize(ids);
    }
    state.counters["store_ids"] = static_cast<double>(ids);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadACatalogueOf1MB)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
