/*
 * Checks that a chapter set can stand in for the three level files it is made from. Two tests put
 * a set's texts in the catalogue, run the download command on an empty data folder and compare
 * what it fills in with the source; one set is made on the spot, the other is read from the
 * resource folder. Two more hold the shipped set against the level files, first entry by entry and
 * then text for text against the output of Make. The last edits a small valid input one change at
 * a time and expects Make to throw. Apart from that one, the tests read the repository's own
 * resources, so editing a level file without renewing the set fails them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Crypto/Crypto.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Storage/DataFolders.h"
#include "game/Sources/Runtime/Configuration/Chapters/BuiltInChapterSet.h"
#include "game/Sources/Runtime/System/API/Chapters/DownloadChaptersCommand.h"
#include "tests/game/Sources/Runtime/Configuration/Chapters/ChapterSetWorld.h"

namespace Client::Runtime::Testing {
namespace {

// The three parts depend on each other: the order names levels by id, and each chapter is a
// zero-based inclusive range of positions in the order.
struct LevelFiles {
    LevelsConfiguration levels;
    LevelsOrderConfiguration order;
    ChaptersConfiguration chapters;
};

std::string Read(const std::filesystem::path& path) { return Engine::AtomicFile::Read(path).content; }

LevelFiles RepositoryLevelFiles() {
    const std::filesystem::path folder = Engine::DataFolders::DefaultResources();
    LevelFiles files;
    // value() throws on an empty result, so a level file that does not parse ends the test here
    // instead of being compared as an empty configuration.
    files.levels = LevelsConfiguration::Create(Read(folder / "LevelsConfiguration.json")).value();
    files.order = LevelsOrderConfiguration::Parse(Read(folder / "LevelsOrderConfiguration.json")).value();
    files.chapters = ChaptersConfiguration::Parse(Read(folder / "ChaptersConfiguration.json")).value();
    return files;
}

// Levels are compared through the JSON of their layout, so records built in different ways match
// when their layouts do. Anything the layout does not carry takes no part in the comparison.
std::string Text(const LevelConfiguration& level) { return Engine::Json(LevelLayoutConfig(level)).dump(); }

struct BuiltInChapterSetTest : ::testing::Test, ChapterSetWorld {};

// The set and its packs by resource name ("BuiltInLevels/config", "BuiltInLevels/pack_1", ...).
using SetResources = std::map<std::string, std::string>;

SetResources ShippedSetResources() {
    SetResources resources;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::DataFolders::DefaultResources() / "BuiltInLevels"))
        resources["BuiltInLevels/" + entry.path().stem().string()] = Read(entry.path());
    return resources;
}

// Runs the download over the set on an empty persistent-data folder and compares what it
// writes with the three level files: the order, every level of it and the chapters.
void ExpectTheDownloadRebuildsTheLevelFiles(ChapterSetWorld& world, const SetResources& resources) {
    const LevelFiles source = RepositoryLevelFiles();
    for (const auto& [name, text] : resources) world.catalogue.Set(name, text);
    // The files must be absent at the start; otherwise the last check could read a leftover file
    // and pass without the command having written anything.
    for (const char* file : {"LevelsConfiguration.json", "LevelsOrderConfiguration.json", "ChaptersConfiguration.json"})
        ASSERT_FALSE(std::filesystem::exists(world.data.path / file)) << file;

    DownloadChaptersDependencies d;
    d.manager = world.NewManager();
    d.profile = std::make_shared<PlayerProfile>("player");
    d.profile->SetCurrentLevel(static_cast<int>(source.order.Levels.size())); // every pack within reach
    d.settings = world.settings.get();
    d.persistentDataPath = world.data.path;
    // The dependencies are moved into the command below, so the test keeps its own shared pointers
    // to the three empty configurations and reads the results through them.
    auto levels = d.levels = std::make_shared<LevelsConfiguration>();
    auto order = d.order = std::make_shared<LevelsOrderConfiguration>();
    auto chapters = d.chapters = std::make_shared<ChaptersConfiguration>();
    DownloadChaptersCommand command(std::move(d));
    auto response = std::make_shared<SolVendar::GameServer::InitCallResponse>();
    // Configs is optional and has to be created before the entry is added. The entry's URL names a
    // catalogue resource, so the set comes from the texts put there above.
    response->Configs.emplace();
    (*response->Configs)["chapter_set"] = SolVendar::GameServer::ConfigEntry{"resources://BuiltInLevels/config"};
    // Await rethrows the exception of a faulted task, so a failed download ends the test here and
    // not in the comparisons below.
    world.Await(command.Execute(response));

    // The sizes are asserted first because the loop uses one index for both lists.
    ASSERT_EQ(order->Levels.size(), source.order.Levels.size());
    for (std::size_t i = 0; i < order->Levels.size(); ++i) EXPECT_EQ(order->Levels[i].first, source.order.Levels[i].first);
    // Keying by id makes the comparison independent of the order of the records, which the loop
    // above has already checked through the order configuration.
    std::map<std::string, std::string> expected;
    for (const auto& level : *source.levels.Levels) expected[*level->Id()] = Text(*level);
    std::map<std::string, std::string> rebuilt;
    for (const auto& level : *levels->Levels) rebuilt[*level->Id()] = Text(*level);
    // Records the order never names are not carried.
    for (auto it = expected.begin(); it != expected.end();)
        it = source.order.Contains(it->first) ? std::next(it) : expected.erase(it);
    EXPECT_EQ(rebuilt, expected);
    EXPECT_EQ(Engine::Json(*chapters).dump(), Engine::Json(source.chapters).dump());
    // The written files are the ones the game reads.
    EXPECT_EQ(LevelsConfiguration::Create(Read(world.data.path / "LevelsConfiguration.json"))->Levels->size(), rebuilt.size());
}

TEST_F(BuiltInChapterSetTest, TheDownloadRebuildsTheLevelFilesFromTheSet) {
    const LevelFiles source = RepositoryLevelFiles();
    // Goes from Make straight to the download, without the shipped files, so a failure here lies
    // in Make or in the download and not in an outdated resource.
    const BuiltInChapterSet set = BuiltInChapterSet::Make(source.levels, source.order, source.chapters);
    SetResources resources = {{"BuiltInLevels/config", set.config}};
    // Make names its packs as files, while the catalogue is asked for names without an extension,
    // hence the stem.
    for (const auto& pack : set.packs)
        resources["BuiltInLevels/" + std::filesystem::path(pack.first).stem().string()] = pack.second;
    ExpectTheDownloadRebuildsTheLevelFiles(*this, resources);
}

TEST_F(BuiltInChapterSetTest, TheDownloadOfTheShippedSetRebuildsTheShippedLevelFiles) {
    ExpectTheDownloadRebuildsTheLevelFiles(*this, ShippedSetResources());
}

// The shipped set against the three level files without the tool: every pack entry names a
// shipped pack whose SHA-256 it holds, the hashes are unique, the entries cover the order
// from level 1 without gaps, each pack holds exactly its levels' ids in order, and the
// chapters are those of the chapters file.
TEST_F(BuiltInChapterSetTest, TheShippedSetHoldsTheLevelsAndChaptersOfTheLevelFilesWithTheirHashes) {
    const LevelFiles source = RepositoryLevelFiles();
    const SetResources resources = ShippedSetResources();
    const auto config = Engine::Json::parse(resources.at("BuiltInLevels/config"));
    EXPECT_EQ(config["id"], source.chapters.ChapterSetId);
    std::set<std::string> hashes;
    // Number of the level expected next, counted from 1 and carried across the packs. A first pack
    // of 10 lines starts with next at 1 and leaves it at 11, so its "to" must be 10 and the
    // following "from" 11.
    int next = 1;
    for (const auto& pack : config["levels"]) {
        const std::string file = pack["file"].get<std::string>();
        SCOPED_TRACE(file);
        // rfind with position 0 can match at the start alone, which makes this a prefix test; the
        // substr below relies on it.
        ASSERT_EQ(file.rfind("resources://", 0), 0u);
        const auto text = resources.find(file.substr(std::string("resources://").size()));
        ASSERT_NE(text, resources.end());
        const std::string hash = pack["sha256"].get<std::string>();
        // The hash covers the whole pack text, so even a changed line ending in a shipped file
        // shows up here.
        EXPECT_EQ(hash, Engine::Crypto::ToHex(Engine::Crypto::Sha256(text->second)));
        EXPECT_TRUE(hashes.insert(hash).second) << "a hash used twice";
        EXPECT_EQ(pack["from"].get<int>(), next);
        std::istringstream lines(text->second);
        for (std::string line; std::getline(lines, line); ++next) {
            // Guards the index used below: a pack with more lines than the order has levels stops
            // the test instead of reading past the end.
            ASSERT_LT(next - 1, static_cast<int>(source.order.Levels.size()));
            EXPECT_EQ(Engine::Json::parse(line)["id"], source.order.Levels[static_cast<std::size_t>(next - 1)].first);
        }
        EXPECT_EQ(pack["to"].get<int>(), next - 1);
    }
    // Catches a set that is consistent in itself but ends before the last level of the order.
    EXPECT_EQ(next - 1, static_cast<int>(source.order.Levels.size()));
    ASSERT_EQ(config["chapters"].size(), source.chapters.ChaptersOrder->size());
    std::size_t i = 0;
    for (const auto& [id, chapter] : *source.chapters.ChaptersOrder) {
        // Chapters are paired by position, so the shipped list must keep the sequence of
        // ChaptersOrder as well as its ids.
        const auto& shipped = config["chapters"][i++];
        EXPECT_EQ(shipped["id"], id);
        // Both ends of a chapter's range are inclusive: a range of 0 to 1 is 1 - 0 + 1 = 2 levels.
        EXPECT_EQ(shipped["levels_number"], chapter->LevelTo() - chapter->LevelFrom() + 1);
        EXPECT_EQ(shipped["name"], chapter->Name().value_or(""));
        EXPECT_EQ(shipped["config"]["ui_theme_asset_bundle_key"], chapter->AssetBundleKey().value_or(""));
    }
}

// Compares the exact text, so a difference in formatting alone fails too. The loop goes over the
// packs Make returns; an additional file in the folder would not be noticed here.
TEST_F(BuiltInChapterSetTest, TheShippedSetIsTheToolsOutputForTheShippedLevelFiles) {
    const LevelFiles source = RepositoryLevelFiles();
    const BuiltInChapterSet set = BuiltInChapterSet::Make(source.levels, source.order, source.chapters);
    const std::filesystem::path folder = Engine::DataFolders::DefaultResources() / "BuiltInLevels";
    EXPECT_EQ(Read(folder / "config.json"), set.config) << "rerun tools/builtin_levels on the level files";
    for (const auto& pack : set.packs) EXPECT_EQ(Read(folder / pack.first), pack.second) << pack.first;
}

TEST_F(BuiltInChapterSetTest, WhatARebuildCannotGiveBackIsRefused) {
    // Three levels in the order a, b, c, with chapter One on positions 0 to 1 and Two on position
    // 2. Make must accept this base first, or the throws below would prove nothing about the
    // single change in each case.
    LevelFiles base;
    base.levels.Levels.emplace();
    for (const char* id : {"a", "b", "c"}) {
        LevelLayoutConfig layout;
        layout.Id = id;
        base.levels.Levels->push_back(std::make_shared<LevelConfiguration>(layout.ToLevelConfiguration()));
        // The null second member means that the level has no override; one of the cases below puts
        // an override there.
        base.order.Levels.emplace_back(std::string(id), nullptr);
    }
    base.chapters.ChaptersOrder.emplace();
    base.chapters.ChaptersOrder->Set(1, std::make_shared<ChapterConfiguration>("One", 0, 1, "k1"));
    base.chapters.ChaptersOrder->Set(2, std::make_shared<ChapterConfiguration>("Two", 2, 2, "k2"));
    const BuiltInChapterSet good = BuiltInChapterSet::Make(base.levels, base.order, base.chapters);
    ASSERT_EQ(good.packs.size(), 2u);
    const auto config = Engine::Json::parse(good.config).get<ZorvikGameChaptersConfig>();
    EXPECT_TRUE(config.IsValid());
    // Set numbers count from 1 and chapter positions from 0, so chapter Two at position 2 gives a
    // pack that starts at level 3.
    EXPECT_EQ((*config.LevelPackConfigs)[1].From, 3);
    EXPECT_EQ((*config.LevelPackConfigs)[1].FileUrl, "resources://BuiltInLevels/pack_2");
    // A SHA-256 digest is 32 bytes, which is 64 hexadecimal digits.
    EXPECT_EQ((*config.LevelPackConfigs)[0].Hash->size(), 64u);

    struct Case {
        const char* name;
        std::function<void(LevelFiles&)> change;
    };
    // Each case breaks one rule. Moving Two to position 3 leaves position 2 in no chapter, a
    // fourth order entry leaves position 3 in none, "zzz" has no level record, and a range of 2 to
    // 5 runs past the last position, 2.
    const std::vector<Case> cases = {
        {"a gap between chapters", [](LevelFiles& f) { f.chapters.ChaptersOrder->Set(2, std::make_shared<ChapterConfiguration>("Two", 3, 3, "k2")); }},
        {"chapters short of the order", [](LevelFiles& f) { f.order.Levels.emplace_back(std::string("a"), nullptr); }},
        {"an order entry without a record", [](LevelFiles& f) { f.order.Levels[2].first = "zzz"; }},
        {"an override", [](LevelFiles& f) { f.order.Levels[0].second = std::make_shared<OverrideLevelConfiguration>(); }},
        {"a chapter past the order", [](LevelFiles& f) { f.chapters.ChaptersOrder->Set(2, std::make_shared<ChapterConfiguration>("Two", 2, 5, "k2")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This copy still shares the objects behind the pointers, so the chapters are cloned into
        // a new container to keep one case from reaching the next. The level records stay shared,
        // which holds as long as no case edits one in place.
        LevelFiles files = base;
        files.chapters.ChaptersOrder.emplace();
        for (const auto& [id, chapter] : *base.chapters.ChaptersOrder)
            files.chapters.ChaptersOrder->Set(id, std::make_shared<ChapterConfiguration>(*chapter));
        c.change(files);
        EXPECT_THROW(BuiltInChapterSet::Make(files.levels, files.order, files.chapters), Engine::FormatError);
    }
}

} // namespace
} // namespace Client::Runtime::Testing
