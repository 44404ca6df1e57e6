/*
 * Reads texts through JsonView, inside the callback of ReadJsonInPlace, and compares the answers
 * with those of the tree that Tree builds. The two Seen overloads turn a view and a tree value
 * into the same kind of string, so one comparison covers kinds, size and dump. The tests go from
 * single values to lookups by key, typed reads with their errors, parsing during a read, and texts
 * that aren't read in place. Views are used only inside the callback; what is needed afterwards is
 * copied out as strings.
 */
#include "engine/Json/JsonView.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json/JsonObjectText.h"

// A document read in place against the reference: the Engine::Json that
// TryParseJsonWithObjectTexts gives for the same text.
namespace Engine {
namespace {

Json Tree(const std::string& text) {
    JsonParseResult parsed = TryParseJsonWithObjectTexts(text, "payload");
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning void.
    // On failure a null Json is returned, so the empty optional isn't dereferenced.
    EXPECT_TRUE(parsed.Value) << text;
    return parsed.Value ? *parsed.Value : Json();
}

// What a reader sees of a value: its kinds, type name, size and text.
std::string Seen(const JsonView& value) {
    std::string seen;
    // One digit per kind, in a fixed order. The number 7 gives 000001110: a number, an integer and
    // unsigned, but no float; -7 gives 000001100.
    for (const bool kind : {value.is_null(), value.is_object(), value.is_array(), value.is_string(), value.is_boolean(),
                            value.is_number(), value.is_number_integer(), value.is_number_unsigned(), value.is_number_float()})
        seen += kind ? '1' : '0';
    return seen + " " + value.type_name() + " " + std::to_string(value.size()) + " " + value.dump();
}

// Must ask for the same kinds in the same order as the overload for views, or equal values would
// give different strings.
std::string Seen(const Json& value) {
    std::string seen;
    for (const bool kind : {value.is_null(), value.is_object(), value.is_array(), value.is_string(), value.is_boolean(),
                            value.is_number(), value.is_number_integer(), value.is_number_unsigned(), value.is_number_float()})
        seen += kind ? '1' : '0';
    return seen + " " + value.type_name() + " " + std::to_string(value.size()) + " " + value.dump();
}

TEST(JsonView, ValuesAnswerAsTheTreeDoes) {
    const std::string text =
        R"([null,true,false,0,7,-7,1.5,-0.25,1e300,18446744073709551615,-9223372036854775808,"",)"
        R"("t\u00e9xt\n",{},[],{"a":1,"b":[2,3]},[[1],{"c":null}],{"payload":{"z":1,"a":[true]}}])";
    const Json tree = Tree(text);
    std::vector<std::string> inPlace;
    ASSERT_TRUE(ReadJsonInPlace(text, "payload", [&](const JsonView& root) {
        // Elements are stored as strings here and compared after the read, when the views are no
        // longer used.
        for (const JsonView element : root) inPlace.push_back(Seen(element));
    }));
    // Fatal, because the loop below indexes inPlace by the tree's size.
    ASSERT_EQ(inPlace.size(), tree.size());
    for (std::size_t i = 0; i < tree.size(); ++i) EXPECT_EQ(inPlace[i], Seen(tree[i])) << i;
}

// Lookups in any order, again and after a miss, give the tree's member: the last one of a
// key written twice, and a payload object as its text.
TEST(JsonView, FindGivesTheTreesMember) {
    // Several keys are easily confused: "ab" and "ba" have the same length and letters, "k" starts
    // "kk", and "payload" starts "payload2". The last two texts aren't objects, where the tree's
    // find gives end() and the view must too.
    const std::vector<std::string> texts = {
        R"({"a":1,"b":2,"c":3,"d":4})",
        R"({"a":1,"b":2,"a":3})",
        R"({"ab":1,"ba":2,"ab":{"x":1}})",
        R"({"k":1,"kk":2,"k":3,"kk":4,"":5,"":6})",
        R"({"payload":{"b":1,"a":2},"x":{"payload":[1]},"payload2":{"c":3}})",
        R"({"payload":{"a":1},"payload":null})",
        R"({"payload":{"a":1,"a":2}})",
        R"({})",
        R"([{"a":1}])",
        R"("a")",
    };
    // The first order roughly follows the documents; the second starts with late keys, has further
    // lookups after "missing" and ends with "a" twice in a row.
    const std::vector<std::vector<std::string>> orders = {
        {"a", "b", "c", "d", "missing", "payload", "x", "payload2", "", "k", "kk", "ab", "ba"},
        {"ba", "kk", "payload2", "d", "c", "", "x", "a", "payload", "b", "ab", "k", "missing", "a", "a"},
    };
    for (const std::string& text : texts) {
        const Json tree = Tree(text);
        for (const auto& order : orders) {
            ASSERT_TRUE(ReadJsonInPlace(text, "payload", [&](const JsonView& root) {
                for (const std::string& key : order) {
                    const auto found = root.find(key);
                    const auto expected = tree.find(key);
                    // A failure returns from the callback, not from the test, so the remaining
                    // orders and texts still run. It also keeps the code below from dereferencing
                    // end().
                    ASSERT_EQ(found == root.end(), expected == tree.end()) << text << " " << key;
                    if (expected == tree.end()) continue;
                    EXPECT_EQ(Seen(*found), Seen(*expected)) << text << " " << key;
                    EXPECT_EQ(found->IsObjectText(), ObjectTextOf(*expected).has_value()) << text << " " << key;
                    if (const auto objectText = ObjectTextOf(*expected)) {
                        // Starts out filled, to show that ObjectText replaces the string's content
                        // and doesn't append to it.
                        std::string written = "left over";
                        found->ObjectText(written);
                        EXPECT_EQ(written, *objectText) << text << " " << key;
                    }
                }
            })) << text;
        }
    }
}

// get<T> takes its own ways for numbers, strings, arrays and optionals, and the tree's for
// the rest: the same values, and the tree's errors for values of another kind.
TEST(JsonView, GetGivesTheTreesValueOrError) {
    const std::string text = R"([7,-7,3.75,18446744073709551615,"s",true,null,[1,2],[1,"x"],{"a":1}])";
    const Json tree = Tree(text);
    // Turns a result or the message of an exception into a string, so a value can be compared with
    // a value and an error with an error in the same way.
    const auto outcome = [](auto get) {
        try {
            return Json(get()).dump();
        } catch (const std::exception& error) {
            return std::string("error: ") + error.what();
        }
    };
    ASSERT_TRUE(ReadJsonInPlace(text, "payload", [&](const JsonView& root) {
        std::size_t i = 0;
        for (const JsonView value : root) {
            // i is advanced here, so the messages below show the element's index plus one.
            const Json& expected = tree[i++];
            // Numbers of another kind convert instead of failing: 3.75 read as int gives 3. The
            // view has to follow the tree in that as well.
            EXPECT_EQ(outcome([&] { return value.get<int>(); }), outcome([&] { return expected.get<int>(); })) << i;
            EXPECT_EQ(outcome([&] { return value.get<std::uint64_t>(); }), outcome([&] { return expected.get<std::uint64_t>(); })) << i;
            EXPECT_EQ(outcome([&] { return value.get<double>(); }), outcome([&] { return expected.get<double>(); })) << i;
            EXPECT_EQ(outcome([&] { return value.get<bool>(); }), outcome([&] { return expected.get<bool>(); })) << i;
            EXPECT_EQ(outcome([&] { return value.get<std::string>(); }), outcome([&] { return expected.get<std::string>(); })) << i;
            EXPECT_EQ(outcome([&] { return value.get<std::optional<std::int64_t>>(); }),
                      outcome([&] { return expected.get<std::optional<std::int64_t>>(); }))
                << i;
            // [1,"x"] fails on its second element, after the first has been read, and must still
            // give the tree's error.
            EXPECT_EQ(outcome([&] { return value.get<std::vector<int>>(); }), outcome([&] { return expected.get<std::vector<int>>(); })) << i;
            EXPECT_EQ(outcome([&] { return value.get<std::map<std::string, int>>(); }),
                      outcome([&] { return expected.get<std::map<std::string, int>>(); }))
                << i;
        }
    }));
}

// A reader may parse other texts while it reads: the document it reads stays whole.
TEST(JsonView, ParsingInsideAReadLeavesTheDocumentWhole) {
    const std::string text = R"({"first":"one","payload":{"b":[1,2]},"last":[3,4]})";
    std::string other = "[";
    // Gives the numbers 0 to 999, each followed by a comma; the object appended next completes the
    // array and makes 1001 elements.
    for (int i = 0; i < 1000; ++i) other += std::to_string(i) + ",";
    other += R"({"payload":{"x":"y"}}])";
    ASSERT_TRUE(ReadJsonInPlace(text, "payload", [&](const JsonView& root) {
        EXPECT_EQ(root.find("first")->get<std::string>(), "one");
        EXPECT_TRUE(TryParseJson(other).Value);
        // A read inside a read, on a much longer text than the outer one. If it reused storage
        // that root still depends on, the two lookups after it would give wrong values.
        EXPECT_TRUE(ReadJsonInPlace(other, "payload", [](const JsonView& inner) { EXPECT_EQ(inner.size(), 1001u); }));
        std::string payload;
        root.find("payload")->ObjectText(payload);
        EXPECT_EQ(payload, R"({"b":[1,2]})");
        EXPECT_EQ(root.find("last")->get<std::vector<int>>(), (std::vector<int>{3, 4}));
    }));
}

// Texts the quick parser leaves to nlohmann are not read in place: the caller takes the tree's way.
TEST(JsonView, TextsLeftToNlohmannAreNotRead) {
    // Some of these are malformed, while nlohmann accepts others: -0, a text after a byte order
    // mark, and an integer too large for 64 bits, which it reads as a float.
    for (const std::string text : {"", "{", R"({"a":-0})", "[1] x", "\xEF\xBB\xBF{}", R"({"a":123456789012345678901234567890})"}) {
        bool called = false;
        EXPECT_FALSE(ReadJsonInPlace(text, "payload", [&](const JsonView&) { called = true; })) << text;
        // The callback must not have run at all, so a caller can fall back to the tree without
        // having acted on part of the document.
        EXPECT_FALSE(called) << text;
    }
}

} // namespace
} // namespace Engine
