#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Io/AtomicFile.h"
#include "engine/Storage/DataFolders.h"
#include "game/Sources/Runtime/Configuration/Chapters/BuiltInChapterSet.h"
#include "game/Sources/Runtime/System/API/Chapters/DownloadChaptersCommand.h"
#include "tests/game/Sources/Runtime/Configuration/Chapters/ChapterSetWorld.h"

namespace Client::Runtime::Testing {
namespace {

struct LevelFiles {
    LevelsConfiguration levels;
    LevelsOrderConfiguration order;
    ChaptersConfiguration chapters;
};

std::string Read(const std::filesystem::path& path) { return Engine::AtomicFile::Read(path).content; }

LevelFiles RepositoryLevelFiles() {
    const std::filesystem::path folder = Engine::DataFolders::DefaultResources();
    LevelFiles files;
    files.levels = LevelsConfiguration::Create(Read(folder / "LevelsConfiguration.json")).value();
    files.order = LevelsOrderConfiguration::Parse(Read(folder / "LevelsOrderConfiguration.json")).value();
    files.chapters = ChaptersConfiguration::Parse(Read(folder / "ChaptersConfiguration.json")).value();
    return files;
}

std::string Text(const LevelConfiguration& level) { return Engine::Json(LevelLayoutConfig(level)).dump(); }

struct BuiltInChapterSetTest : ::testing::Test, ChapterSetWorld {};

TEST_F(BuiltInChapterSetTest, TheDownloadRebuildsTheLevelFilesFromTheSet) {
    const LevelFiles source = RepositoryLevelFiles();
    const BuiltInChapterSet set = BuiltInChapterSet::Make(source.levels, source.order, source.chapters);
    catalogue.Set("BuiltInLevels/config", set.config);
    for (const auto& pack : set.packs)
        catalogue.Set("BuiltInLevels/" + std::filesystem::path(pack.first).stem().string(), pack.second);

    DownloadChaptersDependencies d;
    d.manager = NewManager();
    d.profile = std::make_shared<PlayerProfile>("player");
    d.profile->SetCurrentLevel(static_cast<int>(source.order.Levels.size())); // every pack within reach
    d.settings = settings.get();
    d.persistentDataPath = data.path;
    auto levels = d.levels = std::make_shared<LevelsConfiguration>();
    auto order = d.order = std::make_shared<LevelsOrderConfiguration>();
    auto chapters = d.chapters = std::make_shared<ChaptersConfiguration>();
    DownloadChaptersCommand command(std::move(d));
    auto response = std::make_shared<SolVendar::GameServer::InitCallResponse>();
    response->Configs.emplace();
    (*response->Configs)["chapter_set"] = SolVendar::GameServer::ConfigEntry{"resources://BuiltInLevels/config"};
    Await(command.Execute(response));

    ASSERT_EQ(order->Levels.size(), source.order.Levels.size());
    for (std::size_t i = 0; i < order->Levels.size(); ++i) EXPECT_EQ(order->Levels[i].first, source.order.Levels[i].first);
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
    EXPECT_EQ(LevelsConfiguration::Create(Read(data.path / "LevelsConfiguration.json"))->Levels->size(), rebuilt.size());
}

TEST_F(BuiltInChapterSetTest, TheShippedSetIsTheToolsOutputForTheShippedLevelFiles) {
    const LevelFiles source = RepositoryLevelFiles();
    const BuiltInChapterSet set = BuiltInChapterSet::Make(source.levels, source.order, source.chapters);
    const std::filesystem::path folder = Engine::DataFolders::DefaultResources() / "BuiltInLevels";
    EXPECT_EQ(Read(folder / "config.json"), set.config) << "rerun tools/builtin_levels on the level files";
    for (const auto& pack : set.packs) EXPECT_EQ(Read(folder / pack.first), pack.second) << pack.first;
}

TEST_F(BuiltInChapterSetTest, WhatARebuildCannotGiveBackIsRefused) {
    LevelFiles base;
    base.levels.Levels.emplace();
    for (const char* id : {"a", "b", "c"}) {
        LevelLayoutConfig layout;
        layout.Id = id;
        base.levels.Levels->push_back(std::make_shared<LevelConfiguration>(layout.ToLevelConfiguration()));
        base.order.Levels.emplace_back(std::string(id), nullptr);
    }
    base.chapters.ChaptersOrder.emplace();
    base.chapters.ChaptersOrder->Set(1, std::make_shared<ChapterConfiguration>("One", 0, 1, "k1"));
    base.chapters.ChaptersOrder->Set(2, std::make_shared<ChapterConfiguration>("Two", 2, 2, "k2"));
    const BuiltInChapterSet good = BuiltInChapterSet::Make(base.levels, base.order, base.chapters);
    ASSERT_EQ(good.packs.size(), 2u);
    const auto config = Engine::Json::parse(good.config).get<ZorvikGameChaptersConfig>();
    EXPECT_TRUE(config.IsValid());
    EXPECT_EQ((*config.LevelPackConfigs)[1].From, 3);
    EXPECT_EQ((*config.LevelPackConfigs)[1].FileUrl, "resources://BuiltInLevels/pack_2");
    EXPECT_EQ((*config.LevelPackConfigs)[0].Hash->size(), 64u);

    struct Case {
        const char* name;
        std::function<void(LevelFiles&)> change;
    };
    const std::vector<Case> cases = {
        {"a gap between chapters", [](LevelFiles& f) { f.chapters.ChaptersOrder->Set(2, std::make_shared<ChapterConfiguration>("Two", 3, 3, "k2")); }},
        {"chapters short of the order", [](LevelFiles& f) { f.order.Levels.emplace_back(std::string("a"), nullptr); }},
        {"an order entry without a record", [](LevelFiles& f) { f.order.Levels[2].first = "zzz"; }},
        {"an override", [](LevelFiles& f) { f.order.Levels[0].second = std::make_shared<OverrideLevelConfiguration>(); }},
        {"a chapter past the order", [](LevelFiles& f) { f.chapters.ChaptersOrder->Set(2, std::make_shared<ChapterConfiguration>("Two", 2, 5, "k2")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
