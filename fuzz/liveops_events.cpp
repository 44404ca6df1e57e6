#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsEventsService.h"

// The live-operations events answer and the JSON texts inside it: reading and processing
// never throw, whatever the service sends.
namespace {

using namespace Client::Runtime;
using SolVendar::LiveOpsSdk::EventsCurrentResponse;

struct Providers {
    std::filesystem::path folder;
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<LiveOpsReadyState> ready = std::make_shared<LiveOpsReadyState>(true);
    std::shared_ptr<StreaksConfigurationProvider> streaks;
    std::shared_ptr<RaceConfigurationProvider> race;
    std::unique_ptr<LiveOpsEventsService> service;

    Providers() {
        std::string pattern = (std::filesystem::temp_directory_path() / "liveops-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        streaks = std::make_shared<StreaksConfigurationProvider>(profile, ready, folder);
        race = std::make_shared<RaceConfigurationProvider>(profile, ready, [] { return 0; }, folder);
        service = std::make_unique<LiveOpsEventsService>(streaks, race);
    }
};

void Process(Providers& providers, const std::shared_ptr<const EventsCurrentResponse>& answer, const char* what) {
    try {
        providers.service->ProcessLiveOpsEvents(answer);
    } catch (const std::exception& e) {
        Fuzz::Fail(what, e.what());
    }
}

// One streak and one race event whose payloads are all `payload`.
std::string Wrapped(std::string_view payload) {
    const nlohmann::ordered_json text = std::string(payload);
    const nlohmann::ordered_json box = {{"payload", text}};
    nlohmann::ordered_json streak = {{"event_id", 1}, {"type_key", "streak_event_type"}, {"parameters", box},
                                     {"activities", {{{"config_ref", "s"}, {"start_at", 0}, {"objective", {{"id", 1}, {"objective_settings", box}}}}}}};
    nlohmann::ordered_json race = {
        {"event_id", 2}, {"type_key", "race_stages"}, {"parameters", {{"payload", R"({"version":4})"}}},
        {"activities", {{{"config_ref", "r"}, {"race", {{"ranked_rewards", {{{"rank", 1}}}}, {"activity_settings", box}}}}}}};
    // The payload may hold any bytes: invalid UTF-8 is replaced, as a JSON text cannot carry it.
    return nlohmann::ordered_json{{"events", {streak, race}}}.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Providers providers;
    const std::string_view text = Fuzz::Text(data, size);
    std::shared_ptr<const EventsCurrentResponse> answer;
    try {
        answer = std::make_shared<EventsCurrentResponse>(SolVendar::LiveOpsSdk::ParseEventsCurrentResponse(text));
    } catch (const Engine::FormatError&) {
        // no JSON text: the expected outcome
    } catch (const std::exception& e) {
        Fuzz::Fail("reading an events answer threw", e.what());
    }
    if (answer) Process(providers, answer, "processing an events answer threw");
    const auto wrapped = std::make_shared<EventsCurrentResponse>(SolVendar::LiveOpsSdk::ParseEventsCurrentResponse(Wrapped(text)));
    Process(providers, wrapped, "processing a payload threw");
    return 0;
}
