/*
 * Runs one input through both the quick reader or writer and nlohmann, then compares the two
 * results. The quick side may decline, so a refusal counts as agreement unless a test asks for a
 * result. SameKinds compares values, NlohmannText gives the reference text, and
 * ExpectReadAsNohmann ties them together for a whole text, including the public TryParseJson and
 * DumpJson. The tests go from hand-picked values and limits to the JSON files found in the source
 * tree.
 */
#include "engine/Json/FastJsonText.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json/Json.h"

// The quick parser and writer against nlohmann's: the same values of the same kinds, the
// same text, or a refusal that leaves the work to nlohmann.
namespace Engine {
namespace {

using JsonDetail::DumpCompactQuickly;
using JsonDetail::ParseQuickly;

// Equal values of equal kinds: nlohmann's == takes unsigned 1 and signed 1 as equal.
::testing::AssertionResult SameKinds(const Json& a, const Json& b, const std::string& at = "$") {
    // Must come first: the branches below look only at a's kind and then use b as if it had the
    // same.
    if (a.type() != b.type()) return ::testing::AssertionFailure() << at << ": " << a.type_name() << " against " << b.type_name();
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": " << a.size() << " members against " << b.size();
        // Both objects are walked in step, so members in another order are a difference too. The
        // size check above keeps y from running past its end.
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
            if (x.key() != y.key()) return ::testing::AssertionFailure() << at << ": key " << x.key() << " against " << y.key();
            if (auto same = SameKinds(*x, *y, at + "." + x.key()); !same) return same;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": " << a.size() << " entries against " << b.size();
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto same = SameKinds(a[i], b[i], at + "[" + std::to_string(i) + "]"); !same) return same;
        return ::testing::AssertionSuccess();
    }
    // -0.0 == 0.0 holds for doubles, so the comparison below would miss a lost minus sign.
    if (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>()))
        return ::testing::AssertionFailure() << at << ": signs differ";
    if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " against " << b.dump();
    return ::testing::AssertionSuccess();
}

// No indent, non-ASCII text left as it is, and invalid UTF-8 replaced instead of throwing, so a
// reference text exists even for broken strings.
std::string NlohmannText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A text either read as nlohmann reads it, or declined; TryParseJson gives nlohmann's value.
void ExpectReadAsNlohmann(const std::string& text, const std::string& name) {
    std::optional<Json> reference;
    try {
        reference = Json::parse(text);
    } catch (const Json::exception&) { // also a number beyond double's range
    }
    const std::optional<Json> quick = ParseQuickly(text, MaxJsonDepth);
    // The check goes one way: a quick value needs a nlohmann value, but no quick value is accepted
    // here, as declining is allowed.
    if (quick) {
        ASSERT_TRUE(reference) << name << ": read quickly, refused by nlohmann";
        EXPECT_TRUE(SameKinds(*quick, *reference)) << name;
    }
    const JsonParseResult result = TryParseJson(text);
    // Compared only when both sides gave a value. A text nested beyond MaxJsonDepth, for example,
    // can have a reference and no result.
    if (reference && result.Value) {
        EXPECT_TRUE(SameKinds(*result.Value, *reference)) << name;
        EXPECT_EQ(DumpJson(*result.Value), NlohmannText(*reference)) << name;
    }
}

TEST(ParseQuickly, ReadsValuesWithNlohmannsKinds) {
    // The integers sit on the edges of their kinds: 18446744073709551615 is the largest 64-bit
    // unsigned value, -9223372036854775808 the smallest signed one, and 9223372036854775808 fits
    // unsigned only. 1e-400 is too small for a double and reads as zero, which is no refusal.
    const std::vector<std::string> texts = {
        R"({"a":1,"b":-2,"c":2.5,"d":"x","e":true,"f":null,"g":[],"h":{}})",
        "18446744073709551615", "-9223372036854775808", "9223372036854775808", "0", "1E2", "-0.0", "0.1e-310", "1e-400",
        "  [1, 2 ,\n3]\t", R"("\u0000\b\f\n\r\t\"\\\/")", R"("\ud83d\ude00 é 中")", "\"\xC3\xA9\"",
        // A later duplicate takes the first one's place, also past the hashed size.
        R"({"a":1,"b":2,"a":3})",
        [] {
            // Forty keys k0 to k39, then k7 and k39 again: the result still has 40 members, with
            // "again" in eighth place and the empty array last. The loop's final comma is needed
            // by the two members that follow.
            std::string many = "{";
            for (int i = 0; i < 40; ++i) many += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
            return many + "\"k7\":\"again\",\"k39\":[]}";
        }(),
        R"({"config_ref":"ref-0","n":[-1,-10,-0.5]})",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        const std::optional<Json> quick = ParseQuickly(text, MaxJsonDepth);
        ASSERT_TRUE(quick);
        EXPECT_TRUE(SameKinds(*quick, Json::parse(text)));
    }
}

// What nlohmann reads otherwise than simdjson, or refuses with its own message.
TEST(ParseQuickly, DeclinesWhatNlohmannMustDecide) {
    const std::vector<std::string> texts = {
        "-0", "[-0]", R"({"a": -0})", "-0 ",        // nlohmann: a signed integer
        "18446744073709551616", "-9223372036854775809", // nlohmann: a float
        "1e400",                                        // nlohmann: an infinity
        "\xEF\xBB\xBF{}",                               // nlohmann skips the byte-order mark
        "", "[1,]", "{\"a\" 1}", "tru", "\"\xED\xA0\x80\"", "\"\xC3\"", R"("\ud800")", "[1] x", "\"a\tb\"",
    };
    for (const auto& text : texts) {
        EXPECT_FALSE(ParseQuickly(text, MaxJsonDepth)) << text;
        ExpectReadAsNlohmann(text, text);
    }
    const JsonParseResult negativeZero = TryParseJson("[-0]");
    ASSERT_TRUE(negativeZero.Value);
    // is_number_integer is also true for unsigned numbers, so the second condition is what proves
    // the kind is signed.
    EXPECT_TRUE((*negativeZero.Value)[0].is_number_integer() && !(*negativeZero.Value)[0].is_number_unsigned());
}

TEST(ParseQuickly, ReadsNoDeeperThanTheLimit) {
    // Depth counts containers: at depth 2 the texts are [[]] and {"k":{"k":1}}, the innermost 1
    // adding no level.
    for (std::size_t depth : {std::size_t{511}, std::size_t{512}, std::size_t{513}, std::size_t{100'000}}) {
        const std::string arrays = std::string(depth, '[') + std::string(depth, ']');
        std::string objects;
        for (std::size_t i = 0; i < depth; ++i) objects += "{\"k\":";
        objects.append("1").append(depth, '}');
        for (const std::string& text : {arrays, objects}) {
            // Within the limit the quick parser is free to decline, so only TryParseJson is held
            // to reading the text.
            if (depth > MaxJsonDepth) {
                EXPECT_FALSE(ParseQuickly(text, MaxJsonDepth)) << depth;
            }
            EXPECT_EQ(TryParseJson(text).Value.has_value(), depth <= MaxJsonDepth) << depth;
        }
    }
}

TEST(DumpCompactQuickly, WritesNlohmannsCompactText) {
    // NaN and the infinities have no JSON form, and nlohmann writes null for them. 5e-324 is the
    // smallest positive double, and the integers cover both ends of the 64-bit ranges.
    const Json values[] = {
        Json::parse(R"({"a":[1,-2,3.25,{"b":null,"c":[true,false]}],"":{},"e":[]})"),
        Json("\x01\x1f\x7f \"\\/\b\f\n\r\t é 😀"),
        Json::array({"0123456789abcdef", "0123456789abcdef\"01234567\x01tail\\", "0123456\n"}), // escapes past 8 plain bytes
        Json::array({0.1, 1e100, -0.0, 0.0, 1e-7, 123456789.0, 5e-324, std::numeric_limits<double>::max(), 4.99, 2.49}),
        Json::array({std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}),
        Json::array({std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max(), -1, 0}),
        Json(Json::object({{"k\x02", "v"}})), Json(nullptr), Json(true), Json(""),
    };
    for (const Json& value : values) {
        std::string text;
        ASSERT_TRUE(DumpCompactQuickly(value, text)) << NlohmannText(value);
        EXPECT_EQ(text, NlohmannText(value));
        EXPECT_EQ(DumpJson(value), NlohmannText(value));
    }
}

// Invalid UTF-8 is nlohmann's to replace; binary values are its own to write.
TEST(DumpCompactQuickly, DeclinesInvalidTextAndBinaryValues) {
    // The bad text also appears as a key and after a good entry, so a refusal must still come once
    // part of the value has been accepted.
    const Json values[] = {Json("a\xC3"), Json::object({{"\xFF", 1}}), Json::array({"ok", "\xED\xA0\x80"}),
                           Json::binary({1, 2, 3})};
    for (const Json& value : values) {
        std::string text;
        EXPECT_FALSE(DumpCompactQuickly(value, text));
        EXPECT_EQ(DumpJson(value), NlohmannText(value));
    }
}

// Every fuzz seed and every JSON fixture of the repository reads and writes as with nlohmann.
TEST(ParseQuickly, ReadsTheRepositorysJsonAsNlohmann) {
    // Four steps up from this source file: Json, engine, tests, then the root. Moving the file to
    // another depth means changing the number of steps.
    const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    std::size_t read = 0;
    for (const char* folder : {"fuzz", "tests", "resources", "tools"}) {
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.file_size() > 4 * 1024 * 1024) continue;
            // Seeds are taken whatever their extension, and may be malformed: a text that both
            // parsers refuse passes.
            const bool seed = entry.path().string().find("/fuzz/") != std::string::npos;
            if (!seed && entry.path().extension() != ".json") continue;
            // Binary mode hands the parsers the file's exact bytes, without line-ending
            // translation.
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            ExpectReadAsNlohmann(text.str(), entry.path().string());
            ++read;
        }
    }
    EXPECT_GT(read, 0u); // the folders were found
}

} // namespace
} // namespace Engine
