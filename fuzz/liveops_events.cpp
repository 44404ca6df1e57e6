/*
 * Uses the input in two ways. First the whole text is read as an events answer, compared with a
 * second read through the JSON tree, and processed if it read. Then, if the text is a JSON object,
 * it becomes the payload inside a ready-made streak and race event, which reaches the payload
 * handling without the input having to spell out the events around it. The providers and their
 * service are static and live on from one input to the next.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "fuzz/LiveOpsFuzzSupport.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsEventsService.h"
#include "engine/Json/JsonTextWriter.h"
#include "engine/Json/StrictJsonReading.h"
#include "packages/liveops/Json/JSON.h"

// The live-operations events answer and the payloads inside it: reading throws only
// FormatError, what reads survives the cache round trip, and processing never throws. The
// quick way (payloads as text, records written straight to text) reads and writes what the
// tree does.
namespace {

using namespace Client::Runtime;
using SolVendar::LiveOpsSdk::EventsCurrentResponse;

// Both providers share one profile, one ready state and one folder, and the service works on these
// same two providers.
struct Providers {
    std::filesystem::path folder;
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<LiveOpsReadyState> ready = std::make_shared<LiveOpsReadyState>(true);
    std::shared_ptr<StreaksConfigurationProvider> streaks;
    std::shared_ptr<RaceConfigurationProvider> race;
    std::unique_ptr<LiveOpsEventsService> service;

    Providers() {
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable string and
        // folder can be taken from it only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "liveops-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        streaks = std::make_shared<StreaksConfigurationProvider>(profile, ready, folder);
        race = std::make_shared<RaceConfigurationProvider>(profile, ready, [] { return 0; }, folder);
        service = std::make_unique<LiveOpsEventsService>(streaks, race);
    }
};

// The strict read through the tree, as the record's text; empty when it fails.
std::string TreeRead(std::string_view text) {
    Engine::JsonParseResult parsed = Engine::TryParseJson(text);
    if (!parsed.Value) return {};
    try {
        // The guard has to be alive while get runs, since get itself takes no argument asking for
        // strictness.
        const Engine::StrictJsonReading strict;
        return Engine::DumpJson(Engine::Json(parsed.Value->get<EventsCurrentResponse>()));
    } catch (const Engine::FormatError&) {
        return {};
    }
}

// Refusals are compared too. A failed read stands as empty text on either side, while a record
// that reads dumps to at least some JSON, so one way accepting what the other refuses shows up as
// a difference.
void CheckQuickWay(std::string_view text, const std::optional<EventsCurrentResponse>& read) {
    const std::string tree = TreeRead(text);
    const std::string quick = read ? Engine::DumpJson(Engine::Json(*read)) : std::string();
    if (tree != quick) Fuzz::Fail("the quick read differs from the tree's", tree, quick);
    if (!read) return;
    std::string written;
    try {
        Engine::JsonTextWriter::Write(written, *read);
    } catch (const Engine::JsonTextWriter::Declined&) {
        // The writer may decline a record, which is no failure: there is then no direct text to
        // compare.
        return;
    }
    if (written != quick) Fuzz::Fail("the record written straight to text differs from DumpJson's", written, quick);
}

void Process(Providers& providers, const std::shared_ptr<const EventsCurrentResponse>& answer, const char* what) {
    try {
        providers.service->ProcessLiveOpsEvents(answer);
    } catch (const std::exception& e) {
        Fuzz::Fail(what, e.what());
    }
}

// One streak and one race event whose payloads are all `payload` (a JSON object).
std::string Wrapped(const Engine::Json& payload) {
    // nlohmann takes a braced list of string-led pairs as an object, so this is an object with the
    // one member "payload". It serves both events.
    const Engine::Json box = {{"payload", payload}};
    Engine::Json streak = {{"event_id", 1}, {"type_key", "streak_event_type"}, {"parameters", box},
                           {"activities", {{{"config_ref", "s"}, {"type", "objective"}, {"start_at", 0}, {"objective", {{"id", 1}, {"objective_settings", box}}}}}}};
    // The race's own parameters hold a fixed payload with version 4; the input goes only into its
    // activity_settings.
    Engine::Json race = {
        {"event_id", 2}, {"type_key", "race_stages"}, {"parameters", {{"payload", {{"version", 4}}}}},
        {"activities", {{{"config_ref", "r"}, {"type", "race"}, {"race", {{"ranked_rewards", {{{"rank", 1}}}}, {"activity_settings", box}}}}}}};
    // The inner list stays an array because its elements are objects, not string-led pairs.
    return Engine::DumpJson(Engine::Json{{"events", {streak, race}}});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using SolVendar::LiveOpsSdk::JSON;
    static Providers providers;
    const std::string_view text = Fuzz::Text(data, size);
    auto answer = Fuzz::ReadAnswer<EventsCurrentResponse>(text, "an events answer");
    // Has to come before the processing, which moves the record out of answer.
    CheckQuickWay(text, answer);
    if (answer)
        Process(providers, std::make_shared<const EventsCurrentResponse>(std::move(*answer)), "processing an events answer threw");
    // Room left for the events around it within the reading depth.
    Engine::JsonParseResult payload = Engine::TryParseJson(text, Engine::MaxJsonDepth - 16);
    // Only an object goes on, because from here a read that throws is reported as a failure.
    if (!payload.Value || !payload.Value->is_object()) return 0;
    std::shared_ptr<const EventsCurrentResponse> wrapped;
    try {
        // Wrapped puts the payload inside seven containers (root, events, event, activities,
        // activity, objective or race, settings), which fits within the 16 levels held back when
        // it was parsed.
        wrapped = std::make_shared<EventsCurrentResponse>(JSON::Deserialize<EventsCurrentResponse>(Wrapped(*payload.Value)));
    } catch (const std::exception& e) {
        Fuzz::Fail("events around an object payload do not read", e.what());
    }
    Process(providers, wrapped, "processing a payload threw");
    return 0;
}
