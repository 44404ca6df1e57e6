// The live-operations transport. Targets: a 500 KB events answer from the loopback fake
// classified (sent, received, read into its records between the two 1 ms delays) in at most
// 10 ms; a record with a 10 KB payload read and written back in at most 0.2 ms; a trigger
// added to a queue of 1 000, its file rewritten, in at most 5 ms; a 1 MB catalogue read into
// its records in at most 10 ms; a 1 MB campaigns answer read with its post-read steps in at
// most 15 ms; 100 creatives with their layouts read in at most 5 ms; a 500 KB events cache
// written and read back through its file cache in at most 5 ms; Show of a popup with 200
// element components against a layout of 200 elements in at most 1 ms; the queued file downloader
// with 200 waiting requests costs at most 20 us a frame while the head's download is in flight;
// a creative processor with 100 waiting turns costs at most 20 us a frame; a cached 512 x 512
// picture is loaded from its file in at most 8 ms; the client's Init (the whole composition, up
// to the started init call) in at most 2 ms of CPU; once a 15 MiB answer has arrived, no
// frame's main-thread stretch longer than 4 ms until the handler awaiting it resumes (met by a
// broken answer; a campaigns answer is not there yet: co_await hands the handler a copy of its
// records, made on the main thread).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "engine/Json/JsonFields.h"
#include "engine/Net/WebClient.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "packages/liveops/CreativeContainers/CreativeContainer.h"
#include "packages/liveops/CreativeProcessing/CreativeProcessor.h"
#include "packages/liveops/CreativeProcessing/LiveOpsPictureCache.h"
#include "packages/liveops/DataCaching/FileDataCache.h"
#include "packages/liveops/Downloading/LiveOpsQueuedDownloader.h"
#include "packages/liveops/Json/JSON.h"
#include "packages/liveops/Json/ToStringConverter.h"
#include "packages/liveops/LiveOps/EngineLiveOpsLogger.h"
#include "packages/liveops/LiveOps/LiveOpsClient.h"
#include "engine/Storage/Resources.h"
#include "packages/liveops/Network/EngineHttpClient.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/liveops/Network/Data/Responses.h"
#include "packages/liveops/Popup/CreativeInstantiateTemplateFactory.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"
#include "packages/liveops/Popup/PopupComponents/AppLinkButtonPopupComponent.h"
#include "packages/liveops/User/LiveOpsUser.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "tests/engine/Storage/TemporaryFolder.h"
#include "tools/fakes/harness/FakeServer.h"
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

// A store item with a sale and one content.
Engine::Json StoreItem(int i) {
    const std::string id = "com.game.product_" + std::to_string(i);
    return {{"catalog_product_id", "cp" + std::to_string(i)}, {"product_type", "cash_product"}, {"product_id", id},
            {"position", {{"row", i / 4}, {"column", i % 4}}}, {"price_type", "store_product"},
            {"price", {{"store_product_id", id}, {"value", 4.99}}}, {"intent_jwt", "a.b.c"},
            {"sale_type", "price_cut"},
            {"sale", {{"price", {{"store_product_id", id + "_sale"}, {"value", 2.49}}}, {"percents", 150},
                      {"items_rounding_type", "round_up"}}},
            {"product", {{"image_url", "https://cdn.invalid/" + id + ".png"}, {"display_name_key", "name_" + id},
                         {"content", {{{"uuid", std::to_string(i)}, {"item_type", "coins"}, {"quantity", 500},
                                       {"payload", {{"tier", "gold"}, {"slots", {1, 2, 3}}}}, {"backup", Engine::Json::array()}}}}}},
            {"remaining_purchases", 3}};
}

// About `bytes` of catalogue text: sections of store items with sales and contents.
std::string CatalogueText(std::size_t bytes) {
    Engine::Json sections = Engine::Json::object();
    Engine::Json items = Engine::Json::array();
    for (int i = 0; Engine::DumpJson(sections).size() + Engine::DumpJson(items).size() < bytes; ++i) {
        items.push_back(StoreItem(i));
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

// A creative with a layout of ten elements: three offers, a sequence of two, a timer, texts,
// a picture, a close button and an element of an unknown type.
Engine::Json Creative(int i) {
    Engine::Json layout = Engine::Json::array();
    for (int offer = 0; offer < 3; ++offer)
        layout.push_back({{"type", "offer_container"}, {"internal_name", "offer_" + std::to_string(offer)}, {"value", StoreItem(i * 3 + offer)}});
    layout.push_back({{"type", "offer_container_group"}, {"internal_name", "chain"},
                      {"value", {{"current_position", 0}, {"products", {StoreItem(i + 10000), StoreItem(i + 20000)}}}}});
    layout.push_back({{"type", "timer"}, {"internal_name", "ends"}, {"value", {{"timer", 1767225600}}}});
    layout.push_back({{"type", "text"}, {"internal_name", "title"}, {"value", {{"text", "Offer " + std::to_string(i)}}}});
    layout.push_back({{"type", "text_localised"}, {"internal_name", "body"}, {"value", {{"text_key", "offer_body"}}}});
    layout.push_back({{"type", "picture"}, {"internal_name", "hero"}, {"value", {{"url", "https://cdn.invalid/hero.png"}}}});
    layout.push_back({{"type", "creative_close"}, {"internal_name", "close"}, {"value", Engine::Json::object()}});
    layout.push_back({{"type", "spinner"}, {"internal_name", "wheel"}, {"value", {{"segments", 8}}}});
    return {{"id", i}, {"variant_id", 1}, {"config_ref", "bench"}, {"internal_name", "creative_" + std::to_string(i)}, {"type", "offer"},
            {"file", {{"asset_bundle", {{"manifest_url", "https://cdn.invalid/m"}, {"url", "https://cdn.invalid/b"}}}}},
            {"layout", layout}};
}

// About `bytes` of campaigns answer: creatives and lasting creatives made of them.
std::string CampaignsText(std::size_t bytes) {
    Engine::Json creatives = Engine::Json::array();
    Engine::Json lasting = Engine::Json::array();
    std::size_t size = 0;
    for (int i = 0; size < bytes; ++i) {
        Engine::Json creative = Creative(i);
        size += Engine::DumpJson(creative).size();
        if (i % 2 == 0)
            creatives.push_back(std::move(creative));
        else
            lasting.push_back({{"id", 3000000000LL + i}, {"lobby_position", "right"}, {"valid_to", 1767225600}, {"creative", creative},
                               {"icon", {{"internal_name", "icon"}, {"type", "creative_icon"}}}});
    }
    return Engine::DumpJson({{"creatives", creatives}, {"lasting_creatives", lasting}});
}

// Reading includes the post-read step of every creative (its store product ids).
void BM_ReadACampaignsAnswerOf1MB(benchmark::State& state) {
    const std::string text = CampaignsText(1024 * 1024);
    std::size_t ids = 0;
    for (auto _ : state) {
        const auto answer = JSON::Deserialize<LiveOpsCampaignsResponse>(text);
        ids = answer.CreativeModels->front().StoreProductIds->size();
        benchmark::DoNotOptimize(ids);
    }
    state.counters["first_store_ids"] = static_cast<double>(ids);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadACampaignsAnswerOf1MB)->Unit(benchmark::kMillisecond);

void BM_Read100CreativesWithLayouts(benchmark::State& state) {
    Engine::Json creatives = Engine::Json::array();
    for (int i = 0; i < 100; ++i) creatives.push_back(Creative(i));
    const std::string text = Engine::DumpJson({{"creatives", creatives}});
    for (auto _ : state) {
        const auto answer = JSON::Deserialize<LiveOpsCampaignsResponse>(text);
        benchmark::DoNotOptimize(answer.CreativeModels->back().Layout->size());
    }
}
BENCHMARK(BM_Read100CreativesWithLayouts)->Unit(benchmark::kMillisecond);

} // namespace

void BM_EventsCacheOf500KBWrittenAndRead(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    Engine::Testing::TemporaryFolder folder("bench-events-cache");
    FileDataCache<std::optional<EventsCurrentResponse>> cache(std::make_shared<EngineLiveOpsLogger>(false),
                                                              folder.path / "LiveOps" / "v2" / "eventsX.json");
    const auto events = Engine::Json{{"events", Events(500 * 1024)}}.get<EventsCurrentResponse>();
    std::size_t read = 0;
    for (auto _ : state) {
        cache.CacheData(events);
        const auto loaded = cache.LoadData();
        if (!loaded || !loaded->Events) {
            state.SkipWithError("the cache did not read back");
            break;
        }
        read = loaded->Events->size();
    }
    state.counters["events"] = static_cast<double>(read);
}
BENCHMARK(BM_EventsCacheOf500KBWrittenAndRead)->Unit(benchmark::kMillisecond);

class CountingInteractivity final : public ILayoutInteractivity {
public:
    void Interact(const std::string&, ElementTypeManifest) override {}
};

void BM_ShowAPopupOf200Elements(benchmark::State& state) {
    Engine::ScopedLogCapture quiet;
    auto clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock(clock);
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::Runtime runtime;
    runtime.Scenes().CreateScene("Bench");
    Engine::GameObject& root = Engine::GameObject::Create("Popup");
    auto& popup = root.AddComponent<LiveOpsPopupComponent>();
    CreativeModel model;
    model.Layout.emplace();
    for (int i = 0; i < 200; ++i) {
        const std::string name = "link_" + std::to_string(i);
        Engine::GameObject& child = Engine::GameObject::Create(name, &root.GetTransform());
        PopupTemplate::SetInternalName(child.AddComponent<AppLinkButtonPopupComponent>(), name);
        model.Layout->push_back(std::make_shared<ElementLayout<AppLinkButtonLayoutValue>>("app_link_button", name, AppLinkButtonLayoutValue{"x"}));
    }
    auto interactivity = std::make_shared<CountingInteractivity>();
    auto time = std::make_shared<LiveOpsTime>();
    EngineLiveOpsLogger logger(false);
    for (auto _ : state) popup.Show(model, interactivity, nullptr, logger, time);
    state.counters["components"] = 200;
}
BENCHMARK(BM_ShowAPopupOf200Elements)->Unit(benchmark::kMicrosecond);

namespace {

// A download that ends when the bench says so.
class HeldDownloader final : public ILiveOpsFileDownloader {
public:
    Engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel) override { return release.Task(); }
    Engine::TaskCompletionSource<std::shared_ptr<ILiveOpsFile>> release;
};

} // namespace

// One frame's share of the waiting: the dispatcher drain (where waits resume) with the clock a
// frame further, while 200 requests wait behind a download in flight.
void BM_QueuedDownloaderWith200WaitingRequestsPerFrame(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    auto clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock(clock);
    Engine::ScopedMainThreadDispatcher dispatcher;
    auto held = std::make_shared<HeldDownloader>();
    LiveOpsQueuedDownloader queued(held, std::make_shared<EngineLiveOpsLogger>(false));
    std::vector<Engine::Task<std::shared_ptr<ILiveOpsFile>>> requests;
    for (int i = 0; i < 201; ++i) {
        DownloadFileModel model;
        model.AssetBundle.AssetBundleUrl = "https://files.invalid/bundle" + std::to_string(i);
        requests.push_back(queued.DownloadFileAsync(model));
    }
    for (auto _ : state) {
        clock->Advance(std::chrono::nanoseconds(16'666'667));
        dispatcher.Drain();
    }
    state.counters["waiting"] = static_cast<double>(queued.QueueLength() - 1);
    // Lets every request end (each a failed download) before the queue goes.
    Engine::Log::SetLevel(Engine::LogLevel::None);
    held->release.TrySetResult(nullptr);
    for (int i = 0; i < 1000 && queued.QueueLength() > 0; ++i) dispatcher.Drain();
}
BENCHMARK(BM_QueuedDownloaderWith200WaitingRequestsPerFrame)->Unit(benchmark::kMicrosecond);

namespace {

struct NoInteractivityFabric final : ILayoutInteractivityFabric {
    std::shared_ptr<ILayoutInteractivity> CreateLayoutInteractivity(const std::shared_ptr<const CreativeModel>&) override { return nullptr; }
};

struct IdleProcessDelegate final : ILiveOpsProcessDelegate {
    bool HasCachedRewardedVideo() override { return false; }
    Engine::Task<bool> MakePurchase(const ShopItem&) override { return Engine::Task<bool>::FromResult(false); }
    LiveOpsStoreProductMetadata GetStoreProductMetadata(const std::string&) override { return {}; }
    std::string GetTranslation(const std::string& key) override { return key; }
};

} // namespace

// One frame's share of a processor's waiting turns: the dispatcher drain with the clock a frame
// further, while 100 turns wait behind a turn whose download is in flight.
void BM_CreativeProcessorWith100WaitingTurnsPerFrame(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    auto clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock(clock);
    Engine::ScopedMainThreadDispatcher dispatcher;
    auto held = std::make_shared<HeldDownloader>();
    auto logger = std::make_shared<EngineLiveOpsLogger>(false);
    CreativeProcessor processor(held, std::make_shared<IdleProcessDelegate>(), logger, std::make_shared<NoInteractivityFabric>(),
                                std::make_shared<CreativeContainer>(), std::make_shared<LiveOpsTime>(), nullptr,
                                std::make_shared<CreativeInstantiateTemplateFactory>());
    std::vector<Engine::Task<>> turns;
    for (int i = 0; i < 101; ++i) {
        auto model = std::make_shared<CreativeModel>();
        model->InternalName = "Creative" + std::to_string(i);
        turns.push_back(processor.DownloadCreativeModelAsync(model));
    }
    for (auto _ : state) {
        clock->Advance(std::chrono::nanoseconds(16'666'667));
        dispatcher.Drain();
    }
    state.counters["waiting"] = static_cast<double>(processor.QueueLength() - 1);
    // Lets every turn end (each a failed download) before the processor goes.
    Engine::Log::SetLevel(Engine::LogLevel::None);
    held->release.TrySetResult(nullptr);
    for (int i = 0; i < 1000 && processor.QueueLength() > 0; ++i) dispatcher.Drain();
}
BENCHMARK(BM_CreativeProcessorWith100WaitingTurnsPerFrame)->Unit(benchmark::kMicrosecond);

// A picture kept by an earlier run, read and decoded from its PNG file.
void BM_LoadACached512PixelPicture(benchmark::State& state) {
    Engine::ScopedLogCapture quiet;
    Engine::Testing::TemporaryFolder folder("bench-pictures");
    LiveOpsPictureCache cache(folder.path / "LiveOps" / "Pictures", std::make_shared<EngineLiveOpsLogger>(false));
    auto picture = std::make_shared<Engine::Texture2D>(512, 512);
    std::uint32_t noise = 12345;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            noise = noise * 1664525u + 1013904223u;
            // Gradients with a little grain, as a drawn offer picture has.
            const float grain = float(noise >> 29) / 64.0f;
            picture->SetPixel(x, y, Engine::Color(float(x) / 512.0f + grain, float(y) / 512.0f, 0.5f + grain));
        }
    picture->Apply();
    const std::string url = "https://pictures.invalid/offers/banner.png";
    cache.CacheTexture(url, picture);
    for (auto _ : state) {
        auto texture = cache.LoadTexture(url);
        benchmark::DoNotOptimize(texture);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(cache.PicturesCachePath() / LiveOpsPictureCache::PictureFileName(url)));
}
BENCHMARK(BM_LoadACached512PixelPicture)->Unit(benchmark::kMillisecond);

namespace {

// Answers every call at once with an empty successful answer, so a started init call ends in
// the same turn and nothing is left pending between iterations.
class AnsweringHttpClient final : public IHttpClient {
public:
    std::optional<std::string> Url() const override { return m_url; }
    void SetUrl(std::optional<std::string> url) override { m_url = std::move(url); }
    Engine::Task<> SendCallAsync(std::string, HttpMethod, HttpCall& call) override {
        benchmark::DoNotOptimize(call.writeRequest());
        call.response.HttpStatusCode = 200;
        call.readSuccess(Engine::Json::object());
        co_return;
    }

private:
    std::optional<std::string> m_url = "http://127.0.0.1:9";
};

struct StagingProxy final : ILiveOpsProxy {
    std::optional<std::string> AppId() const override { return "app-1"; }
    LiveOpsEnvironment Environment() const override { return LiveOpsEnvironment::Staging; }
};

} // namespace

// One client made and started per iteration (CPU time: the composition and the start of the
// init call, whose answer comes in the same turn); the client is freed outside the timing.
void BM_Init(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    auto clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock(clock);
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::Testing::TemporaryFolder folder("bench-liveops-init");
    Engine::Runtime runtime(Engine::RuntimeOptions{true, folder.path, {}, std::make_shared<Engine::MemorySettingsStore>()});
    Engine::ScopedResourceCatalogue resources{{{"SVDLiveOpsConfig", R"({"stagingSettings":{"ServerUrl":"http://127.0.0.1:9"}})"}}};
    auto http = std::make_shared<AnsweringHttpClient>();
    auto proxy = std::make_shared<StagingProxy>();
    for (auto _ : state) {
        auto client = std::make_shared<LiveOpsClient>(proxy);
        Engine::Task<bool> started = client->Init("install-1", http, nullptr);
        benchmark::DoNotOptimize(started.IsCompleted());
        state.PauseTiming();
        dispatcher.Drain();
        client.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Init)->Unit(benchmark::kMicrosecond);

// The call awaited as a request handler awaits it.
Engine::Task<bool> CallLikeAHandler(EngineHttpClient& client) {
    const auto answer = co_await client.SendAsync<Engine::Json, LiveOpsCampaignsResponse, ErrorResponse>("/api/v1/campaigns", HttpMethod::Post,
                                                                                                       Engine::Json::object());
    co_return answer.IsSuccessful();
}

// The longest main-thread stretch of a frame (its web poll and dispatcher drain; the wait for
// the network in between is idle) once a 15 MiB answer has arrived, until the coroutine
// awaiting the call resumes: broken JSON (0) or a campaigns answer (1). The parse, the read
// into records and the log excerpt run on the compute worker; what is left is the copy of the
// records that co_await hands the awaiting coroutine. The counter "receiving_ms" is the
// longest stretch while the answer still arrives: the engine's web poll taking in the bytes,
// which on loopback come in bursts of megabytes (on a device's network, a frame's share of
// the bandwidth).
void BM_LongestMainThreadStretchWhileA15MiBAnswerIsRead(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogLevel::None);
    const std::size_t size = 15u << 20;
    const std::string body = state.range(0) == 0 ? R"({"creatives":[{"internal_name":")" + std::string(size, 'x') : CampaignsText(size);
    Fakes::FakeServer server;
    server.Default("POST", "/api/v1/campaigns", Fakes::Answer::Reply(200, body));
    server.Start();
    {
        Engine::ScopedMainThreadDispatcher dispatcher;
        Engine::WebClient web;
        EngineHttpClient client(web, server.BaseUrl(), std::make_shared<EngineLiveOpsLogger>(false));
        std::chrono::steady_clock::duration receiving{};
        for (auto _ : state) {
            Engine::Task<bool> task = CallLikeAHandler(client);
            std::chrono::steady_clock::duration reading{};
            const auto end = std::chrono::steady_clock::now() + 30s;
            while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
                web.Wait(1ms);
                const bool arrived = web.OpenCount() == 0;
                const auto begin = std::chrono::steady_clock::now();
                web.Poll();
                dispatcher.Drain();
                auto& longest = arrived ? reading : receiving;
                longest = std::max(longest, std::chrono::steady_clock::now() - begin);
            }
            if (!task.IsCompleted() || (state.range(0) == 1) != task.Result()) {
                state.SkipWithError("the call did not end as expected");
                break;
            }
            state.SetIterationTime(std::chrono::duration<double>(reading).count());
        }
        state.counters["receiving_ms"] = std::chrono::duration<double, std::milli>(receiving).count();
    }
}
BENCHMARK(BM_LongestMainThreadStretchWhileA15MiBAnswerIsRead)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
