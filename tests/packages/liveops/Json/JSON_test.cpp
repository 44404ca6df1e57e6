/*
 * Tests reading and writing of JSON text and files with two small records declared here.
 * Parameters holds its payload as a string in memory, while ToStringConverter turns it into a
 * nested object in the JSON and back; Event puts that record one level deeper. Deserialize throws
 * on bad input, DeserializeFromFile falls back to the default it is given, and SerializeToFile
 * logs a failure and keeps the old file. The fixture gives each test a fresh folder, logger and
 * log capture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/Io/AtomicFile.h"
#include "engine/Json/JsonFields.h"
#include "packages/liveops/Json/JSON.h"
#include "packages/liveops/Json/ToStringConverter.h"
#include "tests/packages/liveops/LiveOpsTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

// A record with a payload member, read and written through the converter.
struct Parameters {
    int id = 0;
    std::string payload;
};
// A template on the JSON type, so the record can be written into whichever nlohmann basic_json
// type the caller uses.
template <typename BasicJsonType>
void to_json(BasicJsonType& j, const Parameters& value) {
    j = BasicJsonType::object();
    j["id"] = value.id;
    ToStringConverter::WriteMember(j, "payload", value.payload);
}
template <typename BasicJsonType>
void from_json(const BasicJsonType& j, Parameters& value) {
    // Returning here leaves the target as it was, so a value that is not a record does not touch
    // the fields.
    if (!Engine::JsonFields::IsRecord(j, "Parameters")) return;
    Engine::JsonFields::Read(j, "id", value.id, "Parameters");
    ToStringConverter::ReadMember(j, "payload", value.payload);
}

struct Event {
    std::string name;
    Parameters parameters;
};
// Pairs each member with its JSON key. It stands in the record's own namespace, where nlohmann
// finds the conversions by argument-dependent lookup.
HEX_JSON_FIELDS(Event, (name, "name"), (parameters, "parameters"));

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct JsonTest : ::testing::Test {
    // Catches the engine's log, while the logger below records what the JSON helpers are handed.
    // The tests check the two apart.
    Engine::ScopedLogCapture log;
    Engine::Testing::TemporaryFolder folder{"liveops-json"};
    RecordingLogger logger;
};

TEST_F(JsonTest, APayloadObjectSurvivesReadWriteAndRead) {
    const std::string answer = R"({"name":"e","parameters":{"id":4,"payload":{ "z" : 1, "a" : [ {"k":[1,2,{"x":null}]}, "t" ],"m":{}}}})";
    const auto read = JSON::Deserialize<Event>(answer);
    // The spaces are gone but the keys keep their order z, a, m; a tree that sorts its keys would
    // give a, m, z.
    const std::string compact = R"({"z":1,"a":[{"k":[1,2,{"x":null}]},"t"],"m":{}})";
    EXPECT_EQ(read.parameters.payload, compact);

    const auto file = folder.path / "LiveOps" / "events.json";
    JSON::SerializeToFile(file, read, logger);
    // The payload stands in the file as an object, not as a quoted string.
    EXPECT_EQ(ReadText(file), R"({"name":"e","parameters":{"id":4,"payload":)" + compact + "}}");
    const auto again = JSON::DeserializeFromFile<std::optional<Event>>(file, std::nullopt);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->parameters.payload, compact);
}

TEST_F(JsonTest, APayloadThatIsNoObjectFailsTheRecord) {
    // The second value is a JSON string whose content looks like an object. It is refused as well:
    // the type of the value counts, not what its text would parse to.
    for (const char* payload : {"[1,2]", R"("{\"a\":1}")", "3", "true"}) {
        SCOPED_TRACE(payload);
        const std::string text = std::string(R"({"name":"e","parameters":{"id":1,"payload":)") + payload + "}}";
        EXPECT_THROW(JSON::Deserialize<Event>(text), Engine::FormatError);
        // Even outside strict reading: the record's own reader does not swallow it.
        EXPECT_THROW((void)Engine::Json::parse(text)["parameters"].get<Parameters>(), Engine::FormatError);
    }
}

// A null payload reads as empty and an empty payload is written as null: such a record
// comes back from its file the same.
TEST_F(JsonTest, ANullPayloadIsEmptyAndWrittenAsNull) {
    const auto read = JSON::Deserialize<Parameters>(R"({"id":2,"payload":null})");
    EXPECT_EQ(read.payload, "");
    const auto file = folder.path / "p.json";
    JSON::SerializeToFile(file, read, logger);
    EXPECT_EQ(ReadText(file), R"({"id":2,"payload":null})");
    EXPECT_EQ(JSON::DeserializeFromFile<Parameters>(file, {}).payload, "");
}

TEST_F(JsonTest, AFileThatCannotBeReadGivesTheDefaultSilently) {
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before it is read.
    std::ofstream(folder.path / "broken.json") << R"({"id":1,)";
    std::ofstream(folder.path / "wrong.json") << R"({"id":"one"})";
    std::ofstream(folder.path / "null.json") << "null";
    std::filesystem::create_directories(folder.path / "folder.json");
    for (const char* name : {"missing.json", "broken.json", "wrong.json", "folder.json"}) {
        SCOPED_TRACE(name);
        // The default carries id 9, which none of the files contain, so 9 can only come from the
        // fallback.
        EXPECT_EQ(JSON::DeserializeFromFile<Parameters>(folder.path / name, Parameters{9, ""}).id, 9);
    }
    // A file holding null is read successfully: the optional comes back empty although the default
    // passed in has a value.
    EXPECT_FALSE(JSON::DeserializeFromFile<std::optional<Parameters>>(folder.path / "null.json", Parameters{}));
    EXPECT_TRUE(log->Entries().empty());
    EXPECT_TRUE(logger.lines.empty());
}

TEST_F(JsonTest, MissingFoldersAreMade) {
    const auto file = folder.path / "a" / "b" / "c.json";
    JSON::SerializeToFile(file, Parameters{5, R"({"k":1})"}, logger);
    EXPECT_EQ(ReadText(file), R"({"id":5,"payload":{"k":1}})");
    EXPECT_TRUE(logger.lines.empty());
}

TEST_F(JsonTest, AFailedWriteLeavesThePreviousFile) {
    const auto file = folder.path / "p.json";
    JSON::SerializeToFile(file, Parameters{1, R"({"k":1})"}, logger);
    // The payload is an array, so this write fails and the file must still show id 1.
    JSON::SerializeToFile(file, Parameters{2, "[1]"}, logger);
    EXPECT_EQ(ReadText(file), R"({"id":1,"payload":{"k":1}})");
    ASSERT_EQ(logger.lines.size(), 1u);
    EXPECT_EQ(logger.lines[0], "[SVDLiveOps] Exception during serialization to file.");
    EXPECT_EQ(log->ExceptionCount(), 1u);

    // A folder in the way: the write fails, logged, without throwing.
    std::filesystem::create_directories(folder.path / "taken");
    EXPECT_NO_THROW(JSON::SerializeToFile(folder.path / "taken", Parameters{}, logger));
    // The count rises from 1 to 2, so the failed write onto a folder is recorded once.
    EXPECT_EQ(log->ExceptionCount(), 2u);
}

// A process stopped between writing the new text and renaming it over the file leaves the
// previous content to read.
TEST_F(JsonTest, AWriteAbandonedBeforeItsRenameLeavesTheOldContent) {
    const auto file = folder.path / "LiveOps" / "trigger_queue.json";
    JSON::SerializeToFile(file, Parameters{1, ""}, logger);
    {
        // The text is cut off in the middle of a key. Had it reached the real file, the read below
        // would fall back to the default with id 0 instead of giving 1.
        Engine::AtomicFileWriter writer(file, R"({"id":2,"pay)");
        ASSERT_TRUE(writer.Ok());
        writer.Abandon();
    }
    EXPECT_EQ(JSON::DeserializeFromFile<Parameters>(file, {}).id, 1);
}

// Covers text that ends too early and a field of the wrong type, which both throw, and an unknown
// key, which is ignored.
TEST_F(JsonTest, DeserializePassesParserErrorsOn) {
    EXPECT_THROW(JSON::Deserialize<Parameters>("{"), Engine::FormatError);
    EXPECT_THROW(JSON::Deserialize<Parameters>(R"({"id":"x"})"), Engine::FormatError);
    EXPECT_EQ(JSON::Deserialize<Parameters>(R"({"id":3,"other":[]})").id, 3);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
