/*
 * Checks the helpers that keep bools, times, objects and decimals in a plain settings store as
 * ints and text and read them back with a default. The tests look at the raw stored value as well
 * as the value read, so a change of format fails even if the round trip still works. The logger of
 * the fixture shows which bad values are reported and which fall back quietly. A fake clock with a
 * fixed offset keeps local-time conversions independent of the machine. Key renames and the
 * conversion of maps to ordered JSON follow at the end.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "packages/platform/Settings/DictionaryEx.h"
#include "packages/platform/Settings/SettingsStoreEx.h"
#include "tests/packages/platform/PlatformTest.h"

namespace SolVendar::Testing {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::Decimal;

struct SettingsStoreExTest : LoggerTest {
    Engine::MemorySettingsStore store;
    // Local time is two hours ahead of UTC here, which the expected texts below rely on.
    std::shared_ptr<Engine::FakeClock> clock =
        std::make_shared<Engine::FakeClock>(DateTime(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc), Engine::TimeSpan::FromHours(2));
    // Built from clock, so it has to be declared after it.
    Engine::ScopedClock scopedClock{clock};
};

TEST_F(SettingsStoreExTest, BoolsAreOneOrZeroAndTrueOnlyForOne) {
    SettingsStoreEx::SetBool(store, "flag", true);
    EXPECT_EQ(store.GetInt("flag"), 1);
    SettingsStoreEx::SetBool(store, "flag", false);
    // The default of 7 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("flag", 7), 0);
    struct Case {
        std::optional<int> stored;
        bool defaultValue;
        bool expected;
    };
    // The default counts only when the key is absent: a stored 2 or -1 is false even with a
    // default of true.
    for (const Case& c : std::vector<Case>{{1, false, true}, {2, true, false}, {0, true, false}, {-1, true, false},
                                           {std::nullopt, true, true}, {std::nullopt, false, false}}) {
        store.DeleteAll();
        if (c.stored) store.SetInt("flag", *c.stored);
        EXPECT_EQ(SettingsStoreEx::GetBool(store, "flag", c.defaultValue), c.expected)
            << (c.stored ? std::to_string(*c.stored) : "absent") << " default " << c.defaultValue;
    }
}

TEST_F(SettingsStoreExTest, DateTimesAreStoredAsUtcRoundTripText) {
    const DateTime local(2024, 3, 5, 16, 7, 9, 123, DateTimeKind::Local);
    SettingsStoreEx::SetDateTime(store, "when", local);
    // 16:07:09.123 local less two hours is 14:07:09.123 UTC, written with seven fraction digits.
    EXPECT_EQ(store.GetString("when"), "2024-03-05T14:07:09.1230000Z");
    const DateTime read = SettingsStoreEx::GetDateTime(store, "when");
    EXPECT_EQ(read, local.ToUniversalTime());
    EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
    // Unspecified is taken as local time.
    SettingsStoreEx::SetDateTime(store, "when", DateTime(2024, 3, 5, 16, 7, 9));
    EXPECT_EQ(store.GetString("when"), "2024-03-05T14:07:09.0000000Z");
}

TEST_F(SettingsStoreExTest, UnreadableDateTimesGiveTheDefault) {
    const DateTime fallback(2001, 2, 3, DateTimeKind::Utc);
    // The two ISO texts are proper times but have no digits or only three in the fraction, where
    // exactly the stored form with seven is accepted. None of these texts is logged.
    for (const char* text : {"05/03/2024", "", "2024-03-05T14:07:09Z", "2024-03-05T14:07:09.123Z", "null"}) {
        store.SetString("when", text);
        EXPECT_EQ(SettingsStoreEx::GetDateTime(store, "when", fallback), fallback) << text;
    }
    EXPECT_EQ(SettingsStoreEx::GetDateTime(store, "absent", fallback), fallback);
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(SettingsStoreExTest, ObjectsAreCompactJsonAndBadTextGivesTheDefaultWithOneErrorAndOneException) {
    SettingsStoreEx::SetObject(store, "obj", std::map<std::string, int>{{"b", 2}, {"a", 1}});
    // The map sorts its keys, so "a" comes first although "b" was given first.
    EXPECT_EQ(store.GetString("obj"), R"({"a":1,"b":2})");
    using Opt = std::optional<std::vector<int>>;
    const Opt fallback = std::vector<int>{9};
    EXPECT_EQ(SettingsStoreEx::GetObject<Opt>(store, "absent", fallback), fallback);
    store.SetString("obj", "[1,2]");
    EXPECT_EQ(SettingsStoreEx::GetObject<Opt>(store, "obj", fallback), (std::vector<int>{1, 2}));
    store.SetString("obj", "null");
    // A stored null is a value in its own right and gives an empty optional, unlike a missing key,
    // which gives the fallback.
    EXPECT_EQ(SettingsStoreEx::GetObject<Opt>(store, "obj", fallback), std::nullopt);
    EXPECT_TRUE(log->Entries().empty());

    store.SetString("obj", "{");
    EXPECT_EQ(SettingsStoreEx::GetObject<Opt>(store, "obj", fallback), fallback);
    const auto entries = log->Entries();
    // One failure makes two entries: the message that names the key, then the exception itself.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(entries[0].message, "[SVDSDK] Failed to deserialize json from SettingsStore for key \"obj\"");
    EXPECT_FALSE(entries[0].isException);
    EXPECT_TRUE(entries[1].isException);
}

TEST_F(SettingsStoreExTest, DecimalsAreInvariantTextAndABadOneGivesTheDefault) {
    SettingsStoreEx::SetDecimal(store, "revenue", Decimal::Parse("-1234.5600"));
    EXPECT_EQ(store.GetString("revenue"), "-1234.5600");
    // The text keeps the trailing zeros while the comparison is by value, so -1234.5600 equals
    // -1234.56.
    EXPECT_EQ(SettingsStoreEx::GetDecimal(store, "revenue", Decimal()), Decimal::Parse("-1234.56"));
    EXPECT_EQ(SettingsStoreEx::GetDecimal(store, "absent", Decimal::Parse("0.0")), Decimal());
    EXPECT_TRUE(log->Entries().empty());
    for (const char* text : {"1,5", "abc", ""}) {
        // Cleared on each round so that the two errors counted below belong to this text alone.
        log->Clear();
        store.SetString("revenue", text);
        EXPECT_EQ(SettingsStoreEx::GetDecimal(store, "revenue", Decimal(3)), Decimal(3)) << text;
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), 2u) << text;
        EXPECT_TRUE(log->Contains("\"revenue\"")) << text;
    }
}

TEST_F(SettingsStoreExTest, RenamesKeepAnExistingNewValueAndAlwaysDropTheOldKey) {
    // Both keys exist, so the value under the new key, 2.0, wins and 1.0 is lost together with the
    // old key.
    store.SetString("AppVersion", "1.0");
    store.SetString("SVD_AppVersion", "2.0");
    SettingsStoreEx::RenameStringKey(store, "AppVersion", "SVD_AppVersion");
    EXPECT_FALSE(store.HasKey("AppVersion"));
    EXPECT_EQ(store.GetString("SVD_AppVersion"), "2.0");

    store.SetInt("oldInt", 4);
    SettingsStoreEx::RenameIntKey(store, "oldInt", "newInt");
    EXPECT_EQ(store.GetInt("newInt"), 4);
    EXPECT_FALSE(store.HasKey("oldInt"));
    store.SetFloat("oldFloat", 1.5f);
    SettingsStoreEx::RenameFloatKey(store, "oldFloat", "newFloat");
    EXPECT_EQ(store.GetFloat("newFloat"), 1.5f);
    // Renaming a missing key must not create the new one with a default value.
    SettingsStoreEx::RenameStringKey(store, "missing", "other");
    EXPECT_FALSE(store.HasKey("other"));
}

TEST(DictionaryExTest, ToObjDictionaryKeepsSourceOrder) {
    const std::vector<std::pair<std::string, std::string>> source{{"z", "1"}, {"a", "2"}, {"m", "3"}};
    const Engine::Json result = DictionaryEx::ToObjDictionary(source);
    // The order z, a, m survives only as long as the JSON type keeps insertion order instead of
    // sorting keys.
    EXPECT_EQ(result.dump(), R"({"z":"1","a":"2","m":"3"})");
    EXPECT_EQ(DictionaryEx::ToObjDictionary(std::map<std::string, int>{}), Engine::Json::object());
    using IntMap = std::map<std::string, int>;
    // A null map gives no object at all, while the empty map above gives an empty one.
    EXPECT_EQ(DictionaryEx::ToObjDictionary<IntMap>(nullptr), std::nullopt);
}

} // namespace
} // namespace SolVendar::Testing
