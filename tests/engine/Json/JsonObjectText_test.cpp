/*
 * Compares JSON objects kept as text with nlohmann's reading of the same text, over JSON files
 * found in the source tree and the hand-written Crafted list. The parse test feeds these through
 * Documents, so the same content is read at the top of a document and under "payload" keys inside
 * one. The compactness test takes the texts as they are and checks IsCompactObjectText in both
 * directions: what it accepts must equal the dump, and dumps within its limits must be accepted.
 * The corpus tests read files at run time, so they need the source tree at the path the compiler
 * recorded in __FILE__.
 */
#include "engine/Json/JsonObjectText.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json/FastJsonText.h"
#include "engine/Json/Json.h"
#include "tests/engine/Json/JsonObjectTextCheck.h"

// Objects kept as their text against the reference: nlohmann's value of the same text,
// written by DumpJson.
namespace Engine {
namespace {

using JsonDetail::IsCompactObjectText;
using Testing::ObjectTextDifference;

std::vector<std::string> RepositoryJsonTexts() {
    // Four steps up from this source file: Json, engine, tests, then the root. Moving the file to
    // another depth needs a matching change here, or the folders below are looked for in the wrong
    // place.
    const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    std::vector<std::string> texts;
    for (const char* folder : {"fuzz", "tests", "resources", "tools"}) {
        // A missing folder is skipped first because constructing the iterator on a path that
        // doesn't exist throws.
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.file_size() > 4 * 1024 * 1024) continue;
            // Files under a fuzz directory are taken whatever their extension, and nothing
            // requires them to be valid JSON. The tests therefore have to cope with texts that
            // fail to parse.
            const bool seed = entry.path().string().find("/fuzz/") != std::string::npos;
            if (!seed && entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            texts.push_back(text.str());
        }
    }
    return texts;
}

// A value IsCompactObjectText checks: no object of 24 members or more, nested 64 levels at most.
bool Checked(const Json& value, std::size_t depth = 0) {
    // Tested before the depth, so a scalar inside the 64th container still passes. The outermost
    // container has depth 0, which makes one at depth 64 the 65th level.
    if (!value.is_structured()) return true;
    if (depth >= 64 || (value.is_object() && value.size() >= 24)) return false;
    for (const auto& child : value) if (!Checked(child, depth + 1)) return false;
    return true;
}

// Each text as a document, and as the payload of one.
std::vector<std::string> Documents(const std::vector<std::string>& texts) {
    std::vector<std::string> documents;
    for (const auto& text : texts) {
        documents.push_back(text);
        // The text is spliced in unescaped: {"a":1} becomes
        // {"id":1,"payload":{"a":1},"list":[{"payload":{"a":1}}]}. A malformed text goes in as it
        // is, so failures inside a payload are compared too.
        documents.push_back(R"({"id":1,"payload":)" + text + R"(,"list":[{"payload":)" + text + "}]}");
    }
    return documents;
}

// KeepsTheMergedObjectOfARepeatedKey takes the entry at index 1, so new entries belong after it.
const std::vector<std::string> Crafted = {
    R"({"payload":{"a":1,"b":[true,null,-2,2.5,"x\n\u0001é"],"c":{}}})",
    R"({"payload":{"a":1,"a":{"b":2},"c":3}})",               // a key twice inside: the merged object
    R"({"payload":{"a":1},"payload":{"b":2}})",               // the payload twice: the later one
    R"({"payload":{"a":1},"payload":null})",
    R"({"payload":[1,2],"x":{"payload":"text"},"y":{"payload":7}})", // no objects: as they are
    R"({"payload":{"payload":{"z":1}}})",                      // the outer one is the text
    R"({"payload":{"n":-0}})",                                 // "-0" leaves the document to nlohmann
    R"({"payload": { "spaced" : [ 1 , 2 ] ,"f":1E2,"g":0.10,"h":"\/\u0041"}})",
    [] {
        // Writes 31 members with 30 different keys, which is over the 24 that Checked allows. The
        // loop leaves a trailing comma for the second "k3", whose value "again" replaces 3.
        std::string many = R"({"payload":{)";
        for (int i = 0; i < 30; ++i) many += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        return many + R"("k3":"again"}})";
    }(),
    R"({"payload":)" + std::string(100, '[') + std::string(100, ']') + "}",
    R"({"payload":{"deep":)" + std::string(100, '[') + std::string(100, ']') + "}}",
};

TEST(TryParseJsonWithObjectTexts, GivesTheReferenceValueWithObjectsAsTheirText) {
    std::vector<std::string> texts = RepositoryJsonTexts();
    // Without this, a wrong root would go unnoticed and the test would pass on the crafted texts
    // alone.
    ASSERT_FALSE(texts.empty());
    texts.insert(texts.end(), Crafted.begin(), Crafted.end());
    for (const auto& text : Documents(texts)) {
        const JsonParseResult reference = TryParseJson(text);
        const JsonParseResult quick = TryParseJsonWithObjectTexts(text, "payload");
        // Fatal, because the code below dereferences both values once the reference is known to
        // have one.
        ASSERT_EQ(quick.Value.has_value(), reference.Value.has_value()) << text.substr(0, 200);
        if (!reference.Value) {
            // When both refuse a text, the error messages must match as well, so callers can't
            // tell which way it was read.
            EXPECT_EQ(quick.Error, reference.Error);
            continue;
        }
        // A text the quick parser declines is nlohmann's to read: its objects are built.
        const bool quickly = JsonDetail::ParseQuickly(text, MaxJsonDepth).has_value();
        EXPECT_EQ(ObjectTextDifference(*quick.Value, *reference.Value, quickly ? "payload" : ""), "") << text.substr(0, 200);
    }
}

TEST(TryParseJsonWithObjectTexts, KeepsTheMergedObjectOfARepeatedKey) {
    const JsonParseResult read = TryParseJsonWithObjectTexts(Crafted[1], "payload");
    ASSERT_TRUE(read.Value);
    // The second "a" replaces the value 1, and the kept text is that of the merged object, not the
    // source text with both members.
    EXPECT_EQ(ObjectTextOf((*read.Value)["payload"]), std::optional<std::string_view>(R"({"a":{"b":2},"c":3})"));
    // Neither a built object nor an ordinary binary value may be taken for an object's text.
    EXPECT_FALSE(ObjectTextOf(Json::parse(R"({"a":1})")));
    EXPECT_FALSE(ObjectTextOf(Json::binary({1, 2})));
}

// A text accepted as compact is exactly what DumpJson writes for its value; the compact texts
// of common values are accepted; CompactObjectText gives DumpJson's text in every case.
TEST(IsCompactObjectText, AcceptsOnlyWhatDumpJsonWritesBack) {
    std::vector<std::string> texts = RepositoryJsonTexts();
    texts.insert(texts.end(), Crafted.begin(), Crafted.end());
    const std::vector<std::string> written = {
        R"({})", R"({"a":[1,-2,3.25,{"b":null,"c":[true,false]}],"":{},"e":[]})", R"({"s":"\u0000\u001f\b\f\n\r\t\"\\é😀"})",
        R"({"f":[1.0,0.1,1e+22,-1.5e-07,5e-324,18446744073709551615,-9223372036854775808]})",
        R"({"i":[999999999999999999,-999999999999999999,1000000000000000000,-1000000000000000000,-1]})",
        R"({"long key of plain bytes":"0123456789\"abcdefgh\\ijklmnopq\u001f","x":"01234567"})",
    };
    for (const auto& text : written) {
        EXPECT_TRUE(IsCompactObjectText(text)) << text;
        // Checks the list itself: parsing and dumping a text must give it back unchanged,
        // otherwise it wouldn't belong among the compact ones.
        EXPECT_EQ(DumpJson(Json::parse(text)), text);
    }
    // Mixes valid objects that dump differently, such as 1.50 becoming 1.5, with malformed texts
    // and with values like [1] that are compact but no objects.
    const std::vector<std::string> rewritten = {
        R"({"a": 1})", R"({"a":1.50})", R"({"a":1e2})", R"({"a":1E+22})", R"({"a":"\/"})", R"({"a":"\u0041"})",
        R"({"a":"\u001F"})", R"({"a":"\u000a"})", R"({"a":-0})", R"({"a":1,"a":1})", R"({"a":18446744073709551616})",
        R"({"a":-9223372036854775809})", R"({"a":01})", R"([1])", R"("x")", R"({"a":1} )", R"({"a":1})" "\n", "{\"a\":\"\xC3\"}",
        "{\"a\":\"\t\"}", "{\"a\":\"0123456789\x01\"}", R"({"a":"0123456789\u0041"})", R"({"a":-00})", R"({"a":00})",
        R"({"a":"0123456789)", R"({"a":tru})", R"({"a":1,})", R"({"a":1e400})", "\xEF\xBB\xBF{}",
    };
    for (const auto& text : rewritten) EXPECT_FALSE(IsCompactObjectText(text)) << text;
    // Both lists also run through the general checks below, together with the repository's texts.
    texts.insert(texts.end(), written.begin(), written.end());
    texts.insert(texts.end(), rewritten.begin(), rewritten.end());
    for (const auto& text : texts) {
        const JsonParseResult reference = TryParseJson(text);
        const bool object = reference.Value && reference.Value->is_object();
        if (IsCompactObjectText(text)) {
            ASSERT_TRUE(object) << text.substr(0, 200);
            EXPECT_EQ(DumpJson(*reference.Value), text);
        }
        // The other direction: the dump of an object within the limits has to be accepted, so a
        // check that simply refused everything would fail here.
        if (object) {
            const std::string dumped = DumpJson(*reference.Value);
            if (Checked(*reference.Value)) {
                EXPECT_TRUE(IsCompactObjectText(dumped)) << dumped.substr(0, 200);
            }
        }
        const std::optional<Json> compact = CompactObjectText(text);
        // An empty result is allowed for any text here; a result that is given must come from an
        // object.
        if (compact) {
            ASSERT_TRUE(object) << text.substr(0, 200);
            // The string_view points into the temporary string from DumpJson, which lives until
            // this comparison ends. Storing the optional in a variable first would leave it
            // dangling.
            EXPECT_EQ(ObjectTextOf(*compact), std::optional<std::string_view>(DumpJson(*reference.Value))) << text.substr(0, 200);
        }
    }
}

} // namespace
} // namespace Engine
