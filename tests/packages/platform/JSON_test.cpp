/*
 * Pins down what the JSON helpers return, write and log. A read that fails yields the caller's
 * default, and the tests check that value together with the captured log, where a failure shows as
 * one message followed by "<exception>". The encryption key, application identifier and unit-test
 * bundle id are static state shared by the whole process, so the fixture sets them before each
 * test and clears the last two afterwards. Each test works in its own temporary folder, which lets
 * it compare directory contents exactly.
 */
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Crypto/Crypto.h"
#include "engine/Json/JsonFields.h"
#include "engine/Storage/Resources.h"
#include "packages/platform/Json/JSON.h"
#include "tests/packages/platform/PlatformTest.h"

namespace SolVendar::Testing {
namespace {

namespace fs = std::filesystem;

// The JSON name of the second member differs from its C++ name, so the expected text shows that
// the declared name is the one written.
struct Record {
    int count = 0;
    std::optional<std::string> name;
};
HEX_JSON_FIELDS(Record, (count, "count"), (name, "display_name"));

struct JsonTest : LoggerTest {
    TempFolder folder;
    // Built from the folder's path, so it must stay declared after the folder. Its parent "a" does
    // not exist until a write creates it.
    fs::path file = folder.path / "a" / "b.json";

    JsonTest() {
        JSON::SetLocalFileEncryptionKey("");
        JSON::SetApplicationIdentifier("com.example.game");
        JSON::SetUnitTestBundleId(std::nullopt);
    }
    ~JsonTest() override {
        JSON::SetApplicationIdentifier("");
        JSON::SetUnitTestBundleId(std::nullopt);
    }

    // Directory iteration has no fixed order, so callers compare a single name or just the number
    // of names.
    std::vector<std::string> FilesIn(const fs::path& dir) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(JsonTest, WritesCompactDeclaredNamesAndNullsAndIgnoresUndeclaredMembers) {
    EXPECT_EQ(JSON::Serialize(Record{3, std::nullopt}), R"({"count":3,"display_name":null})");
    EXPECT_EQ(JSON::Serialize(std::vector<int>{1, 2}, true), "[\n  1,\n  2\n]");
    const Record read = JSON::Deserialize<Record>(R"({"extra":[1],"display_name":"x","count":2})");
    EXPECT_EQ(read.count, 2);
    EXPECT_EQ(read.name, "x");
    // Broken syntax must raise FormatError, while the next check uses valid JSON of the wrong type
    // and leaves the exception type open.
    EXPECT_THROW(JSON::Deserialize<int>("{"), Engine::FormatError);
    EXPECT_ANY_THROW(JSON::Deserialize<int>("\"text\""));
}

// Empty text counts as no value and returns 4 without a log line. Text that is present but broken
// returns the same 4 and logs both the text and the exception.
TEST_F(JsonTest, ExplicitDefaultIsSilentForEmptyTextAndLogsBadText) {
    EXPECT_EQ(JSON::DeserializeWithExplicitDefaultValue<int>("", 4), 4);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(JSON::DeserializeWithExplicitDefaultValue<int>("7", 4), 7);
    EXPECT_EQ(JSON::DeserializeWithExplicitDefaultValue<int>("{x", 4), 4);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[SVDSDK] Failed to deserialize json string {x", "<exception>"}));
}

TEST_F(JsonTest, FileReadsGiveTheDefaultForMissingMalformedAndWrongShapedFiles) {
    struct Case {
        const char* name;
        std::optional<std::string> content; // none: no file
        int expected;
        bool logged;
    };
    const std::string line = "[SVDSDK] Failed to deserialize json file \"" + file.string() + "\"";
    // The literals are split so that a hex escape cannot swallow the digits after it, and the
    // explicit length 6 keeps the embedded zero bytes. FF FE 31 00 34 00 reads as "14", and FE FF
    // 00 31 00 35 as "15". An empty file is logged as a failure, unlike empty text passed as a
    // string.
    for (const Case& c : std::vector<Case>{{"missing", std::nullopt, -1, false},
                                           {"malformed", "{\"a\":", -1, true},
                                           {"wrong shape", "{\"a\":1}", -1, true},
                                           {"empty", "", -1, true},
                                           {"plain", "12", 12, false},
                                           {"utf-8 mark", "\xEF\xBB\xBF" "13", 13, false},
                                           {"utf-16 mark", std::string("\xFF\xFE" "1\0" "4\0", 6), 14, false},
                                           {"utf-16 big-endian", std::string("\xFE\xFF\0" "1\0" "5", 6), 15, false}}) {
        log->Clear();
        // Each row starts without a file, so "missing" really has none and no row reads the
        // content of the one before. Removing a file that does not exist is not an error.
        fs::remove(file);
        if (c.content) WriteAll(file, *c.content);
        EXPECT_EQ(JSON::DeserializeFromFile<int>(file, -1), c.expected) << c.name;
        EXPECT_EQ(Lines(), (c.logged ? std::vector<std::string>{line, "<exception>"} : std::vector<std::string>{}))
            << c.name;
    }
}

// The last argument marks the resource as optional. It silences only the line about a missing
// resource; "Config/Bad" exists but does not parse, so it is logged even with the flag set.
TEST_F(JsonTest, ResourcesReadThroughTheCatalogueAndLogByOptional) {
    Engine::ScopedResourceCatalogue catalogue({{"Config/Good", "[1,2]"}, {"Config/Bad", "[1,"}});
    using Ints = std::vector<int>;
    EXPECT_EQ(JSON::DeserializeFromResources<Ints>("Config/Good", {}), (Ints{1, 2}));
    EXPECT_EQ(JSON::DeserializeFromResources<Ints>("Config/None", {9}, true), (Ints{9}));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(JSON::DeserializeFromResources<Ints>("Config/None", {9}), (Ints{9}));
    // A missing resource gives a single line without an exception entry, because nothing was
    // thrown.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"[SVDSDK] Failed to deserialize json resource \"Config/None\". Resource does not exist"}));
    log->Clear();
    EXPECT_EQ(JSON::DeserializeFromResources<Ints>("Config/Bad", {9}, true), (Ints{9}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[SVDSDK] Failed to deserialize json resource \"Config/Bad\"", "<exception>"}));
}

TEST_F(JsonTest, SerializeToFileMakesFoldersAndLeavesNoTemporaryCopy) {
    JSON::SerializeToFile(file, std::map<std::string, int>{{"k", 1}});
    // The second write covers replacing an existing file, the first one creating the folder.
    // Finding only b.json afterwards shows that neither left a helper file behind.
    JSON::SerializeToFile(file, std::map<std::string, int>{{"k", 2}});
    EXPECT_EQ(ReadAll(file), R"({"k":2})");
    EXPECT_EQ(FilesIn(file.parent_path()), (std::vector<std::string>{"b.json"}));
}

TEST_F(JsonTest, AFailedWriteReachesTheCallerAndLeavesTheOldTarget) {
    // A name so long that the temporary name beside it cannot be created.
    const fs::path target = folder.path / (std::string(250, 'n') + ".json");
    // The name has 250 + 5 = 255 bytes, the usual limit for one file name on Linux, so the target
    // itself fits while a longer name beside it does not.
    WriteAll(target, "1");
    EXPECT_THROW(JSON::SerializeToFile(target, 2), Engine::IoError);
    EXPECT_EQ(ReadAll(target), "1");
    EXPECT_EQ(FilesIn(folder.path).size(), 1u);
    // A folder that cannot be made (a file stands in its place).
    WriteAll(folder.path / "plain", "x");
    EXPECT_ANY_THROW(JSON::SerializeToFile(folder.path / "plain" / "c.json", 1));
}

TEST_F(JsonTest, FileMoveWithOverwriteReplacesTheTarget) {
    WriteAll(folder.path / "src", "new");
    WriteAll(folder.path / "dst", "old");
    JSON::FileMoveWithOverwrite(folder.path / "src", folder.path / "dst");
    EXPECT_EQ(ReadAll(folder.path / "dst"), "new");
    EXPECT_FALSE(fs::exists(folder.path / "src"));
    // The first move has already taken the source away, so repeating it must throw.
    EXPECT_ANY_THROW(JSON::FileMoveWithOverwrite(folder.path / "src", folder.path / "dst"));
}

TEST_F(JsonTest, KeyIsTenShaRoundsOfSecretAndIdentifier) {
    JSON::SetLocalFileEncryptionKey("secret");
    EXPECT_EQ(Engine::Crypto::ToHex(JSON::GetAESKey()), "f434bf3d5e0f9ba2e2c66105f15a5af70f3b245e2853d21ae335dc26438d673b");
    JSON::SetLocalFileEncryptionKey("");
    EXPECT_EQ(Engine::Crypto::ToHex(JSON::GetAESKey()), "0d1b7ca5dca3b77240417f7f0e868e0c9c511bb07e2be2108c3ec47673c22a30");
    JSON::SetApplicationIdentifier("other");
    JSON::SetUnitTestBundleId("com.example.game");
    // The digest equals the one for the identifier "com.example.game" although the identifier is
    // now "other", so a unit-test bundle id takes precedence when it is set.
    EXPECT_EQ(Engine::Crypto::ToHex(JSON::GetAESKey()), "0d1b7ca5dca3b77240417f7f0e868e0c9c511bb07e2be2108c3ec47673c22a30");
}

TEST_F(JsonTest, EncryptedFilesRoundTripAndRefuseAnythingElse) {
    const std::string text = R"({"name":"é","n":[1,2]})";
    JSON::WriteEncryptedText(file, text);
    const std::string bytes = ReadAll(file);
    // The size is counted in bytes, so the accented letter adds two in UTF-8. The text has 23
    // bytes and the file 1 + 12 + 23 + 16 = 52. The first of them is the format byte, which must
    // be 2.
    ASSERT_EQ(bytes.size(), 1 + 12 + text.size() + 16);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(JSON::ReadEncryptedFile(file), text);
    EXPECT_EQ(JSON::DeserializeFromEncryptedFile<Engine::Json>(file, {}), Engine::Json::parse(text));

    struct Case {
        const char* name;
        std::string content;
    };
    std::string flipped = bytes;
    // Changes one bit in the middle of the 52 bytes. The read must then refuse the whole file
    // instead of returning slightly altered text.
    flipped[20] = static_cast<char>(flipped[20] ^ 1);
    std::string formatOne = bytes;
    formatOne[0] = 1;
    for (const Case& c : std::vector<Case>{{"flipped byte", flipped},
                                           {"format byte 1", formatOne},
                                           {"format byte 0", std::string(1, '\0') + bytes.substr(1)},
                                           {"empty", ""},
                                           {"short", bytes.substr(0, 10)}}) {
        WriteAll(file, c.content);
        EXPECT_EQ(JSON::ReadEncryptedFile(file), std::nullopt) << c.name;
        // Cleared after the direct read, so that only lines from the deserialising call are
        // compared.
        log->Clear();
        EXPECT_EQ(JSON::DeserializeFromEncryptedFile<int>(file, 5), 5) << c.name;
        EXPECT_EQ(Lines(), (std::vector<std::string>{"[SVDSDK] Failed to deserialize encrypted json file \"" +
                                                         file.string() + "\"",
                                                     "<exception>"}))
            << c.name;
    }
    // The intact bytes are put back, so only the changed identifier, and with it the key, can make
    // this read fail.
    WriteAll(file, bytes);
    JSON::SetApplicationIdentifier("com.example.other");
    EXPECT_EQ(JSON::ReadEncryptedFile(file), std::nullopt);
    fs::remove(file);
    EXPECT_EQ(JSON::ReadEncryptedFile(file), std::nullopt);
    log->Clear();
    EXPECT_EQ(JSON::DeserializeFromEncryptedFile<int>(file, 5), 5);
    // A missing file gives the default silently, whereas a file that exists but is refused gets
    // logged.
    EXPECT_TRUE(Lines().empty());
}

// A fractional number beyond the integer a record reads it into is a bad text (the default),
// never an out-of-range conversion; one in range is truncated as before.
TEST_F(JsonTest, IntegerTargetsRefuseNumbersBeyondTheirRange) {
    using Counts = std::map<std::string, int>;
    EXPECT_EQ(JSON::DeserializeWithExplicitDefaultValue<Counts>(R"({"a":4444444444444444444444444444444406.53})", Counts{{"d", 1}}),
              (Counts{{"d", 1}}));
    // The value -3e10 lies below the smallest int, -2147483648. One bad element discards the whole
    // vector, so the result is the default {9} and not a partial {1}.
    EXPECT_EQ(JSON::DeserializeWithExplicitDefaultValue<std::vector<int>>("[1, -3e10]", {9}), (std::vector<int>{9}));
    EXPECT_EQ(JSON::DeserializeWithExplicitDefaultValue<Counts>(R"({"a":2.75})", {}), (Counts{{"a", 2}}));
    using Amounts = std::map<std::string, double>;
    // A number of the same size as the refused one is fine here, because the limit comes from the
    // target type and not from the text.
    EXPECT_EQ(JSON::DeserializeWithExplicitDefaultValue<Amounts>(R"({"a":4e33})", {}), (Amounts{{"a", 4e33}}));
}

} // namespace
} // namespace SolVendar::Testing
