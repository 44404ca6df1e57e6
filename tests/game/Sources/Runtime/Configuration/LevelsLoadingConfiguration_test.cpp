/*
 * Checks that three loading flags are read from a JSON resource in a given folder, and that a
 * missing, broken or unreadable resource gives defaults and a log message instead of a failure.
 * Except for the built-in resource, the tests work in a temporary folder: WriteResource puts the
 * text there and Load reads it. Where messages matter, a log capture is opened before Load is
 * called.
 */
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Storage/DataFolders.h"

namespace Client::Runtime {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, made in SetUp and removed in TearDown, so that resources written
// by one test are not seen by another.
class LevelsLoadingConfigurationTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and
        // pattern then holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "levels-loading-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code form does not throw on a file system error, so a failed clean-up does not
        // fail the test. TearDown also runs when SetUp failed; folder is then empty and there is
        // nothing to remove.
        fs::remove_all(folder, ignored);
    }
    void WriteResource(const std::string& text) {
        // ASSERT ends this helper alone; the calling test goes on with the failure recorded.
        ASSERT_TRUE(Engine::AtomicFile::Write(folder / LevelsLoadingConfiguration::FileName, text));
    }

    fs::path folder;
};

bool AllDefault(const LevelsLoadingConfiguration& c) {
    return !c.UseLocalLevelsOnly && !c.UseLocalBundlesOnly && !c.UseLocalDailyChallengeLevelsOnly;
}

TEST_F(LevelsLoadingConfigurationTest, TheBuiltInResourceReadsCleanly) {
    Engine::ScopedLogCapture log;
    const LevelsLoadingConfiguration read = LevelsLoadingConfiguration::Load(Engine::DataFolders::DefaultResources());
    EXPECT_EQ(log->Count(Engine::LogLevel::Error) + log->Count(Engine::LogLevel::Warning), 0u);
    // Downloaded levels and tunings may replace the built-in ones; no asset-bundle service
    // exists, so chapter assets are always the local ones; the debug daily-challenge level
    // (a developer's file) is off.
    EXPECT_FALSE(read.UseLocalLevelsOnly);
    EXPECT_TRUE(read.UseLocalBundlesOnly);
    EXPECT_FALSE(read.UseLocalDailyChallengeLevelsOnly);
}

TEST_F(LevelsLoadingConfigurationTest, ReadsEachFlag) {
    WriteResource(R"({"UseLocalLevelsOnly": true, "uselocalbundlesonly": false, "UseLocalDailyChallengeLevelsOnly": true})");
    const LevelsLoadingConfiguration read = LevelsLoadingConfiguration::Load(folder);
    EXPECT_TRUE(read.UseLocalLevelsOnly);
    EXPECT_FALSE(read.UseLocalBundlesOnly);
    EXPECT_TRUE(read.UseLocalDailyChallengeLevelsOnly);

    const nlohmann::ordered_json written = read;
    WriteResource(written.dump());
    const LevelsLoadingConfiguration again = LevelsLoadingConfiguration::Load(folder);
    EXPECT_EQ(nlohmann::ordered_json(again), written);
}

// A broken resource leaves the application on the defaults, with the reason in the log.
TEST_F(LevelsLoadingConfigurationTest, BadResourceIsLoggedAndDefaulted) {
    struct Case {
        const char* name;
        std::optional<std::string> text; // none: no file
        const char* logged;
        bool bundles; // UseLocalBundlesOnly expected
    };
    // In the wrong-types case just the two bad flags fall back to false; the valid true between
    // them is kept, hence bundles is true there. The number 1 is not taken as true.
    const Case cases[] = {
        {"missing", std::nullopt, "Failed to load JSON file: LevelsLoadingConfiguration.json", false},
        {"empty", std::string(), "not valid JSON", false},
        {"cut short", std::string(R"({"UseLocalLevelsOnly": tr)"), "not valid JSON", false},
        {"not an object", std::string("[true, true, true]"), "not a JSON object", false},
        {"wrong types", std::string(R"({"UseLocalLevelsOnly": "yes", "UseLocalBundlesOnly": true,
            "UseLocalDailyChallengeLevelsOnly": 1})"), "UseLocalDailyChallengeLevelsOnly", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        // Removes the file of the turn before, so that a case without text really finds none.
        fs::remove(folder / LevelsLoadingConfiguration::FileName, ignored);
        if (c.text) WriteResource(*c.text);
        Engine::ScopedLogCapture log;
        const LevelsLoadingConfiguration read = LevelsLoadingConfiguration::Load(folder);
        EXPECT_FALSE(read.UseLocalLevelsOnly);
        EXPECT_EQ(read.UseLocalBundlesOnly, c.bundles);
        EXPECT_FALSE(read.UseLocalDailyChallengeLevelsOnly);
        EXPECT_TRUE(log->Contains(c.logged));
    }

    // A folder where the file should be cannot be read.
    fs::remove(folder / LevelsLoadingConfiguration::FileName);
    fs::create_directory(folder / LevelsLoadingConfiguration::FileName);
    Engine::ScopedLogCapture log;
    EXPECT_TRUE(AllDefault(LevelsLoadingConfiguration::Load(folder)));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
}

} // namespace
} // namespace Client::Runtime
