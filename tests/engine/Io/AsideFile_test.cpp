/*
 * Checks how a file is moved aside under a suffixed name, in a temporary folder made for each
 * test. One mode keeps every earlier copy by numbering the names, the other keeps a single copy
 * and overwrites it. The result converts to bool and carries either the new path or an error text.
 */
#include "engine/Io/AsideFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Io/AtomicFile.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class AsideFileTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable string and not a
        // temporary or a literal.
        std::string pattern = (fs::temp_directory_path() / "aside-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a failed clean-up cannot fail a test
        // that has passed.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    std::string Text(const fs::path& file) { return AtomicFile::Read(file).content; }

    fs::path folder;
};

TEST_F(AsideFileTest, KeepOlderTakesTheFirstFreeNameAndNeverReplacesOne) {
    const fs::path file = folder / "player_profile";
    for (const char* text : {"first", "second", "third"}) {
        ASSERT_TRUE(AtomicFile::Write(file, text));
        const AsideResult moved = MoveAside(file, ".corrupt", AsideMode::KeepOlder);
        ASSERT_TRUE(moved) << moved.error;
        EXPECT_FALSE(fs::exists(file));
    }
    // The first copy gets the bare suffix and numbering starts at 2, so the oldest copy has no
    // number and the highest number is the latest.
    EXPECT_EQ(Text(folder / "player_profile.corrupt"), "first");
    EXPECT_EQ(Text(folder / "player_profile.corrupt-2"), "second");
    EXPECT_EQ(Text(folder / "player_profile.corrupt-3"), "third");
}

TEST_F(AsideFileTest, ReplaceOlderKeepsOnlyTheLatest) {
    const fs::path file = folder / "init_call_response.json";
    for (const char* text : {"first", "second"}) {
        ASSERT_TRUE(AtomicFile::Write(file, text));
        const AsideResult moved = MoveAside(file, ".corrupt", AsideMode::ReplaceOlder);
        ASSERT_TRUE(moved) << moved.error;
        EXPECT_EQ(moved.aside, folder / "init_call_response.json.corrupt");
    }
    EXPECT_EQ(Text(folder / "init_call_response.json.corrupt"), "second");
    EXPECT_FALSE(fs::exists(folder / "init_call_response.json.corrupt-2"));
}

TEST_F(AsideFileTest, AMissingFileIsAnErrorInBothModes) {
    for (AsideMode mode : {AsideMode::KeepOlder, AsideMode::ReplaceOlder}) {
        const AsideResult moved = MoveAside(folder / "absent", ".corrupt", mode);
        EXPECT_FALSE(moved);
        EXPECT_NE(moved.error.find("absent"), std::string::npos) << moved.error;
    }
    // A failed move must not leave an empty or partial file under the aside name either.
    EXPECT_TRUE(fs::is_empty(folder));
}

} // namespace
