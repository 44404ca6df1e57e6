/*
 * Tests which profile the provider hands out for each state of the main file and its backup, what
 * it logs on the way and what it leaves on disk. The files are written for real below the
 * fixture's folder, and a scripted random source fixes the number in a new player's name. Further
 * tests cover the rule of one live instance, whose place is freed by Dispose or by destruction,
 * and a folder that cannot be written.
 */
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfileProvider.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfileJson.h"
#include "tests/game/Sources/Runtime/Activities/PlayerProfile/ProfileTest.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime::Testing {
namespace {

// The text serves both as file content and as the expected content after a run, so the comparisons
// are exact to the byte.
std::string Named(const std::string& name) { return PlayerProfileJson::ToText(PlayerProfile(name)); }

// One state of a file on disk. The good flag is stated by hand rather than derived from the
// content, so it is an expectation of its own.
struct FileCase {
    const char* name;
    std::optional<std::string> content; // nullopt: no file
    bool good;                          // holds a profile
};

// An empty file differs from a missing one: it exists, so it counts as an error. The "null" case
// is valid JSON that still holds no profile, and the garbage case is a profile cut off in the
// middle.
const std::vector<FileCase>& MainCases() {
    static const std::vector<FileCase> cases{
        {"missing", std::nullopt, false},
        {"empty", "", false},
        {"byte-order mark and good", "\xEF\xBB\xBF" + Named("Main"), true},
        {"garbage", "{\"PlayerName\":\"Main\",\"Soft", false},
        {"JSON null", "null", false},
        {"good", Named("Main"), true},
    };
    return cases;
}

const std::vector<FileCase>& BackupCases() {
    static const std::vector<FileCase> cases{
        {"missing", std::nullopt, false},
        {"garbage", "\x01\x02 not json", false},
        {"good", Named("Backup"), true},
    };
    return cases;
}

struct PlayerProfileProviderTest : ProfileTest {};

// Runs all 18 pairs of the six main and three backup states. The log and both files are shared by
// the passes, so each pass clears them first.
TEST_F(PlayerProfileProviderTest, TheMainFileThenTheBackupThenANewWrittenProfile) {
    for (const FileCase& main : MainCases()) {
        for (const FileCase& backup : BackupCases()) {
            SCOPED_TRACE(std::string("main ") + main.name + ", backup " + backup.name);
            log->Clear();
            std::filesystem::remove(Main());
            std::filesystem::remove(Backup());
            if (main.content) WriteAll(Main(), *main.content);
            if (backup.content) WriteAll(Backup(), *backup.content);
            const bool createsNew = !main.good && !backup.good;
            TestSupport::ScopedScriptedRandom random;
            // A number is scripted only when a new profile is due. The check of Remaining at the
            // end of the pass then shows that it was really drawn.
            if (createsNew) random.Source().Add(9999);

            PlayerProfileProvider provider(folder.path);
            const auto profile = provider.GetPlayerProfile();
            ASSERT_TRUE(profile);
            EXPECT_EQ(provider.GetPlayerProfile(), profile) << "held after the first call";
            const std::string expectedName = main.good ? "Main" : backup.good ? "Backup" : "Player 9999";
            EXPECT_EQ(profile->PlayerName(), expectedName);

            // An error is due for a file that exists but holds no profile; a missing file is no
            // error. The backup counts only when the main file failed. With garbage in both there
            // are two errors, with a missing main and a garbage backup one, and with a good main
            // and a garbage backup none.
            std::size_t expectedErrors = 0;
            if (!main.good && main.content) ++expectedErrors;
            if (!main.good && !backup.good && backup.content) ++expectedErrors;
            EXPECT_EQ(Errors().size(), expectedErrors);

            if (createsNew)
                EXPECT_EQ(ReadAll(Main()), Named("Player 9999")) << "the new profile is written at once";
            else if (main.content)
                EXPECT_EQ(ReadAll(Main()), *main.content) << "nothing is written back";
            else
                EXPECT_FALSE(std::filesystem::exists(Main())) << "a backup profile is not written back at once";
            EXPECT_EQ(random.Source().Remaining(), 0u);
        }
    }
}

TEST_F(PlayerProfileProviderTest, OneLiveInstanceAtATime) {
    {
        PlayerProfileProvider first(folder.path);
        EXPECT_EQ(PlayerProfileProvider::Instance(), &first);
        // A try block is used instead of EXPECT_THROW because the message is compared too.
        try {
            PlayerProfileProvider second(folder.path);
            FAIL() << "a second instance was made";
        } catch (const Engine::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "You should not create new instances of the PlayerProfileProvider!");
        }
        // The failed constructor must leave the first instance's place untouched.
        EXPECT_EQ(PlayerProfileProvider::Instance(), &first);
    }
    EXPECT_EQ(PlayerProfileProvider::Instance(), nullptr);
    EXPECT_NO_THROW(PlayerProfileProvider again(folder.path));
}

// The provider of an application context that went (disposed, as at a quit) makes way for the
// next one; the next one's place is not freed when the disposed one is destroyed later.
TEST_F(PlayerProfileProviderTest, ADisposedInstanceFreesItsPlace) {
    // Held by pointer so that disposal and destruction can happen at different times, with a
    // second provider made in between.
    auto first = std::make_unique<PlayerProfileProvider>(folder.path);
    first->Dispose();
    EXPECT_EQ(PlayerProfileProvider::Instance(), nullptr);
    PlayerProfileProvider second(folder.path);
    EXPECT_EQ(PlayerProfileProvider::Instance(), &second);
    first.reset();
    EXPECT_EQ(PlayerProfileProvider::Instance(), &second);
    EXPECT_THROW(PlayerProfileProvider third(folder.path), Engine::InvalidOperationError);
}

// The parent folders do not exist, so writing the new profile fails. The player still gets a
// usable profile, and the failure shows up as exactly one error.
TEST_F(PlayerProfileProviderTest, ANewProfileThatCannotBeWrittenIsLoggedAndKeptInMemory) {
    TestSupport::ScopedScriptedRandom random{17};
    PlayerProfileProvider provider(folder.path / "no" / "such" / "folder");
    const auto profile = provider.GetPlayerProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->PlayerName(), "Player 17");
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("can't write the new profile"), std::string::npos) << Errors()[0];
}

// The backup is looked up anew as the file changes: missing gives null without an error, a lone
// brace gives null with one error, and a good file then gives its profile.
TEST_F(PlayerProfileProviderTest, TheBackupAloneIsNullWhenMissingOrBad) {
    PlayerProfileProvider provider(folder.path);
    EXPECT_FALSE(provider.GetPlayerProfileBackup());
    EXPECT_TRUE(Errors().empty());
    WriteAll(Backup(), "{");
    EXPECT_FALSE(provider.GetPlayerProfileBackup());
    EXPECT_EQ(Errors().size(), 1u);
    WriteAll(Backup(), Named("B"));
    ASSERT_TRUE(provider.GetPlayerProfileBackup());
    EXPECT_EQ(provider.GetPlayerProfileBackup()->PlayerName(), "B");
}

} // namespace
} // namespace Client::Runtime::Testing
