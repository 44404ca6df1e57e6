/*
 * Drives the chapter level manager against a test host and checks which sets and packs it
 * requests, what it keeps and when a set becomes the current one. Most tests publish a set with
 * its packs, call Update with a set URL and a wanted level, then look at request counts, the set
 * id, the log and the levels that can be read. A set id of -1 means that no set has been applied;
 * it changes only once the set is valid and the packs within reach are held. Cache, settings and
 * catalogue belong to the world, so a second manager on the same world behaves like a later start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "packages/platform/Settings/SettingsStoreEx.h"
#include "tests/game/Sources/Runtime/Configuration/Chapters/ChapterSetWorld.h"

namespace Client::Runtime::Testing {
namespace {

using Manager = ZorvikGameChapterLevelManager;

struct ZorvikGameChapterLevelManagerTest : ::testing::Test, ChapterSetWorld {
    // Chapters of 10, 10 and 10 levels in packs from 1, 11 and 21.
    void PublishThreePacks(const std::string& set = "/sets/a.json") {
        PublishSet(set, 3, {10, 10, 10},
                   {{1, 10, "h1", "/packs/1.txt"}, {11, 20, "h2", "/packs/2.txt"}, {21, 30, "h3", "/packs/3.txt"}});
    }
    // Base classes are constructed before members, so the world's settings store exists by the
    // time NewManager takes its pointer.
    std::shared_ptr<Manager> manager = NewManager();
};

TEST_F(ZorvikGameChapterLevelManagerTest, TopsUpToTheWantedLevelAndThenOnlyWhatCameWithinReach) {
    PublishThreePacks();
    int loaded = 0;
    auto connection = manager->ChaptersConfigLoaded.Connect([&] { ++loaded; });
    // Level 15 lies in pack 11-20, so the packs from 1 and 11 are fetched and the one from 21 is
    // left alone.
    Update(*manager, "/sets/a.json", 15);
    EXPECT_EQ(host.Count("/packs/1.txt"), 1u);
    EXPECT_EQ(host.Count("/packs/2.txt"), 1u);
    EXPECT_EQ(host.Count("/packs/3.txt"), 0u);
    EXPECT_EQ(manager->ChaptersSetId(), 3);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(settings->GetString(Manager::KeyChaptersConfigFileUrl), host.Url("/sets/a.json"));
    // The setting maps each held hash to the URL it was fetched from. This is how a later manager
    // knows what is already in the cache.
    const auto stored = SolVendar::SettingsStoreEx::GetObject<std::map<std::string, std::string>>(
        *settings, Manager::PacksHashesKey, {});
    EXPECT_EQ(stored, (std::map<std::string, std::string>{{"h1", host.Url("/packs/1.txt")}, {"h2", host.Url("/packs/2.txt")}}));

    ASSERT_TRUE(manager->GetLevelConfig(11));
    EXPECT_EQ(manager->GetLevelConfig(11)->LayoutConfig.Id, "level_11"); // line 0 of pack 11-20
    // PackLine uses the level number as the bank id, so 20 shows that the last line of the pack
    // was picked.
    EXPECT_EQ(manager->GetLevelConfig(20)->BankId, 20);
    EXPECT_FALSE(manager->GetLevelConfig(25)); // its pack is not held
    // Unlike 25, which belongs to the set but whose pack is missing, 31 lies past the last level
    // of the set. Both give an empty result.
    EXPECT_FALSE(manager->GetLevelConfig(31));
    EXPECT_EQ(manager->GetLevelConfigs(18, 10).size(), 3u); // 18, 19, 20, then the missing pack

    // A second top-up fetches neither the set nor the packs held, only the one now in reach.
    manager->SetDownloadTillLevelNumber(25);
    Await(manager->Update());
    EXPECT_EQ(host.Count("/sets/a.json"), 1u);
    EXPECT_EQ(host.Count("/packs/1.txt"), 1u);
    EXPECT_EQ(host.Count("/packs/2.txt"), 1u);
    EXPECT_EQ(host.Count("/packs/3.txt"), 1u);
    EXPECT_EQ(manager->GetLevelConfig(25)->LayoutConfig.Id, "level_25");
    // The set was not loaded again, so the signal has not fired a second time.
    EXPECT_EQ(loaded, 1);
}

TEST_F(ZorvikGameChapterLevelManagerTest, AHeldHashIsReadFromItsFirstUrl) {
    PublishThreePacks();
    // The first run stores h1 with the URL of /packs/1.txt, and the second manager below depends
    // on that entry.
    Update(*manager, "/sets/a.json", 30);
    // A new set gives pack 1 another URL under the same hash; that URL is never asked for.
    PublishSet("/sets/b.json", 4, {10, 10, 10},
               {{1, 10, "h1", "/packs/moved.txt"}, {11, 20, "h2", "/packs/2.txt"}, {21, 30, "h3", "/packs/3.txt"}});
    auto next = NewManager(); // a later start: the held hashes come from the stored setting
    Update(*next, "/sets/b.json", 30);
    EXPECT_EQ(host.Count("/packs/moved.txt"), 0u);
    EXPECT_EQ(next->ChaptersSetId(), 4);
    // The level is read from the file cached under the old URL, although the current set names the
    // new one.
    EXPECT_EQ(next->GetLevelConfig(3)->LayoutConfig.Id, "level_3");
}

// A pack file passes when it has at least as many lines as its range has levels and each line in
// the range parses. A file that fails is removed from the cache and ends the top-up, and the set
// stays unapplied until a later Update succeeds.
TEST_F(ZorvikGameChapterLevelManagerTest, PackLineCounts) {
    struct Case {
        const char* name;
        std::string text; // the file of pack 11-20
        bool passes;
    };
    const std::string nine = PackText(11, 9);
    // Levels 11 to 14, an empty line, then 16 to 21 make 4 + 1 + 6 = 11 lines. That is enough for
    // a pack of ten, so the empty line itself is what fails the file.
    const std::string withEmptyLine = PackText(11, 4) + "\n" + PackText(16, 6);
    // Nesting this deep, with a key after it, overflows the stack of a parser that takes it.
    const std::string deepLine = "{\"data\": " + std::string(100000, '[') + std::string(100000, ']') + ", \"id\": \"x\"}\n";
    for (const Case& c : {Case{"9 lines", nine, false}, Case{"12 lines", PackText(11, 12), true},
                          Case{"10 lines, no final line feed", PackText(11, 10).substr(0, PackText(11, 10).size() - 1), true},
                          Case{"an empty line", withEmptyLine, false}, Case{"a broken line", PackText(11, 5) + "{\n" + PackText(16, 5), false},
                          Case{"a line nested too deep", PackText(11, 5) + deepLine + PackText(17, 4), false}}) {
        SCOPED_TRACE(c.name);
        // A new world for each case starts with an empty cache, log and request count; otherwise a
        // pack cached by one case would be served to the next.
        ChapterSetWorld world;
        world.PublishSet("/set.json", 1, {10, 10, 10},
                         {{1, 10, "h1", "/p1.txt"}, {11, 20, "h2", "/p2.txt"}, {21, 30, "h3", "/p3.txt"}});
        // Must come after PublishSet, which has already published a full pack at this path.
        world.host.Publish("/p2.txt", c.text);
        auto target = world.NewManager();
        world.Update(*target, "/set.json", 30);
        const std::string cached = world.downloader->LocalFilenameForUrl(world.host.Url("/p2.txt"));
        EXPECT_EQ(std::filesystem::exists(cached), c.passes);
        EXPECT_EQ(world.host.Count("/p3.txt"), c.passes ? 1u : 0u); // a failed pack stops the top-up
        EXPECT_EQ(target->ChaptersSetId(), c.passes ? 1 : -1);
        if (!c.passes) {
            EXPECT_TRUE(world.Logged("is not a valid LevelPack. File will be deleted."));
            EXPECT_TRUE(world.Logged("File for LevelPack (11-20) from " + world.host.Url("/p2.txt") +
                                     " is not valid. Aborting loading."));
            // Mended on the host, the next top-up of the same run fetches it again.
            world.host.Publish("/p2.txt", PackText(11, 10));
            // The manager still has the set URL and the wanted level from the first Update, so
            // neither is set again.
            world.Await(target->Update());
            // One request for the bad file and one for the mended file. A count of 1 would mean
            // that the bad file was still being used.
            EXPECT_EQ(world.host.Count("/p2.txt"), 2u);
            EXPECT_EQ(target->ChaptersSetId(), 1);
            EXPECT_EQ(target->GetLevelConfig(30)->LayoutConfig.Id, "level_30");
        }
    }
}

TEST_F(ZorvikGameChapterLevelManagerTest, EmptyLineIsNamed) {
    PublishThreePacks();
    host.Publish("/packs/2.txt", PackText(11, 4) + "\n" + PackText(16, 6));
    Update(*manager, "/sets/a.json", 30);
    EXPECT_TRUE(Logged("Can't parse LevelData in line 4 in LevelPack (11-20) at "));
}

TEST_F(ZorvikGameChapterLevelManagerTest, ADuplicateHashIsSkippedAndTheSetApplied) {
    PublishSet("/dup.json", 2, {10, 10}, {{1, 10, "same", "/d1.txt"}, {11, 20, "h2", "/d2.txt"}});
    // The set names the same hash for a second entry with another URL.
    auto set = Engine::Json::parse(SetText(2, {10, 10}, {{1, 10, "same", "/d1.txt"}, {11, 20, "h2", "/d2.txt"}}));
    // This entry repeats the range 1-10, so the set remains valid and nothing but the hash check
    // can skip it. As both entries start at 1, the one listed first has to keep its place for its
    // URL to win.
    set["levels"].push_back({{"from", 1}, {"to", 10}, {"sha256", "same"}, {"file", host.Url("/d3.txt")}});
    host.Publish("/dup.json", set.dump());
    Update(*manager, "/dup.json", 30);
    EXPECT_EQ(host.Count("/d3.txt"), 0u);
    EXPECT_EQ(manager->ChaptersSetId(), 2);
    EXPECT_EQ(manager->PacksHashUrlMap().at("same"), host.Url("/d1.txt"));
    EXPECT_TRUE(Logged("has the hash same of another pack of the set; it is skipped."));
}

TEST_F(ZorvikGameChapterLevelManagerTest, AFailedPackLeavesTheSetWaiting) {
    PublishThreePacks();
    host.Respond("/packs/2.txt", 404);
    Update(*manager, "/sets/a.json", 30);
    // Pack 21-30 is within reach of level 30, but loading stops at the first failure and does not
    // go on to it.
    EXPECT_EQ(host.Count("/packs/3.txt"), 0u);
    EXPECT_EQ(manager->ChaptersSetId(), -1);
    // The set URL is stored only when the set is applied, so a later start does not take up a set
    // whose packs are incomplete.
    EXPECT_FALSE(settings->HasKey(Manager::KeyChaptersConfigFileUrl));
    EXPECT_TRUE(Logged("Failed to load LevelPack from " + host.Url("/packs/2.txt") + ". Aborting loading."));
    EXPECT_EQ(manager->PacksHashUrlMap().count("h1"), 1u); // the pack before it is held
}

TEST_F(ZorvikGameChapterLevelManagerTest, ConcurrentLoadsShareOneRequest) {
    PublishThreePacks();
    // The delay keeps the first request open while the second load starts, so the second call has
    // to join it.
    host.Delay("/sets/a.json", 50ms);
    manager->SetChaptersConfigUrl(host.Url("/sets/a.json"));
    auto first = manager->LoadChaptersConfig();
    auto second = manager->LoadChaptersConfig();
    EXPECT_TRUE(AwaitResult(std::move(first)));
    EXPECT_TRUE(AwaitResult(std::move(second)));
    EXPECT_EQ(host.Count("/sets/a.json"), 1u);
}

TEST_F(ZorvikGameChapterLevelManagerTest, AnInvalidSetIsNotApplied) {
    // The ranges 1-10 and 12-30 leave level 11 uncovered. Validity is checked before any pack is
    // requested, which is why even the sound first pack has a count of 0.
    PublishSet("/bad.json", 5, {10, 20}, {{1, 10, "b1", "/b1.txt"}, {12, 30, "b2", "/b2.txt"}});
    Update(*manager, "/bad.json", 30);
    EXPECT_EQ(manager->ChaptersSetId(), -1);
    EXPECT_EQ(host.Count("/b1.txt"), 0u);
    EXPECT_TRUE(Logged("Chapter set config 5 is not valid. There is no levelPack for level 11"));
}

TEST_F(ZorvikGameChapterLevelManagerTest, TheBuiltInSetResolvesWithoutARequest) {
    catalogue.Set("BuiltInLevels/config", SetText(42, {2}, {{1, 2, "b", "/never.txt"}}));
    // No set URL has been given or stored, so the manager takes the set from the catalogue,
    // without an Update.
    manager->ResolveCurrentConfig();
    EXPECT_EQ(manager->ChaptersSetId(), 42);
    // Existence is a matter of the set's numbering: level 2 exists although its pack has never
    // been fetched.
    EXPECT_TRUE(manager->DoesLevelExist(2));
    EXPECT_FALSE(manager->DoesLevelExist(3));
    EXPECT_EQ(manager->IndexOfChapter((*manager->ChaptersConfig()->Chapters)[0]), 0);
    EXPECT_EQ(manager->IndexOfChapter(ZorvikGameChapterConfig{}), -1);
    EXPECT_EQ(host.Count("/never.txt"), 0u);
}

// The set lists its packs as 11-20 and then 1-10, and reading it must put the one from 1 first.
TEST_F(ZorvikGameChapterLevelManagerTest, PacksAreSortedByFromWhenRead) {
    auto set = Engine::Json::parse(SetText(1, {20}, {{11, 20, "b", "/b.txt"}, {1, 10, "a", "/a.txt"}}));
    host.Publish("/s.json", set.dump());
    manager->SetChaptersConfigUrl(host.Url("/s.json"));
    // Loading the set places its file in the cache, and LoadChaptersConfigFromFile reads only from
    // there. That is why the URL that was never loaded gives an empty result below.
    EXPECT_TRUE(AwaitResult(manager->LoadChaptersConfig()));
    const auto read = manager->LoadChaptersConfigFromFile(host.Url("/s.json"));
    ASSERT_TRUE(read);
    EXPECT_EQ((*read->LevelPackConfigs)[0].From, 1);
    EXPECT_FALSE(manager->LoadChaptersConfigFromFile(host.Url("/not-cached.json")));
}

} // namespace
} // namespace Client::Runtime::Testing
