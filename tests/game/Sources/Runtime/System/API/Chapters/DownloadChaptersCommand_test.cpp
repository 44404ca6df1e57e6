#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Io/AtomicFile.h"
#include "game/Sources/Runtime/System/API/Chapters/DownloadChaptersCommand.h"
#include "tests/game/Sources/Runtime/Configuration/Chapters/ChapterSetWorld.h"

namespace Client::Runtime::Testing {
namespace {

// Answers each key with an asset of its own and records the keys asked for.
struct RecordingChapterAssets final : IGetChapterAssetCommand {
    // The coroutine never suspends and ignores the token, so an asset is available as soon as the
    // command awaits it.
    Engine::Task<std::shared_ptr<ChapterAsset>> Execute(std::string key, Engine::CancellationToken) override {
        keys.push_back(key);
        co_return Asset(key);
    }
    // The first request for a key creates its asset and later ones return the same pointer. The
    // tests can therefore compare by identity: a state equal to Asset("theme_1") was filled with
    // that key. Calling this from a test leaves the recorded keys alone.
    std::shared_ptr<ChapterAsset> Asset(const std::string& key) {
        auto& asset = assets[key];
        if (!asset) asset = std::make_shared<ChapterAsset>();
        return asset;
    }
    std::vector<std::string> keys;
    std::map<std::string, std::shared_ptr<ChapterAsset>> assets;
};

// The single asset made here is in no entry of RecordingChapterAssets, so a pointer comparison
// tells the local choice from a downloaded one. The counter shows how often the command fell back
// to it.
struct RecordingLocalChapterAsset final : IGetLocalChapterAssetCommand {
    std::shared_ptr<ChapterAsset> Execute(const std::string&) override {
        ++calls;
        return asset;
    }
    int calls = 0;
    std::shared_ptr<ChapterAsset> asset = std::make_shared<ChapterAsset>();
};

// Never reaches a public host: answers what the test sets.
struct ScriptedConnection final : ICheckInternetConnectionCommand {
    Engine::Task<bool> Execute(Engine::CancellationToken) override {
        ++calls;
        co_return connected;
    }
    bool connected = true;
    int calls = 0;
};

// One start of the command over the world: the configurations in force, the profile and the
// recording stand-ins.
struct ChaptersRun : ChapterSetWorld {
    // The starting state is chosen so that a restore is visible: the old ids, the old theme and
    // the saved level must all be back after a run that fails.
    ChaptersRun() {
        // The levels in force before the run: two built-in levels in one chapter.
        levels->Levels.emplace();
        for (const char* id : {"old_1", "old_2"}) {
            LevelLayoutConfig layout;
            layout.Id = id;
            levels->Levels->push_back(std::make_shared<LevelConfiguration>(layout.ToLevelConfiguration()));
            order->Levels.emplace_back(std::string(id), nullptr);
        }
        chapters->ChaptersOrder.emplace();
        // Chapter ranges count levels from 0 and include both ends, so 0 to 1 covers the two
        // levels added above.
        chapters->ChaptersOrder->Set(0, std::make_shared<ChapterConfiguration>("Old", 0, 1, "old_theme"));
        // The setting's key is "bundle_" followed by the theme's key, and 1 marks that bundle as
        // held. ChapterAssetChoices sets it to 0 to get the local asset instead.
        settings->SetInt("bundle_old_theme", 1);
        settings->SetInt("bundle_theme_1", 1);
        // Stands for a level in progress. The command removes this file when it puts a new set in
        // force, so its presence after a run shows whether the levels were replaced.
        Engine::AtomicFile::Write(data.path / "saved_level.json", "{}");
    }

    // Chapters of 10 and 10 levels; packs 1-10 and 11-20.
    void PublishTwoChapters(const std::string& path = "/chapters/set.json") {
        // Pack ranges count from 1 while chapters and the player's current level count from 0. The
        // 8 is the set's id, which the tests find again in ChapterSetId.
        PublishSet(path, 8, {10, 10}, {{1, 10, "p1", "/cp/1.txt"}, {11, 20, "p2", "/cp/2.txt"}});
    }

    // Each command gets its own manager, while the configurations, profile, settings and folder
    // are shared with the fixture. What one run changes is what the next one finds.
    std::unique_ptr<DownloadChaptersCommand> NewCommand() {
        NewDownloader();
        DownloadChaptersDependencies d;
        d.manager = manager = NewManager();
        d.levels = levels;
        d.order = order;
        d.chapters = chapters;
        d.profile = profile;
        d.levelsLoading = levelsLoading;
        d.getChapterAsset = assets;
        d.getLocalChapterAsset = localAsset;
        d.firstChapter = first;
        d.firstLocalChapter = firstLocal;
        d.currentChapter = current;
        d.ready = chaptersReady;
        d.connection = connection;
        // This is a plain pointer, so the fixture's settings must outlive the command. They do,
        // because the command is a member of the derived struct and is destroyed before the base's
        // members.
        d.settings = settings.get();
        d.persistentDataPath = data.path;
        // The writer is copied here, so a test has to set it before it starts a run. When it is
        // empty, the command still writes its files.
        d.write = write;
        return std::make_unique<DownloadChaptersCommand>(std::move(d));
    }
    // One run of a new command with a response naming `path` as the chapter set.
    void RunWith(const std::string& path) { RunResponse(Response({{"chapter_set", path}})); }
    // The command is kept in a member, so it stays alive while its coroutine runs. A second call
    // replaces it and keeps the rest of the world.
    void RunResponse(std::shared_ptr<const SolVendar::GameServer::InitCallResponse> response) {
        command = NewCommand();
        Await(command->Execute(std::move(response)));
    }

    std::vector<std::string> OrderIds() const {
        std::vector<std::string> ids;
        for (const auto& entry : order->Levels) ids.push_back(entry.first.value_or("<none>"));
        return ids;
    }
    bool Exists(const char* name) const { return std::filesystem::exists(data.path / name); }
    // This form of last_write_time throws when the file doesn't exist, so it may be used only
    // after a run that wrote it.
    std::filesystem::file_time_type WriteTime(const char* name) const { return std::filesystem::last_write_time(data.path / name); }

    std::shared_ptr<LevelsConfiguration> levels = std::make_shared<LevelsConfiguration>();
    std::shared_ptr<LevelsOrderConfiguration> order = std::make_shared<LevelsOrderConfiguration>();
    std::shared_ptr<ChaptersConfiguration> chapters = std::make_shared<ChaptersConfiguration>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<RecordingChapterAssets> assets = std::make_shared<RecordingChapterAssets>();
    std::shared_ptr<RecordingLocalChapterAsset> localAsset = std::make_shared<RecordingLocalChapterAsset>();
    std::shared_ptr<FirstChapterState> first = std::make_shared<FirstChapterState>();
    std::shared_ptr<FirstLocalChapterState> firstLocal = std::make_shared<FirstLocalChapterState>();
    std::shared_ptr<CurrentChapterState> current = std::make_shared<CurrentChapterState>();
    std::shared_ptr<DownloadChaptersReadyState> chaptersReady = std::make_shared<DownloadChaptersReadyState>();
    std::shared_ptr<ScriptedConnection> connection = std::make_shared<ScriptedConnection>();
    std::function<Engine::FileWriteResult(const std::filesystem::path&, std::string_view)> write;
    std::shared_ptr<ZorvikGameChapterLevelManager> manager;
    std::unique_ptr<DownloadChaptersCommand> command;
};

// The setup is a separate struct and not part of the fixture, so tests with tables can create a
// fresh ChaptersRun for each row.
struct DownloadChaptersCommandTest : ::testing::Test, ChaptersRun {};

TEST_F(DownloadChaptersCommandTest, TheFirstStartTreatsTheSetAsNewAndWritesTheThreeFiles) {
    PublishTwoChapters();
    RunWith("/chapters/set.json");
    // Current level 0: packs up to level 10 are fetched.
    EXPECT_EQ(host.Count("/cp/1.txt"), 1u);
    // The run wants levels up to 10 past the current one. At level 0 that is level 10, which pack
    // 1 covers completely.
    EXPECT_EQ(host.Count("/cp/2.txt"), 0u);
    ASSERT_EQ(order->Levels.size(), 10u);
    EXPECT_EQ(OrderIds().front(), "level_1");
    ASSERT_EQ(levels->Levels->size(), 10u);
    // Index 3 is the fourth level, so bank 4 and "hash_4" show that the records follow the order
    // of the pack's lines.
    EXPECT_EQ((*levels->Levels)[3]->BankId(), 4);
    EXPECT_EQ((*levels->Levels)[3]->ContentHash(), "hash_4");
    EXPECT_EQ(chapters->ChapterSetId, 8);
    ASSERT_EQ(chapters->Count(), 2u);
    // The second chapter keeps its whole range although its pack is not held yet.
    EXPECT_EQ(chapters->GetChapterByIndex(1)->LevelFrom(), 10);
    EXPECT_EQ(chapters->GetChapterByIndex(1)->LevelTo(), 19);
    EXPECT_EQ(chapters->GetChapterByIndex(1)->AssetBundleKey(), "theme_2");
    // The saved level belonged to the replaced levels and must not be resumed in the new ones.
    EXPECT_FALSE(Exists("saved_level.json"));

    // The files read back as the records in memory.
    const auto readLevels = LevelsConfiguration::Create(Engine::AtomicFile::Read(data.path / "LevelsConfiguration.json").content);
    ASSERT_TRUE(readLevels);
    ASSERT_EQ(readLevels->Levels->size(), 10u);
    EXPECT_EQ((*readLevels->Levels)[9]->Id(), "level_10");
    EXPECT_EQ((*readLevels->Levels)[9]->TargetScore(), 100);
    EXPECT_EQ((*readLevels->Levels)[9]->MaxBlockSize(), 6);
    const auto readOrder = LevelsOrderConfiguration::Parse(Engine::AtomicFile::Read(data.path / "LevelsOrderConfiguration.json").content);
    ASSERT_TRUE(readOrder);
    EXPECT_EQ(readOrder->Levels.size(), 10u);
    const auto readChapters = ChaptersConfiguration::Parse(Engine::AtomicFile::Read(data.path / "ChaptersConfiguration.json").content);
    ASSERT_TRUE(readChapters);
    EXPECT_EQ(readChapters->ChapterSetId, 8);
    EXPECT_EQ(readChapters->Count(), 2u);

    // The setting holds the cache's file name for the set's address, not the address itself. A
    // later run that finds the same name there treats the set as known and applies the top-up
    // rule.
    const std::string fileName = std::filesystem::path(downloader->LocalFilenameForUrl(host.Url("/chapters/set.json"))).filename().string();
    EXPECT_EQ(settings->GetString(DownloadChaptersCommand::ChaptersConfigFileName), fileName);
    EXPECT_TRUE(chaptersReady->Value());
    EXPECT_EQ(first->Value(), assets->Asset("theme_1"));
    EXPECT_EQ(current->Value(), assets->Asset("theme_1"));
    // A new set is fetched without asking for the connection first; only a top-up asks.
    EXPECT_EQ(connection->calls, 0);
}

TEST_F(DownloadChaptersCommandTest, TheSameSetIsToppedUpOnlyNearItsEndAndWithAConnection) {
    PublishSet("/chapters/set.json", 8, {10, 10, 10},
               {{1, 10, "p1", "/cp/1.txt"}, {11, 20, "p2", "/cp/2.txt"}, {21, 30, "p3", "/cp/3.txt"}});
    profile->SetCurrentLevel(8);
    RunWith("/chapters/set.json");
    ASSERT_EQ(order->Levels.size(), 20u); // up to level 18 wanted: packs 1 and 2
    const auto levelsWritten = WriteTime("LevelsConfiguration.json");

    struct Case {
        const char* name;
        int currentLevel;
        bool connected;
        std::size_t orderAfter;
        bool checksConnection;
    };
    // With 20 levels held, level 8 leaves 12 and nothing is asked. Level 11 leaves 9, so the
    // connection is checked, and offline the run ends there. Online, levels up to 21 are wanted,
    // which brings in pack 3 and makes 30. The row that rebuilds has to come last, because the
    // others expect 20 levels and the first write time.
    for (const Case& c : {Case{"12 left", 8, true, 20, false}, Case{"9 left, offline", 11, false, 20, true},
                          Case{"9 left, online", 11, true, 30, true}}) {
        SCOPED_TRACE(c.name);
        profile->SetCurrentLevel(c.currentLevel);
        connection->connected = c.connected;
        // The counter runs on across commands, so it is cleared to count this row alone.
        connection->calls = 0;
        // The first run removed the file. It is put back so that each row can show whether its own
        // run removed it.
        Engine::AtomicFile::Write(data.path / "saved_level.json", "{}");
        const std::size_t setRequests = host.Count("/chapters/set.json");
        RunWith("/chapters/set.json");
        EXPECT_EQ(connection->calls, c.checksConnection ? 1 : 0);
        EXPECT_EQ(order->Levels.size(), c.orderAfter);
        const bool rebuilt = c.orderAfter != 20;
        EXPECT_EQ(Exists("saved_level.json"), !rebuilt);
        // Comparing with the time of the first write shows that a run without a rebuild didn't
        // touch the file at all, not even with equal content.
        EXPECT_EQ(WriteTime("LevelsConfiguration.json") != levelsWritten, rebuilt);
        if (!rebuilt) {
            EXPECT_EQ(host.Count("/chapters/set.json"), setRequests);
        }
        EXPECT_EQ(host.Count("/cp/3.txt"), rebuilt ? 1u : 0u);
        // Levels count from 0, so level 8 lies in the first chapter (0 to 9) and level 11 in the
        // second (10 to 19). The current asset follows the player even when nothing is downloaded.
        EXPECT_EQ(current->Value(), assets->Asset(c.currentLevel < 10 ? "theme_1" : "theme_2"));
    }
}

TEST_F(DownloadChaptersCommandTest, ASetThatCannotBeLoadedOrGivesNoLevelRestoresEverything) {
    struct Case {
        const char* name;
        std::function<void(ChaptersRun&)> script;
    };
    const std::vector<Case> cases = {
        {"set missing", [](ChaptersRun& t) { t.host.Respond("/chapters/set.json", 404); }},
        {"set invalid",
         [](ChaptersRun& t) {
             // The first pack ends at 10 and the second starts at 12, so level 11 is in no pack
             // and the set is rejected.
             t.PublishSet("/chapters/set.json", 8, {10, 10}, {{1, 10, "p1", "/cp/1.txt"}, {12, 20, "p2", "/cp/2.txt"}});
         }},
        {"first pack missing",
         [](ChaptersRun& t) {
             t.PublishTwoChapters();
             t.host.Respond("/cp/1.txt", 404);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each row, since a run stores the set's name and the next row would
        // then start with a known set.
        ChaptersRun t;
        c.script(t);
        t.RunWith("/chapters/set.json");
        EXPECT_EQ(t.OrderIds(), (std::vector<std::string>{"old_1", "old_2"}));
        EXPECT_EQ(t.levels->Levels->size(), 2u);
        ASSERT_EQ(t.chapters->Count(), 1u);
        // The earlier chapters were built without a set id, so -1 shows that the whole earlier
        // configuration is back, not only its list of chapters.
        EXPECT_EQ(t.chapters->ChapterSetId, -1);
        EXPECT_TRUE(t.Exists("saved_level.json")); // mended: the level in progress survives
        EXPECT_FALSE(t.Exists("LevelsConfiguration.json"));
        EXPECT_EQ(t.first->Value(), t.assets->Asset("old_theme"));
        // The set counts as applied: a later start takes it up by the top-up rule.
        EXPECT_FALSE(t.settings->GetString(DownloadChaptersCommand::ChaptersConfigFileName).empty());
    }
}

// Fault mended: the set's download had no total bound; a host that accepts and never answers
// held the start for the download cache's low-speed limit (30 s in the game).
TEST_F(DownloadChaptersCommandTest, AStalledSetOrPackEndsTheRunAtTheBoundAndTheNextStartRebuilds) {
    // Both kinds of download are stalled in turn, because the bound has to hold for the set as
    // well as for a pack.
    for (const char* stalled : {"/chapters/set.json", "/cp/1.txt"}) {
        SCOPED_TRACE(stalled);
        ChaptersRun t;
        t.PublishTwoChapters();
        t.host.Stall(stalled);
        const auto began = t.clock->Monotonic();
        t.RunWith("/chapters/set.json");
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(t.clock->Monotonic() - began);
        EXPECT_GE(took, DownloadChaptersCommand::DownloadBound);
        // The clock advances only in frames, so the run can end a little after the bound. The
        // margin allows three frames.
        EXPECT_LE(took, DownloadChaptersCommand::DownloadBound + 300ms) << "virtual time: 100 ms frames";
        EXPECT_TRUE(t.chaptersReady->Value());
        EXPECT_EQ(t.OrderIds(), (std::vector<std::string>{"old_1", "old_2"}));
        EXPECT_TRUE(t.Exists("saved_level.json"));
        EXPECT_FALSE(t.Exists("LevelsConfiguration.json"));
        EXPECT_EQ(t.first->Value(), t.assets->Asset("old_theme"));
        // This differs from a 404 or an invalid set, where the name is stored. After a stall it
        // stays out, so the next start treats the set as new and doesn't wait until the player
        // nears the end.
        EXPECT_EQ(t.settings->GetString(DownloadChaptersCommand::ChaptersConfigFileName), "") << "not applied: the next start rebuilds";
        EXPECT_TRUE(t.Logged("was not downloaded within 3000 ms"));
    }
}

TEST_F(DownloadChaptersCommandTest, ATopUpThatGivesNoLevelRestoresAndKeepsTheSave) {
    PublishTwoChapters();
    // Level 1 wants levels up to 11, one more than pack 1 holds, so both packs are fetched and 20
    // levels are in force.
    profile->SetCurrentLevel(1);
    RunWith("/chapters/set.json");
    ASSERT_EQ(order->Levels.size(), 20u);
    // The held packs' files are gone from the cache: the set loads, but gives no level.
    std::filesystem::remove(downloader->LocalFilenameForUrl(host.Url("/cp/1.txt")));
    std::filesystem::remove(downloader->LocalFilenameForUrl(host.Url("/cp/2.txt")));
    // Level 12 leaves 8 of the 20 levels, few enough for a top-up, so the run really reaches the
    // set whose pack files were just removed.
    profile->SetCurrentLevel(12);
    Engine::AtomicFile::Write(data.path / "saved_level.json", "{}");
    RunWith("/chapters/set.json");
    EXPECT_EQ(connection->calls, 1);
    EXPECT_EQ(order->Levels.size(), 20u);
    EXPECT_EQ(chapters->Count(), 2u);
    EXPECT_TRUE(Exists("saved_level.json"));
}

TEST_F(DownloadChaptersCommandTest, ALevelListedTwiceGetsTwoOrderEntriesAndOneRecord) {
    host.Publish("/twice.json", SetText(3, {3}, {{1, 3, "t", "/twice.txt"}}));
    host.Publish("/twice.txt", PackLine(1, "same") + "\n" + PackLine(2) + "\n" + PackLine(3, "same") + "\n");
    RunWith("/twice.json");
    EXPECT_EQ(OrderIds(), (std::vector<std::string>{"same", "level_2", "same"}));
    ASSERT_EQ(levels->Levels->size(), 2u);
    // Bank 1 belongs to the first line; a 3 here would mean that the repeated line had replaced
    // the record.
    EXPECT_EQ((*levels->Levels)[0]->BankId(), 1); // the first line's record
}

TEST_F(DownloadChaptersCommandTest, NoResponseOrNoChapterSetPutsTheFirstChapterIntoBothStates) {
    RunResponse(nullptr);
    EXPECT_TRUE(Logged("InitCallResponse is null."));
    EXPECT_EQ(first->Value(), assets->Asset("old_theme"));
    EXPECT_EQ(current->Value(), assets->Asset("old_theme"));
    EXPECT_FALSE(chaptersReady->Value());

    // Both states are cleared, because otherwise the values left by the first run would satisfy
    // the checks of the second.
    first->SetValue(nullptr);
    current->SetValue(nullptr);
    RunResponse(Response({{"other", "/x.json"}}));
    EXPECT_TRUE(Logged("names no usable \"chapter_set\""));
    EXPECT_EQ(first->Value(), assets->Asset("old_theme"));
    EXPECT_EQ(current->Value(), assets->Asset("old_theme"));
    EXPECT_EQ(OrderIds(), (std::vector<std::string>{"old_1", "old_2"}));
    EXPECT_TRUE(Exists("saved_level.json"));
    // With no name stored, a later response that does name a set is handled as a first start.
    EXPECT_FALSE(settings->HasKey(DownloadChaptersCommand::ChaptersConfigFileName));
}

TEST_F(DownloadChaptersCommandTest, AFailedWriteLeavesTheAssetsResolvedAndTheNextRunRebuilds) {
    PublishTwoChapters();
    std::vector<std::string> written;
    // The name is recorded before the failure is returned, so the list shows attempts. It ends at
    // the order file, which proves that the chapters file isn't tried after a failed write.
    write = [&](const std::filesystem::path& path, std::string_view bytes) {
        written.push_back(path.filename().string());
        if (path.filename() == "LevelsOrderConfiguration.json") return Engine::FileWriteResult{false, "disk full"};
        return Engine::AtomicFile::Write(path, bytes);
    };
    RunWith("/chapters/set.json");
    EXPECT_EQ(written, (std::vector<std::string>{"LevelsConfiguration.json", "LevelsOrderConfiguration.json"}));
    EXPECT_FALSE(Exists("ChaptersConfiguration.json"));
    EXPECT_TRUE(Logged("disk full"));
    EXPECT_EQ(first->Value(), assets->Asset("theme_1"));
    EXPECT_EQ(current->Value(), assets->Asset("theme_1"));
    // The set's name is stored only once the files are written. Had it been stored here, the next
    // run would see a known set and leave the incomplete files as they are.
    EXPECT_FALSE(settings->HasKey(DownloadChaptersCommand::ChaptersConfigFileName));
    EXPECT_TRUE(chaptersReady->Value());

    // An empty writer brings back the command's own writing. The next run has the same address,
    // yet it rebuilds because no name was stored.
    write = nullptr;
    written.clear();
    RunWith("/chapters/set.json");
    EXPECT_TRUE(Exists("LevelsOrderConfiguration.json"));
    EXPECT_TRUE(Exists("ChaptersConfiguration.json"));
    EXPECT_TRUE(settings->HasKey(DownloadChaptersCommand::ChaptersConfigFileName));
}

TEST_F(DownloadChaptersCommandTest, ChapterAssetChoices) {
    PublishTwoChapters();
    struct Case {
        const char* name;
        int currentLevel;
        bool firstBundleHeld;
        // These two keys are what FirstChapterState and CurrentChapterState must hold after the
        // run; they differ once the player has left the first chapter.
        const char* firstKey;   // null: the local asset
        const char* currentKey; // null: the local asset
    };
    // The setting matters only in the first two rows: at level 0 without the bundle both states
    // take the local asset. In the last two rows the first chapter's asset is asked for although
    // its bundle isn't marked as held. The rows share one world, so the third also shows that the
    // local asset is replaced again.
    for (const Case& c : {Case{"level 0, bundle held", 0, true, "theme_1", "theme_1"},
                          Case{"level 0, no bundle yet", 0, false, nullptr, nullptr},
                          Case{"second chapter", 12, false, "theme_1", "theme_2"},
                          // No chapter holds level 40: the last chapter's asset.
                          Case{"past the chapters", 40, false, "theme_1", "theme_2"}}) {
        SCOPED_TRACE(c.name);
        settings->SetInt("bundle_theme_1", c.firstBundleHeld ? 1 : 0);
        profile->SetCurrentLevel(c.currentLevel);
        RunWith("/chapters/set.json");
        EXPECT_EQ(first->Value(), c.firstKey ? assets->Asset(c.firstKey) : localAsset->asset);
        EXPECT_EQ(current->Value(), c.currentKey ? assets->Asset(c.currentKey) : localAsset->asset);
    }
    EXPECT_EQ(localAsset->calls, 1); // filled once, then kept
}

} // namespace
} // namespace Client::Runtime::Testing
