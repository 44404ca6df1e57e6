/*
 * Starts the profile load against real files in the fixture's folder and checks which profile
 * comes out and what is left on disk. A load goes from the main file to the backup to a new
 * profile, whose number comes from a scripted random draw, so a draw left over or missing shows a
 * wrong path. A text that can't be parsed is moved to a ".corrupt" name, while a file that can't
 * be read leads to a hold, the reason SavesHeld gives for writing nothing in that run. The save
 * command and the installer take part where that hold, or the moved texts, must outlast the load.
 * Only one provider may be live at a time, so each test or loop pass lets its own go before the
 * next.
 */
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileProvider.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Io/AtomicFile.h"
#include "game/Sources/Runtime/Activities/Bootstrap/PlayerProfileInstaller.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"
#include "game/Sources/Runtime/System/PlayerProfile/SavePlayerProfileCommand.h"
#include "tests/game/Sources/Runtime/Configuration/PlayerProfile/ProfileTest.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime::Testing {
namespace {

// Serves both as the content put in a file and as the text expected back, so the tests compare
// whole files byte for byte. A new profile must therefore differ from a fresh one in nothing but
// its name.
std::string Named(const std::string& name) { return PlayerProfileJson::ToText(PlayerProfile(name)); }

struct FileCase {
    const char* name;
    std::optional<std::string> content; // nullopt: no file
    bool good;                          // holds a profile
};

// An empty file has content, so it counts as damaged and not as missing. The same goes for "null",
// which is valid JSON but gives no profile. The garbage entry is a profile text cut in the middle
// of a key, and the byte-order mark must be skipped without the file being rewritten.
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

// With the six main cases these three make 18 pairs. A new profile is due in eight of them: four
// main files without a profile times two such backups.
const std::vector<FileCase>& BackupCases() {
    static const std::vector<FileCase> cases{
        {"missing", std::nullopt, false},
        {"garbage", "\x01\x02 not json", false},
        {"good", Named("Backup"), true},
    };
    return cases;
}

// Adds the names that damaged files are moved to. They hold for the first damaged file only, as a
// later one gets a numbered name.
struct PlayerProfileProviderTest : ProfileTest {
    std::filesystem::path MainAside() const { return folder.path / "player_profile.corrupt"; }
    std::filesystem::path BackupAside() const { return folder.path / "player_profile_backup.corrupt"; }
};

TEST_F(PlayerProfileProviderTest, TheMainFileThenTheBackupThenANewWrittenProfile) {
    for (const FileCase& main : MainCases()) {
        for (const FileCase& backup : BackupCases()) {
            SCOPED_TRACE(std::string("main ") + main.name + ", backup " + backup.name);
            // The error count below is for one pair, so errors of the pair before must go.
            log->Clear();
            // Removing a file that isn't there is no error, so this works after any pair,
            // whichever files it left.
            std::filesystem::remove(Main());
            std::filesystem::remove(Backup());
            if (main.content) WriteAll(Main(), *main.content);
            if (backup.content) WriteAll(Backup(), *backup.content);
            const bool createsNew = !main.good && !backup.good;
            TestSupport::ScopedScriptedRandom random;
            // The draw is scripted only where a new profile is due. In the other pairs the script
            // stays empty, so a draw there would find nothing to take.
            if (createsNew) random.Source().Add(9999);

            PlayerProfileProvider provider(folder.path);
            const auto profile = provider.GetPlayerProfile();
            ASSERT_TRUE(profile);
            EXPECT_EQ(provider.GetPlayerProfile(), profile) << "held after the first call";
            const std::string expectedName = main.good ? "Main" : backup.good ? "Backup" : "Player 9999";
            EXPECT_EQ(profile->PlayerName(), expectedName);

            // A missing file is no error, and the backup counts only when the main file gives no
            // profile. Garbage in both gives 2, a missing main with a garbage backup gives 1, and
            // a good main with a garbage backup gives 0.
            std::size_t expectedErrors = 0;
            if (!main.good && main.content) ++expectedErrors;
            if (!main.good && !backup.good && backup.content) ++expectedErrors;
            EXPECT_EQ(Errors().size(), expectedErrors);

            const bool mainDamaged = main.content && !main.good;
            // A damaged backup behind a good main file is not moved: it stays under its own name,
            // which the last branch below checks.
            const bool backupDamaged = !main.good && backup.content && !backup.good;
            if (createsNew)
                EXPECT_EQ(ReadAll(Main()), Named("Player 9999")) << "the new profile is written at once";
            else if (main.good)
                EXPECT_EQ(ReadAll(Main()), *main.content) << "nothing is written back";
            else
                EXPECT_FALSE(std::filesystem::exists(Main())) << "a backup profile is not written back at once";
            EXPECT_EQ(std::filesystem::exists(MainAside()), mainDamaged);
            if (mainDamaged) {
                EXPECT_EQ(ReadAll(MainAside()), *main.content) << "the damaged file is kept";
            }
            // The backup is moved aside on its own account, even when the main file was merely
            // missing.
            EXPECT_EQ(std::filesystem::exists(BackupAside()), backupDamaged);
            if (backupDamaged) {
                EXPECT_EQ(ReadAll(BackupAside()), *backup.content) << "the damaged backup is kept";
                EXPECT_FALSE(std::filesystem::exists(Backup()));
            } else if (backup.content) {
                EXPECT_EQ(ReadAll(Backup()), *backup.content);
            }
            // Damage alone never holds the saves here, because the damaged text is kept under
            // another name and the file's own name is free to be written.
            EXPECT_EQ(provider.SavesHeld(), "");
            // Nothing left over means that the scripted 9999 was really drawn in the pairs that
            // create a profile.
            EXPECT_EQ(random.Source().Remaining(), 0u);
            // A leftover would make the next damaged file take the name ending in "-2", and the
            // checks on the plain names would fail.
            std::filesystem::remove(MainAside());
            std::filesystem::remove(BackupAside());
        }
    }
}

// Every text of the folder's files.
std::vector<std::string> Texts(const std::filesystem::path& folder) {
    // The order of a directory iterator is unspecified, so callers look for a text in the list and
    // don't rely on its position.
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) texts.push_back(ReadAll(entry.path()));
    return texts;
}

// Compares whole texts, so a file holding the text with anything added or cut doesn't count.
bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A damaged main file with no usable backup gives a new profile; the saves that follow (each
// copies the main file to the backup) never write over the damaged texts.
TEST_F(PlayerProfileProviderTest, DamagedTextsStayOnDiskThroughTheSavesOfTheNewProfile) {
    const std::string damaged = "{\"PlayerName\":\"Main\",\"SoftCurrency\":52";
    const std::string damagedBackup = "{\"PlayerName\":\"Backup\",\"Soft";
    // The first pass has no backup at all, the second one that is cut off like the main file.
    for (const std::optional<std::string>& backup : {std::optional<std::string>(), std::optional<std::string>(damagedBackup)}) {
        SCOPED_TRACE(backup ? "damaged backup" : "no backup");
        // Empties the folder, the moved files of the first pass included, so that the damaged main
        // file gets the plain ".corrupt" name in both passes.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove(entry.path());
        WriteAll(Main(), damaged);
        if (backup) WriteAll(Backup(), *backup);
        TestSupport::ScopedScriptedRandom random{42};
        PlayerProfileProvider provider(folder.path);
        const auto profile = provider.GetPlayerProfile();
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->PlayerName(), "Player 42");
        // The saves below can run only because no hold is set: both files were readable, just not
        // as profiles.
        EXPECT_EQ(provider.SavesHeld(), "");
        SavePlayerProfileCommand save(profile, folder.path);
        // Two saves are needed to write over both names. The first copies the new profile to the
        // backup and writes 5 to the main file; the second copies the 5 to the backup and writes
        // 6.
        for (int coins : {5, 6}) {
            profile->SetSoftCurrency(coins);
            ASSERT_TRUE(save.Execute());
            // Waiting after each save makes sure the first is complete on disk before the second
            // is asked for.
            ASSERT_TRUE(save.WaitUntilWritten(std::chrono::seconds(5)));
        }
        const std::vector<std::string> texts = Texts(folder.path);
        EXPECT_TRUE(Holds(texts, damaged)) << "the damaged main file is still on disk";
        if (backup) {
            EXPECT_TRUE(Holds(texts, *backup)) << "the damaged backup is still on disk";
        }
        // The list above proves only that the text is somewhere; this pins the name it was moved
        // to.
        EXPECT_EQ(ReadAll(MainAside()), damaged);
        EXPECT_EQ(PlayerProfileJson::Parse(ReadAll(Main())).Profile->SoftCurrency(), 6);
        const auto backedUp = PlayerProfileJson::Parse(ReadAll(Backup())).Profile;
        ASSERT_TRUE(backedUp);
        EXPECT_EQ(backedUp->SoftCurrency(), 5) << "the backup is the save before";
        EXPECT_FALSE(Errors().empty()) << "the damage is logged";
    }
}

// A later start that finds the main file damaged again keeps both damaged texts.
TEST_F(PlayerProfileProviderTest, ASecondDamagedFileIsKeptBesideTheFirst) {
    // Each pass is one start. The first moves its text to the plain name and writes a new profile,
    // which the second pass replaces with another damaged text. The provider ends with the pass,
    // or the next one could not be made.
    for (const char* text : {"{\"first", "{\"second"}) {
        WriteAll(Main(), text);
        TestSupport::ScopedScriptedRandom random{1};
        PlayerProfileProvider provider(folder.path);
        ASSERT_TRUE(provider.GetPlayerProfile());
    }
    EXPECT_EQ(ReadAll(MainAside()), "{\"first");
    // Numbering starts at 2, because the file without a number is the first.
    EXPECT_EQ(ReadAll(folder.path / "player_profile.corrupt-2"), "{\"second");
}

// Reads through the file system, but the named files fail the first `failures` reads (-1: all).
struct FailingReader {
    // A file that isn't listed, or has 0 left, is read normally.
    std::map<std::string, int> failures; // file name -> reads that fail
    // Counts the failed reads too, so it gives the number of tries and not of successes.
    std::map<std::string, int> reads;

    // The returned function keeps a pointer to this object, so the object must outlive the
    // provider that reads through it.
    PlayerProfileProvider::FileReader Reader() {
        return [this](const std::filesystem::path& path) {
            const std::string name = path.filename().string();
            ++reads[name];
            auto it = failures.find(name);
            if (it != failures.end() && it->second != 0) {
                // Only positive counts go down: 2 fails twice and then reads the file, while -1
                // stays -1 and fails without end.
                if (it->second > 0) --it->second;
                // Unreadable is a status of its own, unlike a missing file or a bad text. It is
                // what makes the provider try again and, in the end, hold the saves.
                return Engine::FileReadResult{Engine::FileReadStatus::Unreadable, {}, "\"" + path.string() + "\": reading failed: Input/output error"};
            }
            return Engine::AtomicFile::Read(path);
        };
    }
};

// A file that fails only to be read is read again; when it keeps failing, the run goes on in
// memory and neither file is written, whatever the saves ask.
TEST_F(PlayerProfileProviderTest, AReadErrorNeverReplacesAFile) {
    // The loaded name tells the source: "Main" and "Backup" come from files and "Player 7" from a
    // scripted draw. The held flag is expected wherever one file stays unreadable to the end.
    struct Case {
        const char* name;
        std::optional<std::string> main, backup;
        int mainFailures, backupFailures; // -1: every read
        const char* loaded;
        bool held;
    };
    // A hold is due even when the good backup loads, since saving would replace a main file whose
    // text was never seen. It is due as well when only the backup fails, since the new profile
    // would start a chain of saves over it.
    const std::vector<Case> cases = {
        {"main fails once", Named("Main"), Named("Backup"), 1, 0, "Main", false},
        {"main fails twice", Named("Main"), std::nullopt, 2, 0, "Main", false},
        {"main always fails, good backup", Named("Main"), Named("Backup"), -1, 0, "Backup", true},
        {"main always fails, no backup", Named("Main"), std::nullopt, -1, 0, "Player 7", true},
        {"main always fails, damaged backup", Named("Main"), "{\"x", -1, 0, "Player 7", true},
        {"no main, backup always fails", std::nullopt, Named("Backup"), 0, -1, "Player 7", true},
        {"damaged main, backup always fails", "{\"x", Named("Backup"), 0, -1, "Player 7", true},
        {"both always fail", Named("Main"), Named("Backup"), -1, -1, "Player 7", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        for (const auto& entry : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove(entry.path());
        if (c.main) WriteAll(Main(), *c.main);
        if (c.backup) WriteAll(Backup(), *c.backup);
        FailingReader reader;
        reader.failures = {{"player_profile", c.mainFailures}, {"player_profile_backup", c.backupFailures}};
        TestSupport::ScopedScriptedRandom random;
        // A name taken from a file must cost no draw, so only the "Player 7" cases get one.
        if (std::string(c.loaded) == "Player 7") random.Source().Add(7);

        PlayerProfileProvider provider(folder.path, reader.Reader(), std::chrono::milliseconds(0));
        const auto profile = provider.GetPlayerProfile();
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->PlayerName(), c.loaded);
        EXPECT_EQ(!provider.SavesHeld().empty(), c.held) << provider.SavesHeld();
        if (c.mainFailures != 0) {
            // One failure makes two reads and two failures make three, as the reading stops at the
            // first success. A file that always fails is tried exactly ReadAttempts times.
            EXPECT_EQ(reader.reads["player_profile"], c.mainFailures < 0 ? PlayerProfileProvider::ReadAttempts : c.mainFailures + 1);
        }
        EXPECT_EQ(random.Source().Remaining(), 0u);
        // What follows is about held saves; a case without a hold ends with the load.
        if (!c.held) continue;

        // The save command made as the installer makes it writes nothing.
        SavePlayerProfileCommand save(profile, folder.path);
        // The reason found by the load is passed on by hand here, as the command doesn't ask the
        // provider for it.
        save.HoldSaves(provider.SavesHeld());
        profile->SetSoftCurrency(77);
        EXPECT_FALSE(save.Execute());
        // The refused save left nothing in the queue, so the wait succeeds with nothing written.
        ASSERT_TRUE(save.WaitUntilWritten(std::chrono::seconds(5)));
        if (c.mainFailures < 0) {
            EXPECT_EQ(ReadAll(Main()), *c.main) << "the unreadable main file is left as it was";
        }
        if (c.backupFailures < 0) {
            EXPECT_EQ(ReadAll(Backup()), *c.backup) << "the unreadable backup is left as it was";
        }
        // The missing main file must stay missing, both after the load, which writes a new profile
        // at once when there is no hold, and after the refused save.
        if (!c.main) {
            EXPECT_FALSE(std::filesystem::exists(Main())) << "no new profile written";
        }
        bool logged = false;
        // Some cases log a damaged file as well, so one matching line among the errors is enough.
        for (const std::string& line : Errors()) logged = logged || line.find("can't read") != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

// The installer hands the hold to the save command: a main "file" that is a folder can't be
// read, so the backup's profile runs in memory and both stay as they are.
TEST_F(PlayerProfileProviderTest, TheInstalledSaveCommandKeepsTheHoldOfTheLoad) {
    // Opening or reading a folder as a file fails on every try, which gives a lasting read error
    // without an injected reader.
    std::filesystem::create_directory(Main());
    WriteAll(Backup(), Named("Backup"));
    Engine::DiContainer container;
    container.Install<PlayerProfileInstaller>(folder.path);
    container.ResolveNonLazy();
    const auto profile = container.Resolve<PlayerProfile>();
    EXPECT_EQ(profile->PlayerName(), "Backup");
    const auto save = container.Resolve<SavePlayerProfileCommand>();
    // The command answers yes or no, while the provider's method of the same name gives the reason
    // as text.
    EXPECT_TRUE(save->SavesHeld());
    EXPECT_FALSE(save->Execute());
    EXPECT_EQ(ReadAll(Backup()), Named("Backup"));
    EXPECT_TRUE(std::filesystem::is_directory(Main()));
}

TEST_F(PlayerProfileProviderTest, OneLiveInstanceAtATime) {
    {
        PlayerProfileProvider first(folder.path);
        EXPECT_EQ(PlayerProfileProvider::Instance(), &first);
        try {
            // The constructor throws while the first provider is live, so this object never exists
            // and its destructor doesn't run.
            PlayerProfileProvider second(folder.path);
            FAIL() << "a second instance was made";
        } catch (const Engine::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "You should not create new instances of the PlayerProfileProvider!");
        }
        // The failed attempt must not have taken or cleared the place of the first.
        EXPECT_EQ(PlayerProfileProvider::Instance(), &first);
    }
    EXPECT_EQ(PlayerProfileProvider::Instance(), nullptr);
    // The destructor of the first freed the place, so a new provider can be made; this one goes at
    // the end of the statement.
    EXPECT_NO_THROW(PlayerProfileProvider again(folder.path));
}

// The provider of an application context that went (disposed, as at a quit) makes way for the
// next one; the next one's place is not freed when the disposed one is destroyed later.
TEST_F(PlayerProfileProviderTest, ADisposedInstanceFreesItsPlace) {
    // Held by pointer so that it can be destroyed after the second provider is made, which a plain
    // local declared first could not be before the checks.
    auto first = std::make_unique<PlayerProfileProvider>(folder.path);
    first->Dispose();
    EXPECT_EQ(PlayerProfileProvider::Instance(), nullptr);
    PlayerProfileProvider second(folder.path);
    EXPECT_EQ(PlayerProfileProvider::Instance(), &second);
    // The destructor runs while another provider holds the place, so it may clear the place only
    // if it is still its own.
    first.reset();
    EXPECT_EQ(PlayerProfileProvider::Instance(), &second);
    EXPECT_THROW(PlayerProfileProvider third(folder.path), Engine::InvalidOperationError);
}

TEST_F(PlayerProfileProviderTest, ANewProfileThatCannotBeWrittenIsLoggedAndKeptInMemory) {
    TestSupport::ScopedScriptedRandom random{17};
    // The parent folders don't exist, so both files are missing, which is no error, and only the
    // write of the new profile fails.
    PlayerProfileProvider provider(folder.path / "no" / "such" / "folder");
    const auto profile = provider.GetPlayerProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->PlayerName(), "Player 17");
    // Exactly one error, and checked with an assertion that stops the test, since the next line
    // reads the first entry.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("can't write the new profile"), std::string::npos) << Errors()[0];
}

// One provider is asked again after each change of the file, so the backup must be read anew on
// each call and not held as the main profile is. A missing file gives null silently; a bad one
// gives null and one error.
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
