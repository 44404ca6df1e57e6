/*
 * Exercises the lifetime, daily and session stores and the disk-space helpers on real files in the
 * fixture's folder. Tests save through a store and read the file directly, or plant a file and
 * load it, which pins the format on disk from both sides. The daily store hangs on a check time in
 * the settings: Init compares it with the current local day, and the check repeats as the driver
 * steps the virtual clock. A test of the start-up check must therefore store that time before
 * Init, and a test of midnight must save its value before the step that crosses it.
 */
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "packages/platform/Settings/SettingsStoreEx.h"
#include "packages/platform/Storage/Storage.h"
#include "tests/packages/platform/PlatformTest.h"

namespace SolVendar::Testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Engine::DateTime;
using Engine::DateTimeKind;

struct StorageTest : RuntimeTest {
    // The paths are spelled out here instead of being asked from the store, so a changed folder
    // name or extension fails the tests.
    fs::path Lifetime(const std::string& key) const { return folder.path / "SimpleStorage" / (key + ".json"); }
    fs::path Daily(const std::string& key) const { return folder.path / "DailyStorage" / (key + ".json"); }
};

TEST_F(StorageTest, LifetimeFilesWrapTheValueWithItsSaveTime) {
    Storage::Lifetime().Save("count", 5);
    // The save time is UTC; local time in this fixture is one hour ahead, 23:00.
    EXPECT_EQ(ReadAll(Lifetime("count")), R"({"value":5,"savedAt":"2024-03-05T22:00:00Z"})");
    EXPECT_EQ(Storage::Lifetime().Load("count", 0), 5);
    EXPECT_EQ(Storage::Lifetime().Load("never", 7), 7);
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(StorageTest, SessionAndDailyFilesHoldTheBareValue) {
    Storage::Daily().Save("count", 5);
    Storage::Session().Save("count", std::vector<int>{1, 2});
    EXPECT_EQ(ReadAll(Daily("count")), "5");
    EXPECT_EQ(ReadAll(folder.path / "SessionStorage" / "count.json"), "[1,2]");
    EXPECT_EQ(Storage::Daily().Load("count", 0), 5);
}

TEST_F(StorageTest, LifetimeNullFileGivesTheDefaultAndANullValueGivesNull) {
    using Opt = std::optional<int>;
    // A bare null has no wrapper and counts as nothing saved, so the default 3 comes back. Below,
    // a wrapper whose value is null is a saved null and gives an empty optional.
    WriteAll(Lifetime("k"), "null");
    EXPECT_EQ(Storage::Lifetime().Load<Opt>("k", 3), Opt(3));
    WriteAll(Lifetime("k"), R"({"value":null,"savedAt":"2024-03-05T22:00:00Z"})");
    EXPECT_EQ(Storage::Lifetime().Load<Opt>("k", 3), std::nullopt);
    WriteAll(Lifetime("k"), R"({"value":"text"})");
    EXPECT_EQ(Storage::Lifetime().Load<int>("k", 3), 3);
    // The list is exact, so it also proves that the two null loads above logged nothing.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[SVDSDK] Failed to deserialize json file \"" + Lifetime("k").string() + "\"",
                                                 "<exception>"}));
}

TEST_F(StorageTest, SlashKeysMakeSubFoldersThatDeleteAllRemoves) {
    Storage::Lifetime().Save("SVDAnalytics/remote_config", std::string("x"));
    Storage::Lifetime().Save("top", 1);
    EXPECT_TRUE(fs::exists(folder.path / "SimpleStorage" / "SVDAnalytics" / "remote_config.json"));
    EXPECT_EQ(Storage::Lifetime().Load<std::string>("SVDAnalytics/remote_config", ""), "x");
    Storage::Lifetime().Delete("top");
    EXPECT_FALSE(fs::exists(Lifetime("top")));
    EXPECT_TRUE(fs::exists(folder.path / "SimpleStorage" / "SVDAnalytics"));
    Storage::Lifetime().DeleteAll();
    EXPECT_FALSE(fs::exists(folder.path / "SimpleStorage"));
    // With the folder already gone, both calls must pass without throwing.
    Storage::Lifetime().DeleteAll();
    Storage::Lifetime().Delete("top");
}

TEST_F(StorageTest, KeysThatLeaveTheFolderAreRefused) {
    // Two planted files show whether a bad key got through: "../x" would reach the first one from
    // inside either store's folder, and the key with an embedded zero would reach the second if it
    // were cut off after "x".
    WriteAll(folder.path / "x.json", "1");
    WriteAll(folder.path / "SimpleStorage" / "x.json", "{\"value\":1}");
    for (const std::string& key : {std::string("../x"), std::string("/etc/passwd"), std::string("a//b"),
                                  std::string("a/./b"), std::string("a/"), std::string(""), std::string(".."),
                                  std::string("x\0y", 3)}) {
        log->Clear();
        // Saving under a bad key throws, while loading only logs and returns the default, so a
        // caller has to be ready for the exception on save alone.
        try {
            Storage::Lifetime().Save(key, 2);
            ADD_FAILURE() << key << " saved";
        } catch (const Engine::ArgumentError& error) {
            EXPECT_NE(std::string(error.what()).find("The storage key \""), std::string::npos) << error.what();
        }
        EXPECT_THROW(Storage::Daily().Save(key, 2), Engine::ArgumentError) << key;
        EXPECT_EQ(Storage::Lifetime().Load(key, 9), 9) << key;
        EXPECT_EQ(Storage::Daily().Load(key, 9), 9) << key;
        // One error comes from each of the two loads; the refused saves add none.
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), 2u) << key;
        // Deleting under a bad key neither throws nor removes anything, as the planted files
        // confirm after the loop.
        Storage::Lifetime().Delete(key);
        Storage::Daily().Delete(key);
    }
    EXPECT_EQ(ReadAll(folder.path / "x.json"), "1");
    EXPECT_TRUE(fs::exists(folder.path / "SimpleStorage" / "x.json"));
    log->Clear();
    Storage::Lifetime().Load("../x", 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[SVDSDK] Refused storage key \"../x\""}));
}

TEST_F(StorageTest, FirstCheckEverEmptiesNothingAndStoresTheTime) {
    Storage::Init(lifecycle);
    EXPECT_EQ(settings->GetString("SVD_Storage_LastTimeChecked"), "2024-03-05T22:00:00.0000000Z");
    // Neither the check nor Init creates the daily folder; no earlier time means there is no day
    // to compare with.
    EXPECT_FALSE(fs::exists(folder.path / "DailyStorage"));
    EXPECT_TRUE(log->Entries().empty());
}

struct DailyCase {
    const char* name;
    DateTime lastChecked; // UTC; local is one hour later
    bool emptiedAtInit;
};

class DailyAtStart : public StorageTest, public ::testing::WithParamInterface<DailyCase> {};

TEST_P(DailyAtStart, TheFirstCheckRunsInsideInit) {
    // The stored time and the file must exist before Init, since no frame is stepped afterwards
    // and only the check inside Init can empty the store.
    SettingsStoreEx::SetDateTime(*settings, Storage::LastTimeCheckedKey, GetParam().lastChecked);
    Storage::Daily().Save("k", 1);
    Storage::Init(lifecycle);
    EXPECT_EQ(fs::exists(Daily("k")), !GetParam().emptiedAtInit);
}

// Now is March 5, 23:00 local. 23:30 UTC on March 4 is 00:30 local on March 5, the same day,
// although the UTC dates differ. 22:30 UTC is still March 4 locally. A stored time on March 6
// empties the store too, because the check asks for a different day, not an earlier one.
INSTANTIATE_TEST_SUITE_P(
    Storage, DailyAtStart,
    ::testing::Values(DailyCase{"same_local_day", DateTime(2024, 3, 4, 23, 30, 0, DateTimeKind::Utc), false},
                      DailyCase{"earlier_day", DateTime(2024, 3, 4, 22, 30, 0, DateTimeKind::Utc), true},
                      DailyCase{"later_day", DateTime(2024, 3, 6, 0, 0, 0, DateTimeKind::Utc), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorageTest, TheDailyStoreEmptiesWithinASecondOfAForwardOrBackwardDateChange) {
    Storage::Init(lifecycle); // local 23:00 on March 5
    Storage::Daily().Save("k", 1);
    driver.StepFor(30min, 250ms);
    EXPECT_TRUE(fs::exists(Daily("k")));
    driver.StepFor(29min + 59s, 250ms); // local 23:59:59
    EXPECT_TRUE(fs::exists(Daily("k")));
    // From 23:59:59 this reaches 00:00:00.5 on March 6.
    driver.StepFor(1500ms, 250ms);
    EXPECT_FALSE(fs::exists(Daily("k"))) << "midnight passed";
    // The stored time is UTC and so still reads March 5, though the local day is already March 6.
    EXPECT_EQ(SettingsStoreEx::GetDateTime(*settings, Storage::LastTimeCheckedKey).Date(),
              DateTime(2024, 3, 5, DateTimeKind::Utc));

    Storage::Daily().Save("k", 2);
    // This is 13:00 local on March 5, a day before the last check, which must empty the store just
    // like a day after it.
    clock->SetUtcNow(DateTime(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc)); // the device clock set back
    driver.StepFor(1500ms, 250ms);
    EXPECT_FALSE(fs::exists(Daily("k"))) << "back to March 5";
}

TEST(FileSystemTest, PrettyTable) {
    struct Case {
        std::int64_t size;
        const char* text;
    };
    // The unit changes at exact powers of 1024, before rounding: 1048575 is one byte short of a
    // megabyte and shows as 1024.00 Kb. Gb is the largest unit, so 2^40 stays 1024.00 Gb, and a
    // negative size stays in bytes.
    for (const Case& c : std::vector<Case>{{0, "0.00 b"},
                                           {1023, "1023.00 b"},
                                           {1024, "1.00 Kb"},
                                           {1536, "1.50 Kb"},
                                           {1048575, "1024.00 Kb"},
                                           {1048576, "1.00 Mb"},
                                           {std::int64_t{1} << 30, "1.00 Gb"},
                                           {std::int64_t{1} << 40, "1024.00 Gb"},
                                           {-5, "-5.00 b"}})
        EXPECT_EQ(FileSystem::Pretty(c.size), c.text) << c.size;
}

TEST_F(StorageTest, DiskFiguresComeFromThePersistentFolder) {
    // Real disk sizes differ by machine, so only their sign and relation are checked.
    EXPECT_GT(FileSystem::GetTotalDiskSpace(), 0);
    EXPECT_GE(FileSystem::GetTotalDiskSpace(), FileSystem::GetFreeDiskSpace());
    EXPECT_NE(FileSystem::GetTotalDiskSpacePretty().find("b"), std::string::npos);
}

} // namespace
} // namespace SolVendar::Testing
