/*
 * Runs the same templated to_json functions against two targets, JsonTextWriter and Engine::Json,
 * and compares the resulting strings. As both sides share one field list, a difference points to
 * how a value is written, not to which fields are. Outer mixes scalars, an enum, optional and
 * repeated records, a map and a raw Json. A second test covers strings for which the text writer
 * throws Declined instead of writing.
 */
#include "engine/Json/JsonTextWriter.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json/Json.h"

// A record written straight to text gives DumpJson's text of the record's Engine::Json.
namespace Engine {
namespace {

enum class Kind { None = 0, Big = 1, Small = 2 };
HEX_JSON_ENUM(Kind, (None, "none"), (Big, "big"), (Small, "small"));

struct Inner {
    std::string name;
    std::vector<std::uint32_t> counts;
};
template <JsonWriteTarget J>
void to_json(J& j, const Inner& value) {
    j = J::object();
    j["name"] = value.name;
    j["counts"] = value.counts;
}

struct Outer {
    bool flag = false;
    std::int32_t small = 0;
    std::int64_t large = 0;
    std::uint64_t huge = 0;
    float ratio = 0;
    double exact = 0;
    std::string text;
    Kind kind = Kind::None;
    std::optional<Inner> inner;
    std::vector<Inner> inners;
    std::map<std::string, int> other; // no text writer of its own: through an Engine::Json
    Json raw;
};
template <JsonWriteTarget J>
void to_json(J& j, const Outer& value) {
    j = J::object();
    // The order of these assignments shows in the output: the first test expects flag, small,
    // large and huge in this order.
    j["flag"] = value.flag;
    j["small"] = value.small;
    j["large"] = value.large;
    j["huge"] = value.huge;
    j["ratio"] = value.ratio;
    j["exact"] = value.exact;
    j["text"] = value.text;
    j["kind"] = value.kind;
    j["inner"] = value.inner;
    j["inners"] = value.inners;
    j["other"] = value.other;
    j["raw"] = value.raw;
}

std::string Written(const Outer& value) {
    std::string text;
    JsonTextWriter::Write(text, value);
    return text;
}

TEST(JsonTextWriter, WritesDumpJsonsTextOfTheRecord) {
    // The first record keeps its defaults, including an empty optional and a null raw value; the
    // others change fields from there.
    std::vector<Outer> records(4);
    records[1] = {true, -7, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max(), 0.1f, 1e22,
                  "q\"\\/\n\x01\x7f é 😀", Kind::Small, Inner{"in", {1, 2, 4294967295u}}, {Inner{}, Inner{"b", {}}}, {{"a", 1}},
                  Json::parse(R"({"x":[1,2.5,null]})")};
    records[2].kind = static_cast<Kind>(9); // no wire name: its number
    // JSON has no literal for infinity or NaN, so these two fields check that both ways agree on
    // what to write instead.
    records[2].ratio = std::numeric_limits<float>::infinity();
    records[2].exact = std::numeric_limits<double>::quiet_NaN();
    records[3].inner = Inner{};
    records[3].small = std::numeric_limits<std::int32_t>::max();
    for (const Outer& record : records) EXPECT_EQ(Written(record), DumpJson(Json(record)));
    // The loop would also pass if both ways made the same mistake; this fixes the actual start of
    // the text.
    EXPECT_EQ(Written(records[0]).substr(0, 40), R"({"flag":false,"small":0,"large":0,"huge")");
}

// DumpJson replaces invalid UTF-8 through nlohmann's writer; the text writer leaves that to it.
TEST(JsonTextWriter, DeclinesTextThatIsNotUtf8) {
    Outer record;
    // C3 opens a two-byte character whose second byte is missing.
    record.text = "a\xC3";
    EXPECT_THROW(Written(record), JsonTextWriter::Declined);
    // The bad text is cleared before the next case, so the throw must come from the nested record.
    record.text.clear();
    record.inners = {Inner{"\xFF", {}}};
    EXPECT_THROW(Written(record), JsonTextWriter::Declined);
    record.inners.clear();
    // These bytes would encode the surrogate U+D800, which UTF-8 forbids; here they sit inside a
    // Json value instead of a string field.
    record.raw = "\xED\xA0\x80";
    EXPECT_THROW(Written(record), JsonTextWriter::Declined);
}

} // namespace
} // namespace Engine
