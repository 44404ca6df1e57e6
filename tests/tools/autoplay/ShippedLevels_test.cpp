/*
 * Checks how a level is found by its place in the journey or by its id, and how it becomes a
 * document together with the game's settings. The first test works on small configuration files in
 * a temporary folder and rewrites or deletes some of them between calls, so each lookup has to see
 * what is on disk at that moment. The last test runs over the default resources folder and ties
 * the list of shipped levels back to the two lookups, one for journey levels and one for the rest.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Storage/DataFolders.h"
#include "tools/autoplay/lib/ShippedLevels.h"

namespace Autoplay {
namespace {

using Json = nlohmann::ordered_json;

// Leaves out MaxBlockSize, so that a document built from a plain level has to take it from the
// generic settings. Members of extra are assigned last: a known key replaces the value here, a new
// one is added.
Json Level(const std::string& id, Json extra = Json::object()) {
    Json level = {{"Id", id}, {"Field", {{"CellsString", {"pos:0.0", "pos:0.1", "pos:1.0"}}}}, {"TargetScore", 30},
                  {"Colors", {"a", "b"}}};
    for (auto& [key, value] : extra.items()) level[key] = value;
    return level;
}

// A resources folder whose journey order differs from the order of the levels file.
struct ResourcesFolder {
    // The random number keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("autoplay-resources-" + std::to_string(std::random_device{}()));
    ResourcesFolder() {
        // An output stream does not create missing folders, so this has to come before the first
        // Write.
        std::filesystem::create_directories(path);
        // Only "second" carries a block size of its own, 4; "first" falls back to the 7 written
        // below.
        Write("LevelsConfiguration.json", {{"Levels", {Level("first"), Level("second", {{"MaxBlockSize", 4}})}}});
        Write("LevelsOrderConfiguration.json",
              {{"Levels", {{{"Item1", "second"}, {"Item2", nullptr}}, {{"Item1", "first"}, {"Item2", nullptr}}}}});
        Write("GenericLevelConfiguration.json", {{"max_block_size", 7}});
        Write("GameConfiguration.json", {{"ScorePerChip", 3}});
        Write("CellUnlockScoreTableConfiguration.json", {{"ScoreTable", {{"low", 40}}}});
    }
    ~ResourcesFolder() { std::filesystem::remove_all(path); }
    // Replaces a file that exists already. The stream is a temporary that closes at the end of the
    // statement, so the content is on disk before the next lookup reads it.
    void Write(const std::string& name, const Json& content) const { std::ofstream(path / name) << content.dump(); }
};

TEST(ShippedLevels, TheJourneyIndexFollowsTheOrderAndTheBuiltInSettingsApply) {
    const ResourcesFolder resources;
    EXPECT_EQ(JourneyLevel(resources.path, 0)["Id"], "second");
    EXPECT_EQ(JourneyLevel(resources.path, 1)["Id"], "first");
    // The game configuration and the generic settings are the built-in ones, not the readers'
    // defaults (a score of 0 per chip would make every score target unreachable).
    const auto first = ShippedDocument(JourneyLevel(resources.path, 1), resources.path);
    EXPECT_EQ(first.Configuration.ScorePerChip, 3);
    EXPECT_EQ(first.Level.MaxBlockSize(), 7);
    // The level's own 4 wins over the generic 7.
    EXPECT_EQ(ShippedDocument(JourneyLevel(resources.path, 0), resources.path).Level.MaxBlockSize(), 4);

    // The order has two entries, so index 2 is the first one past its end.
    EXPECT_THROW(JourneyLevel(resources.path, 2), Engine::FormatError);
    // Here the index is good, but the order names an id that the levels file does not hold.
    resources.Write("LevelsOrderConfiguration.json", {{"Levels", {{{"Item1", "gone"}, {"Item2", nullptr}}}}});
    EXPECT_THROW(JourneyLevel(resources.path, 0), Engine::FormatError);
    // The level is passed in directly, because the order file is already broken by now: the throw
    // can only come from building the document.
    std::filesystem::remove(resources.path / "GameConfiguration.json");
    EXPECT_THROW(ShippedDocument(Level("first"), resources.path), Engine::FormatError);
}

TEST(ShippedLevels, ALevelIsFoundInEachFileThatHoldsLevels) {
    const Json levels = {Level("a"), Level("b")};
    struct Case {
        const char* name;
        Json file;
    };
    const Case cases[] = {
        {"levels file", {{"Levels", levels}}},
        {"daily-challenge month", {{"Id", "m"}, {"LevelsConfiguration", {{"Levels", levels}}}}},
        {"daily-challenge settings", {{"RegularMilestones", Json::array()}, {"TutorialLevelsConfiguration", {{"Levels", levels}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared with the whole level, so the search has to return it unchanged and not just one
        // with the right id.
        EXPECT_EQ(FindLevel(c.file, "b", "file"), levels[1]);
        EXPECT_THROW(FindLevel(c.file, "c", "file"), Engine::FormatError);
    }
    EXPECT_THROW(FindLevel(Json::array(), "a", "file"), Engine::FormatError);
}

TEST(ShippedLevels, EveryShippedLevelIsListedOnceAndResolves) {
    const std::filesystem::path resources = Engine::DataFolders::DefaultResources();
    const std::vector<ShippedLevel> shipped = ShippedLevels(resources);
    std::set<std::string> ids;
    int journey = 0;
    bool tutorial = false;
    for (const ShippedLevel& level : shipped) {
        SCOPED_TRACE(level.Id);
        // insert gives false for an id that is already in the set, which catches a level listed
        // twice.
        EXPECT_TRUE(ids.insert(level.Id).second);
        if (level.JourneyIndex >= 0) {
            // The counter is the expected index and the number of journey levels in one, so a gap
            // or a swapped pair fails at once. A negative index marks a level outside the journey.
            EXPECT_EQ(level.JourneyIndex, journey++); // the journey comes first, in its order
            EXPECT_EQ(JourneyLevel(resources, level.JourneyIndex)["Id"], level.Id);
        } else {
            std::ifstream file(level.File);
            EXPECT_EQ(FindLevel(Json::parse(file), level.Id, level.File.string())["Id"], level.Id);
            tutorial = tutorial || level.File.filename() == "DailyChallengeGeneralConfiguration.json";
        }
    }
    // Lower bounds, so levels can be added without a change here.
    EXPECT_GE(journey, 30);
    EXPECT_GE(static_cast<int>(shipped.size()) - journey, 31 + 3);
    EXPECT_TRUE(tutorial);
}

} // namespace
} // namespace Autoplay
