/*
 * Checks the builders that group, join and index a source by key. Each builder returns a property,
 * and the work starts when its Value() is read. GroupBy and Join reads hand back lazy sequences
 * that run their key functions at each enumeration, while ToLookup and ToDictionary run theirs
 * inside the read and return a finished collection. A sequence taken from a list stays live, so
 * several tests add to the list after a read to tell the two kinds apart. Where BothForms is used,
 * the second pass inherits whatever the first left in the list.
 */
#include "packages/behaviortree/Extensions/Linq/Grouping.h"

#include "tests/packages/behaviortree/Extensions/Linq/LinqTestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace BehaviorTree;
using namespace BehaviorTree::LinqExtensions;
using namespace LinqTest;

namespace {

using IntsV = std::vector<int>;
using Texts = std::vector<std::string>;
using Tagged = std::pair<int, std::string>;

// The groups of a read as (key, elements) rows.
template <typename K, typename E>
std::vector<std::pair<K, std::vector<E>>> Table(const Seq<Grouping<K, E>>& groups) {
    // The elements are copied into vectors so that whole tables can be compared by value with ==.
    std::vector<std::pair<K, std::vector<E>>> rows;
    for (const Grouping<K, E>& group : groups) rows.emplace_back(group.Key(), Items(group.Elements()));
    return rows;
}

// Gives 1 for odd and 0 for even input. A negative odd number would give -1 and so a third group,
// but the lists here hold no negatives.
const auto kParity = [](int x) { return x % 2; };

TEST(GroupBy, GroupsInTheOrderTheirKeysWereFirstMet) {
    const auto list = Ints({1, 2, 3, 4, 5, 6});
    BothForms(list, [](auto source) {
        using Rows = std::vector<std::pair<int, IntsV>>;
        // The 1 is met before the 2, so the odd group comes first although its key is the larger.
        EXPECT_EQ(Table(GroupByAsProperty(source, kParity)->Value()), (Rows{{1, {1, 3, 5}}, {0, {2, 4, 6}}}));
        EXPECT_EQ(Table(GroupByAsProperty(source, kParity, [](int x) { return x * 10; })->Value()),
                  (Rows{{1, {10, 30, 50}}, {0, {20, 40, 60}}}));
        // The shape of the third callable decides its role: one taking an element projects
        // elements, one taking a key and a sequence turns each group into a result.
        const auto counts = GroupByAsProperty(source, kParity, [](int key, const Seq<int>& group) { return std::make_pair(key, group.Count()); });
        EXPECT_EQ(Read(counts), (std::vector<std::pair<int, std::size_t>>{{1, 3}, {0, 3}}));
        const auto sums = GroupByAsProperty(
            source, kParity, [](int x) { return x * 10; },
            [](int key, const Seq<int>& group) {
                int sum = 0;
                for (int x : group) sum += x;
                return key * 1000 + sum;
            });
        // The result selector sees the projected elements: 1 * 1000 + (10 + 30 + 50) = 1090 and 0
        // * 1000 + (20 + 40 + 60) = 120.
        EXPECT_EQ(Read(sums), (IntsV{1090, 120}));
    });
}

std::string Lower(std::string s) {
    // The cast to unsigned char is required because std::tolower is undefined for negative values
    // other than EOF, and plain char may be signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Equality and hash must fold case in the same way: "a" and "A" are equal here, so they must also
// hash alike, or a hashed index could keep them apart.
const EqualityComparer<std::string> kIgnoreCase([](const std::string& a, const std::string& b) { return Lower(a) == Lower(b); },
                                                [](const std::string& s) { return std::hash<std::string>{}(Lower(s)); });

TEST(GroupBy, KeysCompareWithTheComparerAndTheFirstKeyNamesTheGroup) {
    const auto identity = [](const std::string& s) { return s; };
    using Rows = std::vector<std::pair<std::string, Texts>>;
    // "A" joins the group that "a" opened and the key stays "a". The call below passes no
    // comparer, so the same input gives two groups.
    EXPECT_EQ(Table(GroupByAsProperty(Seq<std::string>{"a", "A", "b"}, identity, kIgnoreCase)->Value()), (Rows{{"a", {"a", "A"}}, {"b", {"b"}}}));
    EXPECT_EQ(Table(GroupByAsProperty(Seq<std::string>{"a", "A"}, identity)->Value()), (Rows{{"a", {"a"}}, {"A", {"A"}}}));
}

TEST(GroupBy, MissingKeysFormOneGroup) {
    using Key = std::shared_ptr<int>;
    const Key one = std::make_shared<int>(1);
    // Elements 1 and 3 get a null key and 2 gets a real one, so the null group is met first and
    // collects both, without an error.
    const auto groups = GroupByAsProperty(Seq<int>{1, 2, 3}, [one](int x) { return x == 2 ? one : Key(); })->Value();
    const auto rows = Table(groups);
    // Must be an ASSERT, since the next lines index into rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, nullptr);
    EXPECT_EQ(rows[0].second, (IntsV{1, 3}));
}

TEST(GroupBy, EveryEnumerationCallsTheKeysAgainBeforeTheFirstGroup) {
    const auto list = Ints({1, 2, 3, 4, 5, 6});
    Calls keys;
    const Seq<Grouping<int, int>> groups = GroupByAsProperty(list->Value(), keys.Counting(kParity))->Value();
    EXPECT_EQ(*keys, 0) << "nothing at the read";
    for (int pass = 1; pass <= 2; ++pass) {
        SeqEnumerator<Grouping<int, int>> e = groups.GetEnumerator();
        // The first group can't be complete until the whole source is read: the 5 also has key 1,
        // so all six keys are needed before anything is handed out.
        ASSERT_NE(e.Next(), nullptr);
        EXPECT_EQ(*keys, 6 * pass) << "all keys before the first group";
        // Draining the other group must call no keys, or the second pass would find more than 6 *
        // 2 = 12 calls.
        while (e.Next()) {
        }
    }
    list->Add(7);
    EXPECT_EQ(Table(groups).front().second, (IntsV{1, 3, 5, 7})) << "an earlier read groups the list as it is now";
}

// Key 1 occurs twice, key 2 is absent and key 4 has no partner among the outer elements 1 to 3,
// which covers multiple, missing and unused matches.
const std::vector<Tagged> kInner = {{1, "a"}, {1, "b"}, {3, "c"}, {4, "d"}};
const auto kTag = [](const Tagged& t) { return t.first; };
const auto kSelf = [](int x) { return x; };

TEST(Join, MatchesInInnerOrder) {
    const auto outer = Ints({1, 2, 3});
    const auto inner = List<Tagged>(kInner);
    const auto pairUp = [](int o, const Tagged& i) { return std::to_string(o) + i.second; };
    // Outer 1 pairs with both of its matches in inner order, outer 2 has none and yields nothing,
    // and inner "d" does not appear.
    const Texts expected{"1a", "1b", "3c"};
    EXPECT_EQ(Read(JoinAsProperty(outer, inner, kSelf, kTag, pairUp)), expected);
    EXPECT_EQ(Read(JoinAsProperty(outer->Value(), inner, kSelf, kTag, pairUp)), expected);
    EXPECT_EQ(Read(JoinAsProperty(outer, inner->Value(), kSelf, kTag, pairUp)), expected);
    // A null comparer is accepted and gives the same matches as leaving it out.
    EXPECT_EQ(Read(JoinAsProperty(outer->Value(), inner->Value(), kSelf, kTag, pairUp, nullptr)), expected);
}

TEST(Join, GroupJoinGivesEveryOuterElementOneResult) {
    const auto outer = Ints({1, 2, 3});
    const auto inner = List<Tagged>(kInner);
    const auto letters = [](int o, const Seq<Tagged>& matches) {
        std::string text = std::to_string(o) + ":";
        for (const Tagged& t : matches) text += t.second;
        return text;
    };
    // Unlike Join, the unmatched outer 2 is kept: it gets an empty sequence of matches and so the
    // text "2:".
    BothForms(outer, [&](auto source) { EXPECT_EQ(Read(GroupJoinAsProperty(source, inner, kSelf, kTag, letters)), (Texts{"1:ab", "2:", "3:c"})); });
}

TEST(Join, MissingKeysNeverMatch) {
    using Key = std::optional<int>;
    // Zero becomes an empty optional on both sides. Two empty optionals are equal under ==, so a
    // join relying on that alone would pair outer 0 with "null".
    const auto outerKey = [](int x) { return x == 0 ? Key() : Key(x); };
    const auto innerKey = [](const Tagged& t) { return t.first == 0 ? Key() : Key(t.first); };
    const Seq<int> outer{0, 1};
    const Seq<Tagged> inner{{0, "null"}, {1, "one"}};
    EXPECT_EQ(Read(JoinAsProperty(outer, inner, outerKey, innerKey, [](int, const Tagged& t) { return t.second; })), (Texts{"one"}));
    // Outer 0 still gets its result, with a count of 0, while outer 1 counts its one match.
    EXPECT_EQ(Read(GroupJoinAsProperty(outer, inner, outerKey, innerKey, [](int, const Seq<Tagged>& m) { return m.Count(); })),
              (std::vector<std::size_t>{0, 1}));
}

TEST(Join, TheInnerIndexIsBuiltAtEachEnumeration) {
    const auto inner = List<Tagged>({{1, "a"}});
    Calls innerKeys;
    const Seq<std::string> read =
        JoinAsProperty(Seq<int>{1}, inner, kSelf, innerKeys.Counting(kTag), [](int, const Tagged& t) { return t.second; })->Value();
    EXPECT_EQ(*innerKeys, 0);
    EXPECT_EQ(Items(read), (Texts{"a"}));
    inner->Add({1, "b"});
    EXPECT_EQ(Items(read), (Texts{"a", "b"}));
    // The first enumeration keys one inner element and the second keys two, 1 + 2 = 3, so the
    // index is rebuilt and not extended.
    EXPECT_EQ(*innerKeys, 3);
}

TEST(ToLookup, KeyedGroupsBuiltAtTheRead) {
    const auto list = Ints({1, 2, 3, 4});
    BothForms(list, [&](auto source) {
        // Restores the contents, because the first pass of BothForms leaves an added 5 behind.
        list->SetValue(Seq<int>{1, 2, 3, 4});
        const auto property = ToLookupAsProperty(source, kParity);
        const Lookup<int, int> lookup = property->Value();
        EXPECT_EQ(lookup.Count(), 2);
        EXPECT_EQ(Items(lookup[1]), (IntsV{1, 3}));
        // An absent key gives an empty sequence, not an error, and asking for it does not add it,
        // as the next check shows.
        EXPECT_TRUE(Items(lookup[5]).empty());
        EXPECT_FALSE(lookup.Contains(5));
        list->Add(5);
        EXPECT_EQ(Items(lookup[1]), (IntsV{1, 3})) << "a lookup keeps the contents of its read";
        // Reading the property again builds a new lookup from the list as it is now, so the added
        // 5 appears here only.
        EXPECT_EQ(Items(property->Value()[1]), (IntsV{1, 3, 5}));
        const auto tens = ToLookupAsProperty(source, kParity, [](int x) { return x * 10; })->Value();
        EXPECT_EQ(Items(tens[0]), (IntsV{20, 40}));
    });
    const auto texts = ToLookupAsProperty(Seq<std::string>{"a", "A"}, [](const std::string& s) { return s; }, kIgnoreCase)->Value();
    EXPECT_EQ(texts.Count(), 1);
    // The lookup searches with its comparer too, so "A" finds the group that "a" opened.
    EXPECT_EQ(Items(texts["A"]), (Texts{"a", "A"}));
}

TEST(ToDictionary, OneValuePerKey) {
    const auto pairs = List<Tagged>({{1, "a"}, {2, "b"}});
    BothForms(pairs, [&](auto source) {
        // The first pass ends with two pairs under key 1, so the second must start again from
        // distinct keys.
        pairs->SetValue(Seq<Tagged>{{1, "a"}, {2, "b"}});
        const auto property = ToDictionaryAsProperty(source, kTag, [](const Tagged& t) { return t.second; });
        auto dictionary = property->Value();
        // Copied into a std::map so that the comparison does not depend on the dictionary's
        // iteration order.
        EXPECT_EQ((std::map<int, std::string>(dictionary.begin(), dictionary.end())), (std::map<int, std::string>{{1, "a"}, {2, "b"}}));
        dictionary.erase(1);
        EXPECT_EQ(property->Value().size(), 2u) << "a new dictionary at every read";
        EXPECT_EQ(ToDictionaryAsProperty(source, kTag)->Value().at(2), (Tagged{2, "b"}));

        pairs->SetValue(Seq<Tagged>{{1, "a"}, {1, "b"}});
        EXPECT_THROW(property->Value(), Engine::DuplicateKeyError);
        // Repeated to show that a failed read leaves nothing behind: the next one builds afresh
        // and fails in the same way.
        EXPECT_THROW(property->Value(), Engine::DuplicateKeyError);
    });
    // A missing key is an error here, whereas GroupBy gathers such keys into a group.
    const auto nullKey = ToDictionaryAsProperty(Seq<int>{1}, [](int) { return std::optional<int>(); });
    EXPECT_THROW(nullKey->Value(), Engine::ArgumentNullError);
    // The keys differ as plain strings but are equal under the comparer, which is enough to count
    // as a duplicate.
    const auto folded = ToDictionaryAsProperty(Seq<std::string>{"a", "A"}, [](const std::string& s) { return s; }, kIgnoreCase);
    EXPECT_THROW(folded->Value(), Engine::DuplicateKeyError);
}

TEST(Grouping, MissingSourcesFailTheReadAndFunctionErrorsWhereTheWorkIsDone) {
    // A property that exists but holds a null sequence gives ArgumentNullError, even from the lazy
    // builders. A null property pointer, as in the ToDictionary line, gives NullReferenceError.
    const auto nothing = P(Seq<int>(nullptr));
    EXPECT_THROW(GroupByAsProperty(nothing, kParity)->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(JoinAsProperty(Seq<int>{}, nothing, kSelf, kSelf, [](int a, int) { return a; })->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(ToLookupAsProperty(nothing, kParity)->Value(), Engine::ArgumentNullError);
    EXPECT_THROW(ToDictionaryAsProperty(std::shared_ptr<StateList<int>>(), kParity)->Value(), Engine::NullReferenceError);

    const auto failing = [](int x) -> int {
        if (x == 2) throw Engine::FormatError("key");
        return x;
    };
    const Seq<Grouping<int, int>> groups = GroupByAsProperty(Seq<int>{1, 2}, failing)->Value(); // the read succeeds
    EXPECT_THROW(Items(groups), Engine::FormatError);
    // The lookup calls the key function during the read, so the error that GroupBy puts off to
    // enumeration appears in Value() itself.
    EXPECT_THROW(ToLookupAsProperty(Seq<int>{1, 2}, failing)->Value(), Engine::FormatError);
}

} // namespace
