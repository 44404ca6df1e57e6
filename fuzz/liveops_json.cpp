/*
 * Feeds one input to the JSON layer along two paths: as text given to Deserialize, and as the raw
 * contents of a file given to DeserializeFromFile. When the text reads as an Event, the record
 * first goes through that same file, and its payload is compared before and after. Parameters
 * sends its payload through ToStringConverter and its id through the plain field reader, so both
 * ways of reading a member are exercised. The logger and the path live as long as the process, and
 * each input overwrites the file.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/Json/JsonFields.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LiveOpsFuzzSupport.h"
#include "packages/liveops/Json/JSON.h"
#include "packages/liveops/Json/ToStringConverter.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

// The live-operations client's JSON layer on a record with a payload member: Deserialize
// throws only for what is not such a record, DeserializeFromFile never throws, and what reads
// is written and read back with the same payload text.
namespace {

struct Parameters {
    int id = 0;
    std::string payload;
};
template <typename BasicJsonType>
void to_json(BasicJsonType& j, const Parameters& value) {
    j = BasicJsonType::object();
    j["id"] = value.id;
    SolVendar::LiveOpsSdk::ToStringConverter::WriteMember(j, "payload", value.payload);
}
template <typename BasicJsonType>
void from_json(const BasicJsonType& j, Parameters& value) {
    // When IsRecord answers false the value keeps what it held, so a fresh Parameters stays at id
    // 0 with an empty payload.
    if (!Engine::JsonFields::IsRecord(j, "Parameters")) return;
    Engine::JsonFields::Read(j, "id", value.id, "Parameters");
    SolVendar::LiveOpsSdk::ToStringConverter::ReadMember(j, "payload", value.payload);
}

struct Event {
    std::string name;
    std::optional<Parameters> parameters;
};
HEX_JSON_FIELDS(Event, (name, "name"), (parameters, "parameters"));

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using SolVendar::LiveOpsSdk::JSON;
    const std::string_view text = Fuzz::Text(data, size);
    std::optional<Event> read;
    try {
        read = JSON::Deserialize<Event>(text);
    } catch (const Engine::FormatError&) {
    } catch (const std::exception& error) {
        Fuzz::Fail("Deserialize threw something other than FormatError", error.what());
    }

    static Fuzz::DropLiveOpsLogger logger;
    // The process id in the folder name keeps fuzzing processes that run side by side from
    // overwriting each other's file.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("hex-fuzz-liveops-" + std::to_string(::getpid())) / "cache.json";
    if (read) {
        JSON::SerializeToFile(file, *read, logger);
        const auto again = JSON::DeserializeFromFile<std::optional<Event>>(file, std::nullopt);
        if (!again) Fuzz::Fail("a record written to its file does not read back", text);
        // Missing parameters count as an empty payload here, so the two compare equal.
        const std::string before = read->parameters ? read->parameters->payload : std::string();
        const std::string after = again->parameters ? again->parameters->payload : std::string();
        if (before != after) Fuzz::Fail("a payload changed through its file", before, after);
    }
    {
        // The block ends the stream's life before the read that follows, so the bytes are flushed
        // and the file is closed by then.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    (void)JSON::DeserializeFromFile<std::optional<Event>>(file, std::nullopt);
    return 0;
}
