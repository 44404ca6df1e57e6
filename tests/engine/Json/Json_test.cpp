/*
 * Checks the helpers around Json values: short excerpts, parsing with positions in its errors,
 * freeing, conversion to float, and finding a line and column. Very deep input recurs throughout,
 * as a value from DeepArray for the excerpt and release tests and as plain text for the parser.
 * Most tests run through a table of inputs and expected results, with single checks after it for
 * limits.
 */
#include "engine/Json/Json.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Json/ReleaseJson.h"

namespace Engine {
namespace {

// count levels of "[" ... "]" around 0, built without recursion.
Json DeepArray(int count) {
    Json value = 0;
    for (int i = 0; i < count; ++i) {
        Json outer = Json::array();
        // Moved, not copied: a copy would duplicate the whole nest in each round, and nlohmann
        // copies nested values recursively.
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

// The excerpt's limit counts bytes. In the last check, with a limit of 4, the quote and the first
// é take 3 bytes; a second é would end at 5, so the cut comes before it.
TEST(JsonExcerpt, ShortValuesPrintWholeAndLongOrDeepOnesAreCut) {
    struct Case {
        Json value;
        std::string expected;
    };
    // Four levels of containers are printed, and what lies deeper becomes "...". The string of 200
    // letters is cut after 80 bytes, its opening quote and 79 letters, and so loses its closing
    // quote.
    const Case cases[] = {
        {Json::parse(R"({"a": [1, 2], "b": "x"})"), R"({"a":[1,2],"b":"x"})"},
        {Json::parse("[]"), "[]"},
        {Json::parse("{}"), "{}"},
        {Json::parse("3.5"), "3.5"},
        {Json::parse("null"), "null"},
        {Json::parse("[[[[[1]]]], {}]"), "[[[[...]]],{}]"},
        {Json::parse(R"({"k": {"k": {"k": {"k": 1}}}})"), R"({"k":{"k":{"k":{...}}}})"},
        {Json(std::string(200, 'a')), std::string("\"").append(79, 'a').append("...")},
        {DeepArray(100'000), "[[[[...]]]]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonExcerpt(c.value), c.expected);

    // A long flat array stops being printed once the excerpt is full.
    Json many = Json::array();
    for (int i = 0; i < 100'000; ++i)
        many.push_back(i);
    const std::string excerpt = JsonExcerpt(many);
    // 80 bytes of the array plus the three dots.
    EXPECT_EQ(excerpt.size(), 83u);
    EXPECT_EQ(excerpt.substr(0, 6), "[0,1,2");
    // A cut never splits a character.
    EXPECT_EQ(JsonExcerpt(Json("\xC3\xA9\xC3\xA9\xC3\xA9"), 4), "\"\xC3\xA9...");
}

TEST(TryParseJson, ErrorsNameLineAndColumn) {
    struct Case {
        const char* text;
        const char* errorStart;
    };
    // The column names the character where reading failed: in the second line of the first text,
    // "tru" fills columns 8 to 10 and the comma at 11 breaks the literal.
    const Case cases[] = {
        {"{\n  \"a\": tru,\n}", "line 2, column 11: syntax error while parsing value - invalid literal"},
        {"[1,\n2,\n", "line 3, column 1: syntax error while parsing value - unexpected end of input"},
        {"{\"a\":1}\n\n x", "line 3, column 2: syntax error while parsing value - invalid literal"},
        {"", "line 1, column 1: "},
        {"[\"\xC3\xA9\xC3\xA9\" x]", "line 1, column 7: "}, // columns count characters, not bytes
    };
    for (const auto& c : cases) {
        const JsonParseResult result = TryParseJson(c.text);
        EXPECT_FALSE(result.Value) << c.text;
        // Compares only the beginning, which leaves the rest of nlohmann's message open.
        EXPECT_EQ(result.Error.substr(0, std::string(c.errorStart).size()), c.errorStart) << result.Error;
    }
    EXPECT_EQ(TryParseJson(R"({"a": [1]})").Value, Json::parse(R"({"a": [1]})"));
}

// Deep nesting is refused before a value is built; brackets inside strings don't count.
TEST(TryParseJson, NestingDeeperThanTheLimitIsRefused) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const JsonParseResult refused = TryParseJson(deep);
    EXPECT_FALSE(refused.Value);
    // The column is that of the first bracket too many, the 513th.
    EXPECT_EQ(refused.Error, "line 1, column 513: arrays and objects nest deeper than 512 levels");

    std::string objects;
    for (int i = 0; i < 600; ++i)
        objects += "{\"k\":";
    objects.append("1").append(600, '}');
    EXPECT_FALSE(TryParseJson(objects).Value);

    // The limit is inclusive: 512 levels pass by default, and the same text fails when 511 are
    // allowed.
    const std::string atLimit = std::string(512, '[') + std::string(512, ']');
    EXPECT_TRUE(TryParseJson(atLimit).Value);
    EXPECT_FALSE(TryParseJson(atLimit, 511).Value);
    // The escaped quote doesn't end the string, so the brace after it is still text and opens no
    // level.
    const std::string quoted = std::string("[\"").append(1000, '[').append("\\\"{\"]");
    EXPECT_TRUE(TryParseJson(quoted).Value);

    // The capture has to exist before ParseJson runs, as the failure is checked through the log,
    // where the name passed in precedes the position.
    ScopedLogCapture log;
    EXPECT_FALSE(ParseJson(deep, "levels.json"));
    EXPECT_TRUE(log->Contains("levels.json is not valid JSON: line 1, column 513"));
}

// Any depth, without recursion; shared and empty containers included.
TEST(ReleaseJson, FreesEveryValueToNull) {
    Json deep = DeepArray(100'000);
    ReleaseJson(deep);
    EXPECT_TRUE(deep.is_null());

    Json mixed = Json::parse(R"({"a":[1,{"b":[[],{}]},"c"],"d":{"e":{"f":[2]}},"g":3})");
    ReleaseJson(mixed);
    EXPECT_TRUE(mixed.is_null());
    Json scalar = "text";
    ReleaseJson(scalar);
    EXPECT_TRUE(scalar.is_null());
}

TEST(JsonToFloat, NumbersBeyondFloatRangeAreNoFloat) {
    struct Case {
        const char* text;
        std::optional<float> expected;
    };
    // 1e39 lies beyond the largest float, about 3.4e38, and gives no value instead of infinity.
    // The largest 64-bit integer is within range and merely gets rounded. Strings and booleans
    // aren't converted, even "1".
    const Case cases[] = {
        {"1.5", 1.5f},           {"-3", -3.0f},
        {"3.4e38", 3.4e38f},     {"18446744073709551615", 18446744073709551615.0f},
        {"1e39", std::nullopt},  {"-1e39", std::nullopt},
        {"\"1\"", std::nullopt}, {"true", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonToFloat(Json::parse(c.text)), c.expected) << c.text;
}

TEST(PositionInText, CountsLinesAndCharacters) {
    EXPECT_EQ(PositionInText("ab\ncd", 0).Line, 1u);
    EXPECT_EQ(PositionInText("ab\ncd", 4).Line, 2u);
    EXPECT_EQ(PositionInText("ab\ncd", 4).Column, 2u);
    EXPECT_EQ(PositionInText("ab\ncd", 99).Column, 3u); // past the end: after the last character
    EXPECT_EQ(PositionInText("\xC3\xA9x", 2).Column, 2u);
}

} // namespace
} // namespace Engine
