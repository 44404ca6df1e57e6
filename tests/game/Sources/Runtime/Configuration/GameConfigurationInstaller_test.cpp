/*
 * Runs the installer against a test folder and checks which source each configuration came from: a
 * persistent copy or the built-in text. A test usually writes copies, edits builtIn and calls
 * UseBuiltIn, runs Install, then compares the container's bindings and the files left on disk.
 * Copies and built-in texts carry different ids, p1 against b1 and b2, so an id tells its origin.
 * Levels and order are replaced as a pair because the order names levels by id; chapters are
 * decided apart.
 */
#include "game/Sources/Runtime/Configuration/GameConfigurationInstaller.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Io/AtomicFile.h"
#include "engine/Storage/DataFolders.h"
#include "game/Sources/Runtime/Activities/Lobby/States/ChapterAssetStates.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/LevelConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/GenericLevelConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"
#include "tests/game/Sources/Runtime/Configuration/LevelFilesTest.h"

namespace Client::Runtime {
namespace {

using Testing::ChaptersJson;
using Testing::LevelJson;
using Testing::LevelsJson;
using Testing::OrderJson;

constexpr const char* LevelsFile = "LevelsConfiguration.json";
constexpr const char* OrderFile = "LevelsOrderConfiguration.json";
constexpr const char* ChaptersFile = "ChaptersConfiguration.json";

struct GameConfigurationInstallerTest : Testing::LevelFilesTest {
    std::shared_ptr<Engine::DiContainer> container = std::make_shared<Engine::DiContainer>();

    void Install() {
        GameConfigurationInstaller installer(folder);
        container->Install(installer);
    }
    // An absent level list and an empty one both give an empty vector, so a test that must tell
    // them apart checks Levels.has_value() itself.
    std::vector<std::string> LevelIds() {
        std::vector<std::string> ids;
        const auto levels = container->Resolve<LevelsConfiguration>();
        if (levels->Levels)
            for (const auto& level : *levels->Levels) ids.push_back(level->Id().value_or("<null>"));
        return ids;
    }
    std::vector<std::string> OrderIds() {
        std::vector<std::string> ids;
        for (const auto& [id, override] : container->Resolve<LevelsOrderConfiguration>()->Levels) ids.push_back(*id);
        return ids;
    }
    int ChapterSet() { return container->Resolve<ChaptersConfiguration>()->ChapterSetId; }
    // Persistent copies with level p1 and chapters of set 5.
    void WritePersistentCopies() {
        // Levels and order both use p1 because the order has to name existing levels; otherwise
        // Install would replace the pair and the tests would see b1 and b2.
        Write(LevelsFile, LevelsJson({LevelJson("p1")}));
        Write(OrderFile, OrderJson({"p1"}));
        Write(ChaptersFile, ChaptersJson(5));
    }
};

using Ids = std::vector<std::string>;

TEST_F(GameConfigurationInstallerTest, FirstStartWritesTheThreeCopiesAndBindsEverything) {
    Install();
    EXPECT_EQ(Read(LevelsFile), builtIn["LevelsConfiguration"]);
    EXPECT_EQ(Read(OrderFile), builtIn["LevelsOrderConfiguration"]);
    EXPECT_EQ(Read(ChaptersFile), builtIn["ChaptersConfiguration"]);
    EXPECT_EQ(LevelIds(), (Ids{"b1", "b2"}));
    EXPECT_EQ(OrderIds(), (Ids{"b1", "b2"}));
    EXPECT_EQ(ChapterSet(), 1);
    EXPECT_TRUE(container->HasBinding<FirstChapterState>());
    EXPECT_TRUE(container->HasBinding<FirstLocalChapterState>());
    EXPECT_TRUE(container->HasBinding<SharedChaptersAssetsState>());
    EXPECT_TRUE(container->Resolve<GenericLevelConfigurationProvider>());
    EXPECT_TRUE(container->Resolve<IConfigurationProvider<InvisibleHandsConfiguration>>());
    EXPECT_FALSE(container->Resolve<LevelsLoadingConfiguration>()->UseLocalLevelsOnly);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(GameConfigurationInstallerTest, ExistingCopiesArePreferredOverAChangedBuiltIn) {
    WritePersistentCopies();
    builtIn["LevelsConfiguration"] = LevelsJson({LevelJson("new1"), LevelJson("new2")});
    builtIn["LevelsOrderConfiguration"] = OrderJson({"new1", "new2"});
    builtIn["ChaptersConfiguration"] = ChaptersJson(9);
    // UseBuiltIn comes after the edits and before Install, so the installer is offered new1, new2
    // and set 9 and still has to choose p1 and set 5.
    UseBuiltIn();
    Install();
    EXPECT_EQ(LevelIds(), (Ids{"p1"}));
    EXPECT_EQ(OrderIds(), (Ids{"p1"}));
    EXPECT_EQ(ChapterSet(), 5);
    EXPECT_EQ(Read(LevelsFile), LevelsJson({LevelJson("p1")}));
    EXPECT_EQ(Read(ChaptersFile), ChaptersJson(5));
}

// A file cut short by an interrupted rewrite is logged, replaced by its built-in copy and
// rewritten; the other files stay.
TEST_F(GameConfigurationInstallerTest, AnUnreadableFileFallsBackAndIsRewritten) {
    // Expected values per broken file. With the levels file broken, the built-in b1 and b2 do not
    // contain the p1 that the order names, so the order is replaced too. With the order broken,
    // the built-in order names b1 and b2, which the p1 file lacks, so the levels follow. A broken
    // chapters file changes the set from 5 to 1 and nothing else.
    struct Case {
        const char* file;
        const char* resource;
        Ids levels, order;
        int chapters;
    };
    const Case cases[] = {
        {LevelsFile, "LevelsConfiguration", {"b1", "b2"}, {"b1", "b2"}, 5},
        {OrderFile, "LevelsOrderConfiguration", {"b1", "b2"}, {"b1", "b2"}, 5},
        {ChaptersFile, "ChaptersConfiguration", {"p1"}, {"p1"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Container and log start empty for each case, so the bindings and the logged file name
        // come from this Install and not from the previous one.
        container = std::make_shared<Engine::DiContainer>();
        log->Clear();
        WritePersistentCopies();
        const std::string whole = Read(c.file);
        Write(c.file, whole.substr(0, whole.size() / 2));
        Install();
        EXPECT_EQ(LevelIds(), c.levels);
        EXPECT_EQ(OrderIds(), c.order);
        EXPECT_EQ(ChapterSet(), c.chapters);
        EXPECT_EQ(Read(c.file), builtIn[c.resource]);
        EXPECT_TRUE(log->Contains(c.file));
        if (std::string(c.file) != ChaptersFile) {
            EXPECT_EQ(Read(ChaptersFile), ChaptersJson(5));
        }
    }
}

// Both files parse here; what fails is their agreement, since the order names p2 and the levels
// hold just p1. Keeping p1 beside the built-in order b1, b2 would disagree again, so both are
// replaced.
TEST_F(GameConfigurationInstallerTest, AnOrderNamingAMissingLevelReplacesLevelsAndOrder) {
    WritePersistentCopies();
    Write(OrderFile, OrderJson({"p1", "p2"}));
    Install();
    EXPECT_TRUE(log->Contains("names the level p2"));
    EXPECT_EQ(LevelIds(), (Ids{"b1", "b2"}));
    EXPECT_EQ(OrderIds(), (Ids{"b1", "b2"}));
    EXPECT_EQ(Read(LevelsFile), builtIn["LevelsConfiguration"]);
    EXPECT_EQ(Read(OrderFile), builtIn["LevelsOrderConfiguration"]);
    EXPECT_EQ(ChapterSet(), 5);
}

// The flag comes from the built-in loading configuration and outranks copies that are readable and
// agree with each other.
TEST_F(GameConfigurationInstallerTest, UseLocalLevelsOnlyRewritesLevelsAndOrderButNotChapters) {
    WritePersistentCopies();
    builtIn["LevelsLoadingConfiguration"] = R"({"UseLocalLevelsOnly": true})";
    UseBuiltIn();
    Install();
    EXPECT_EQ(LevelIds(), (Ids{"b1", "b2"}));
    EXPECT_EQ(OrderIds(), (Ids{"b1", "b2"}));
    EXPECT_EQ(ChapterSet(), 5);
    EXPECT_EQ(Read(LevelsFile), builtIn["LevelsConfiguration"]);
    EXPECT_EQ(Read(OrderFile), builtIn["LevelsOrderConfiguration"]);
    EXPECT_EQ(Read(ChaptersFile), ChaptersJson(5));
    EXPECT_TRUE(container->Resolve<LevelsLoadingConfiguration>()->UseLocalLevelsOnly);
}

TEST_F(GameConfigurationInstallerTest, AnOrderWithOnlyLevelsOrderIsReadInKeyOrder) {
    WritePersistentCopies();
    // Levels a and b have to exist, or the order would be replaced by the built-in one. This file
    // lists a first and the order lists b first, so the result b, a shows that keys are read in
    // file order and not sorted.
    Write(LevelsFile, LevelsJson({LevelJson("a"), LevelJson("b")}));
    Write(OrderFile, R"({"LevelsOrder": {"b": null, "a": null}})");
    Install();
    EXPECT_EQ(OrderIds(), (Ids{"b", "a"}));
    const nlohmann::ordered_json written = *container->Resolve<LevelsOrderConfiguration>();
    EXPECT_TRUE(written.contains("Levels"));
    EXPECT_TRUE(written.contains("LevelsOrder"));
}

// A missing built-in resource: levels bind without a list; order and chapters stop the binding.
TEST_F(GameConfigurationInstallerTest, AMissingBuiltInIsLogged) {
    // The flags follow the sequence of binding: levels, order, chapters, then the loading
    // configuration and the providers. Without the built-in order nothing after the levels is
    // bound; without the chapters the order is still bound. Missing levels stop nothing and just
    // leave Levels unset.
    struct Case {
        const char* resource;
        const char* logged;
        bool order, chapters, providers;
    };
    const Case cases[] = {
        {"LevelsConfiguration", "Failed to load JSON file: LevelsConfiguration.json", true, true, true},
        {"LevelsOrderConfiguration", "Failed to load JSON file: LevelsOrderConfiguration.json", false, false, false},
        {"ChaptersConfiguration", "Failed to load JSON file: ChaptersConfiguration.json", true, false, false},
    };
    const auto full = builtIn;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource);
        // Files written by the previous case would serve as persistent copies and hide the missing
        // resource. builtIn is restored from full for a like reason: one resource is missing per
        // case.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        container = std::make_shared<Engine::DiContainer>();
        log->Clear();
        builtIn = full;
        builtIn.erase(c.resource);
        UseBuiltIn();
        Install();
        EXPECT_TRUE(log->Contains(c.logged));
        ASSERT_TRUE(container->HasBinding<LevelsConfiguration>());
        EXPECT_EQ(container->Resolve<LevelsConfiguration>()->Levels.has_value(), std::string(c.resource) != "LevelsConfiguration");
        EXPECT_EQ(container->HasBinding<LevelsOrderConfiguration>(), c.order);
        EXPECT_EQ(container->HasBinding<ChaptersConfiguration>(), c.chapters);
        EXPECT_EQ(container->HasBinding<LevelsLoadingConfiguration>(), c.providers);
        EXPECT_EQ(container->HasBinding<GenericLevelConfigurationProvider>(), c.providers);
    }
}

// Needs no container: the built-in text is stored at the given path and the parsed levels are
// returned. The name copy.json shows that the path argument decides where the copy goes.
TEST_F(GameConfigurationInstallerTest, LoadResourcesLevelsWritesAndParsesTheBuiltIn) {
    const auto levels = GameConfigurationInstaller::LoadResourcesLevels("LevelsConfiguration.json", File("copy.json"));
    ASSERT_TRUE(levels && levels->Levels);
    EXPECT_EQ(levels->Levels->size(), 2u);
    EXPECT_EQ(Read("copy.json"), builtIn["LevelsConfiguration"]);
}

// The shipped copies: every order id has a level, every level of the order lies in a chapter.
TEST(BuiltInLevelFilesTest, ReadCleanlyAndAgree) {
    Engine::ScopedLogCapture log;
    const auto folder = Engine::DataFolders::DefaultResources();
    const auto text = [&](const char* name) { return Engine::AtomicFile::Read(folder / name).content; };
    const auto levels = LevelsConfiguration::Create(text("LevelsConfiguration.json"));
    const auto order = LevelsOrderConfiguration::Parse(text("LevelsOrderConfiguration.json"));
    const auto chapters = ChaptersConfiguration::Parse(text("ChaptersConfiguration.json"));
    ASSERT_TRUE(levels && order && chapters);
    // An empty order would let the loop below pass without checking a level.
    ASSERT_FALSE(order->Levels.empty());
    for (int index = 0; index < static_cast<int>(order->Levels.size()); ++index) {
        // index is a position in the order, not in the levels file; the same position has to lead
        // to a level and to a chapter.
        EXPECT_TRUE(LevelConfigurationExtensions::LevelConfiguration(*levels, *order, index));
        EXPECT_GE(ChapterConfigurationExtensions::GetChapterIndex(index, *chapters)->Value(), 0) << index;
    }
    EXPECT_EQ(log->Count(Engine::LogLevel::Error) + log->Count(Engine::LogLevel::Warning), 0u);
}

} // namespace
} // namespace Client::Runtime
