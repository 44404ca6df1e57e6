/*
 * Checks the order in which levels are played and the lookup of a level by its place in that
 * order. The order is read from JSON in one of two forms, a Levels array of Item1 and Item2 pairs
 * or a LevelsOrder object whose key order counts. The lookup tests then join two sources: the
 * order gives the id at an index, and the level list gives the configuration with that id.
 */
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/LevelConfigurationExtensions.h"

namespace Client::Runtime {
namespace {

using Json = nlohmann::ordered_json;

std::vector<std::string> Ids(const LevelsOrderConfiguration& order) {
    std::vector<std::string> ids;
    for (const auto& [id, override] : order.Levels) ids.push_back(id.value_or("<null>"));
    return ids;
}

TEST(LevelsOrderConfigurationTest, OnlyLevelsOrderGivesItsKeyOrderAndWritesBothKeys) {
    const auto order = LevelsOrderConfiguration::Parse(
        R"({"LevelsOrder": {"z_first": null, "a_second": {"TargetScore": 50, "ScaleBRC": 0.5}, "m_third": null}})");
    ASSERT_TRUE(order);
    // The ids are not in alphabetical order, so a sorting map on the way would give a_second first
    // and fail here.
    EXPECT_EQ(Ids(*order), (std::vector<std::string>{"z_first", "a_second", "m_third"}));
    ASSERT_TRUE(order->Levels[1].second);
    EXPECT_EQ(order->Levels[1].second->TargetScore(), 50);

    const Json written = *order;
    ASSERT_TRUE(written.contains("Levels"));
    ASSERT_TRUE(written.contains("LevelsOrder"));
    EXPECT_EQ(written["Levels"][0], (Json{{"Item1", "z_first"}, {"Item2", nullptr}}));
    EXPECT_EQ(written["LevelsOrder"].size(), 3u);
    // The text now holds both keys; reading it must give the three pairs once, not three from
    // each.
    const auto again = LevelsOrderConfiguration::Parse(written.dump());
    ASSERT_TRUE(again);
    EXPECT_EQ(Json(*again), written);
}

TEST(LevelsOrderConfigurationTest, LevelsIsUsedAsItStandsAndOverridesAreCarried) {
    const auto order = LevelsOrderConfiguration::Parse(R"({"Levels": [
        {"Item1": "b", "Item2": {"TargetScore": 7, "MaxBlockSize": 6, "IsHard": true, "InvisibleHand": "hard"}},
        {"Item1": "a", "Item2": null}, "junk", {"Item1": "b"}],
        "LevelsOrder": {"x": null}})");
    ASSERT_TRUE(order);
    // Levels wins over LevelsOrder when both are there. The text element is skipped, the null
    // override is kept as an entry, and the repeated b stays as a second entry.
    EXPECT_EQ(Ids(*order), (std::vector<std::string>{"b", "a", "b"}));
    EXPECT_EQ(order->LevelsOrder().size(), 1u);
    const Json written = *order;
    const Json override = written["Levels"][0]["Item2"];
    EXPECT_EQ(override["TargetScore"], 7);
    EXPECT_EQ(override["MaxBlockSize"], 6);
    EXPECT_EQ(override["IsHard"], true);
    EXPECT_EQ(override["InvisibleHand"], "hard");
    // A setting the override did not give is left out when written, so it stays different from one
    // that was set.
    EXPECT_FALSE(override.contains("ScaleBRC"));
    EXPECT_TRUE(written["Levels"][1]["Item2"].is_null());
}

TEST(LevelsOrderConfigurationTest, CopyHasNewContainers) {
    auto order = *LevelsOrderConfiguration::Parse(R"({"LevelsOrder": {"a": null, "b": null}})");
    const LevelsOrderConfiguration copy(order);
    order.Levels.clear();
    EXPECT_EQ(Ids(copy), (std::vector<std::string>{"a", "b"}));
}

TEST(LevelsOrderConfigurationTest, TextThatIsNoObjectReadsAsNone) {
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(LevelsOrderConfiguration::Parse("[]"));
    EXPECT_FALSE(LevelsOrderConfiguration::Parse(R"({"Levels": [{"Item1": )"));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 2u);
}

LevelsConfiguration Levels(const std::string& text) {
    auto levels = LevelsConfiguration::Create(text);
    // ASSERT cannot be used in a function that returns a value, so a failure is recorded and an
    // empty configuration lets the test go on.
    EXPECT_TRUE(levels);
    return levels.value_or(LevelsConfiguration{});
}

TEST(LevelConfigurationExtensionsTest, LevelAtAnIndex) {
    const LevelsConfiguration levels = Levels(R"({"Levels": [{"Id": "a", "TargetScore": 1}, {"Id": "b", "TargetScore": 2},
        {"Id": "a", "TargetScore": 3}]})");
    const auto order = *LevelsOrderConfiguration::Parse(R"({"LevelsOrder": {"b": null, "a": null, "gone": null}})");
    // Index 0 is b in the order though b stands second in the list, so TargetScore is 2.
    EXPECT_EQ(LevelConfigurationExtensions::LevelConfiguration(levels, order, 0)->TargetScore(), 2);
    // Two levels with one id: the first is played.
    EXPECT_EQ(LevelConfigurationExtensions::LevelConfiguration(levels, order, 1)->TargetScore(), 1);
    try {
        LevelConfigurationExtensions::LevelConfiguration(levels, order, 3);
        ADD_FAILURE() << "no error past the order";
    } catch (const Engine::ArgumentOutOfRangeError& error) {
        EXPECT_STREQ(error.what(), "No level configuration in order for player level 3!");
    }
    EXPECT_THROW(LevelConfigurationExtensions::LevelConfiguration(levels, order, -1), Engine::ArgumentOutOfRangeError);
    // An id the levels lack is a clear error naming it, not a dereference of nothing.
    try {
        // Index 2 is within the order, so the failure comes from the level list and has a
        // different error type.
        LevelConfigurationExtensions::LevelConfiguration(levels, order, 2);
        ADD_FAILURE() << "no error for a missing level";
    } catch (const Engine::KeyNotFoundError& error) {
        EXPECT_NE(std::string(error.what()).find("gone"), std::string::npos);
    }
}

TEST(LevelConfigurationExtensionsTest, DebugLevel) {
    const LevelsConfiguration levels = Levels(R"({"Levels": [{"Id": "a"}, {"Id": "b"}]})");
    Engine::ScopedLogCapture log;
    EXPECT_EQ(LevelConfigurationExtensions::DebugLevelConfiguration(levels, std::string("b"))->Id(), "b");
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
    // An unknown id falls back to the first level in the list, and the log names the id that was
    // asked for.
    EXPECT_EQ(LevelConfigurationExtensions::DebugLevelConfiguration(levels, std::string("zz"))->Id(), "a");
    EXPECT_TRUE(log->Contains("No debug level configuration with id zz!"));
    // With no list there is no first level to fall back to, so the result is null.
    EXPECT_EQ(LevelConfigurationExtensions::DebugLevelConfiguration(LevelsConfiguration{}, std::string("a")), nullptr);
}

} // namespace
} // namespace Client::Runtime
