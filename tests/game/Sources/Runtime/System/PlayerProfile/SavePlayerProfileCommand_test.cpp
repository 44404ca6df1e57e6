/*
 * Checks that saves reach the disk complete, in order and without losing the last good file. A
 * request turns the profile into text at once and queues it; the writing happens later, first a
 * copy of the current main file to the backup and then the new text to the main file. A recording
 * writer put in place of the real one notes this order, slows it or makes it fail. The later tests
 * drive the same command from application pause, resume and quit, from the installer's bindings,
 * and from a child process killed while writing.
 */
#include "game/Sources/Runtime/System/PlayerProfile/SavePlayerProfileCommand.h"

#include <chrono>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <utility>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "game/Sources/Runtime/Activities/Bootstrap/PlayerProfileInstaller.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileChangesDispatcher.h"
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileProvider.h"
#include "tests/game/Sources/Runtime/Configuration/PlayerProfile/ProfileTest.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string Named(const std::string& name) { return PlayerProfileJson::ToText(PlayerProfile(name)); }

// Records every file write, in order, then writes it (or fails it when told to).
struct RecordingWriter {
    struct Write {
        std::string file; // "main" or "backup"
        std::string name; // the profile's name in the bytes
        // Lets a test compare the whole list of writes in one expectation.
        friend bool operator==(const Write&, const Write&) = default;
    };
    // The command calls the writer from its own thread while the test thread reads the list.
    std::mutex mutex;
    std::vector<Write> writes;
    int failMain = 0;   // the next n writes of the main file fail
    int failBackup = 0; // the next n writes of the backup fail
    // Slept before each write, the backup copies included, so a save with a backup copy takes
    // twice this time.
    std::chrono::milliseconds delay{0};

    // The function points back to this object, so the recorder must outlive the command; the
    // fixture holds it as a member for that reason.
    SavePlayerProfileCommand::FileWriter Writer() {
        return [this](const fs::path& path, std::string_view bytes) {
            std::this_thread::sleep_for(delay);
            const bool main = path.filename() == "player_profile";
            {
                std::lock_guard lock(mutex);
                int& fail = main ? failMain : failBackup;
                const auto parsed = PlayerProfileJson::Parse(bytes);
                // The entry is made before the failure check, so failed writes are listed too.
                // Bytes that don't parse get "?".
                writes.push_back({main ? "main" : "backup", parsed.Profile ? parsed.Profile->PlayerName() : "?"});
                if (fail > 0) {
                    --fail;
                    return Engine::FileWriteResult{false, "injected failure"};
                }
            }
            // Done after the lock is released, so a slow disk doesn't block a test that reads the
            // list.
            return Engine::AtomicFile::Write(path, bytes);
        };
    }
    // Returns a copy, because the list may grow once the lock is gone.
    std::vector<Write> Writes() {
        std::lock_guard lock(mutex);
        return writes;
    }
};

struct PlayerProfileSaverTest : ProfileTest {
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("A");
    RecordingWriter recorder;

    std::string LoadedName(const fs::path& file) {
        const auto parsed = PlayerProfileJson::Parse(ReadAll(file));
        return parsed.Profile ? parsed.Profile->PlayerName() : "<none>";
    }
};

TEST_F(PlayerProfileSaverTest, TwoSavesInOneFrameAreWrittenInOrderEachOnceEachAfterItsBackupCopy) {
    // Without an existing main file the first save would have nothing to copy, and the list below
    // would start with the main write.
    WriteAll(Main(), Named("Old"));
    SavePlayerProfileCommand save(profile, folder.path, recorder.Writer());
    save.Execute();
    profile->SetPlayerName("B");
    // The second request doesn't replace the waiting first one: both texts are written, and the
    // backup ends one save behind.
    save.Execute();
    ASSERT_TRUE(save.WaitUntilWritten(5s));
    using W = RecordingWriter::Write;
    EXPECT_EQ(recorder.Writes(), (std::vector<W>{{"backup", "Old"}, {"main", "A"}, {"backup", "A"}, {"main", "B"}}));
    EXPECT_EQ(LoadedName(Main()), "B");
    EXPECT_EQ(LoadedName(Backup()), "A");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PlayerProfileSaverTest, FailedWritesAreLoggedDropTheirTextAndLeaveBothFilesLoadable) {
    struct Case {
        const char* name;
        int failMain, failBackup;
        const char* main;   // name loaded from each file afterwards
        const char* backup;
    };
    // A save copies first and writes second. If the main write fails, the copy has already turned
    // the backup from "Older" into "Old"; if the copy fails, the main file isn't touched and the
    // backup stays "Older".
    for (const Case& c : {Case{"main write fails", 1, 0, "Old", "Old"}, Case{"backup copy fails", 0, 1, "Old", "Older"}}) {
        SCOPED_TRACE(c.name);
        log->Clear();
        WriteAll(Main(), Named("Old"));
        WriteAll(Backup(), Named("Older"));
        recorder.failMain = c.failMain;
        recorder.failBackup = c.failBackup;
        SavePlayerProfileCommand save(profile, folder.path, recorder.Writer());
        save.Execute();
        ASSERT_TRUE(save.WaitUntilWritten(5s));
        // One failure gives one error: after a failed copy the main write isn't tried, and the
        // lost text isn't tried again.
        EXPECT_EQ(Errors().size(), 1u);
        EXPECT_EQ(LoadedName(Main()), c.main);
        EXPECT_EQ(LoadedName(Backup()), c.backup);
        // The next save writes a newer text.
        profile->SetPlayerName("C");
        save.Execute();
        ASSERT_TRUE(save.WaitUntilWritten(5s));
        EXPECT_EQ(LoadedName(Main()), "C");
        // In both cases the main file still held "Old" when this save began, so that is what was
        // copied.
        EXPECT_EQ(LoadedName(Backup()), "Old");
        // The second case starts from the same profile name as the first.
        profile->SetPlayerName("A");
    }
}

// The copy to the backup is skipped when the main file holds no profile, but the new text is still
// written over it. Otherwise a cut-off main file would wipe out the last good save.
TEST_F(PlayerProfileSaverTest, ADamagedMainFileNeverReplacesTheBackup) {
    for (const char* damaged : {"", "{\"PlayerName\":\"Half", "null"}) {
        SCOPED_TRACE(damaged);
        WriteAll(Main(), damaged);
        WriteAll(Backup(), Named("Good"));
        SavePlayerProfileCommand save(profile, folder.path);
        save.Execute();
        ASSERT_TRUE(save.WaitUntilWritten(5s));
        EXPECT_EQ(LoadedName(Backup()), "Good");
        EXPECT_EQ(LoadedName(Main()), "A");
    }
}

TEST_F(PlayerProfileSaverTest, WithoutAProfileNothingIsQueued) {
    // A null profile is accepted here and reported only when a save is asked for.
    SavePlayerProfileCommand save(nullptr, folder.path, recorder.Writer());
    save.Execute();
    EXPECT_EQ(save.Pending(), 0u);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Can't save Player Profile. It is null!"}));
    EXPECT_TRUE(recorder.Writes().empty());
}

TEST_F(PlayerProfileSaverTest, TheTextIsTheProfileAtTheMomentOfTheRequest) {
    // The delay leaves time for the change below to happen while the first text still waits to be
    // written.
    recorder.delay = 20ms;
    SavePlayerProfileCommand save(profile, folder.path, recorder.Writer());
    profile->SetSoftCurrency(5);
    save.Execute();
    profile->SetSoftCurrency(6); // after the request, before the write
    ASSERT_TRUE(save.WaitUntilWritten(5s));
    const auto parsed = PlayerProfileJson::Parse(ReadAll(Main()));
    ASSERT_TRUE(parsed.Profile);
    EXPECT_EQ(parsed.Profile->SoftCurrency(), 5);
}

// The dispatcher in a running application: pause and resume each save; quit waits for the queue.
// The save at quit behind slow writes: the write under way ends, the texts queued behind it
// give way to the quit's own text (which holds everything they hold), so closing waits for two
// writes, not four, and the file holds the last profile. A second quit with nothing changed
// writes nothing; a change is written again.
TEST_F(PlayerProfileSaverTest, TheSaveAtQuitWritesOnlyTheWriteUnderWayAndItsOwnText) {
    recorder.delay = 40ms;
    SavePlayerProfileCommand save(profile, folder.path, recorder.Writer());
    // With 40 ms per write, these three texts are requested well before the first can be on disk.
    for (const char* name : {"A", "B", "C"}) {
        profile->SetPlayerName(name);
        save.Execute();
    }
    profile->SetPlayerName("Quit");
    ASSERT_TRUE(save.SaveForQuit(5s));
    const auto mains = [&] {
        std::vector<std::string> names;
        for (const auto& write : recorder.Writes())
            if (write.file == "main") names.push_back(write.name);
        return names;
    };
    ASSERT_FALSE(mains().empty());
    // Two if the write of "A" had begun when the quit came, one if it had not, so the exact number
    // depends on the threads.
    EXPECT_LE(mains().size(), 2u) << ::testing::PrintToString(mains());
    EXPECT_EQ(mains().back(), "Quit");
    EXPECT_EQ(LoadedName(Main()), "Quit");
    EXPECT_EQ(save.Pending(), 0u);

    const std::size_t written = recorder.Writes().size();
    // The text is the same as the one last written, so neither a main write nor a backup copy
    // follows.
    ASSERT_TRUE(save.SaveForQuit(5s));
    EXPECT_EQ(recorder.Writes().size(), written) << "the file holds the profile already";
    profile->SetPlayerName("Later");
    ASSERT_TRUE(save.SaveForQuit(5s));
    EXPECT_EQ(LoadedName(Main()), "Later");
    // The main file held "Quit" when the later text came, so the usual copy moved it to the
    // backup.
    EXPECT_EQ(LoadedName(Backup()), "Quit");
    EXPECT_TRUE(Errors().empty());
}

// Member order matters: the driver is built from the runtime and the scene is made by it, so both
// come after it. These members also go before those of the base, so the recorder outlives a
// command held by the container.
struct PlayerProfileDispatcherTest : PlayerProfileSaverTest {
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::Runtime runtime{Engine::RuntimeOptions{true, folder.path, {}, nullptr}};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::Scene scene = runtime.Scenes().CreateScene("Bootstrap");
    std::shared_ptr<Engine::DiContainer> container = std::make_shared<Engine::DiContainer>();
};

TEST_F(PlayerProfileDispatcherTest, PauseResumeAndQuitEachSaveAndQuitWaitsForTheWrites) {
    recorder.delay = 30ms;
    auto save = std::make_shared<SavePlayerProfileCommand>(profile, folder.path, recorder.Writer());
    // Both must be bound before the component is made, as the container supplies its dependencies.
    container->BindInstance(profile);
    container->BindInstance(save);
    Engine::GameObject& parent = Engine::GameObject::Create("Parent");
    // Made as a child on purpose, to show that the component detaches its object from the parent.
    Engine::GameObject& object = Engine::GameObject::Create("Dispatcher", &parent.GetTransform());
    container->InstantiateComponent<PlayerProfileChangesDispatcher>(object);
    EXPECT_EQ(object.Parent(), nullptr) << "moved to the root";
    EXPECT_TRUE(object.SurvivesSceneUnload());

    driver.Step();
    runtime.App().NotifyPause(true);
    runtime.App().NotifyPause(false);
    driver.Step();
    ASSERT_TRUE(save->WaitUntilWritten(5s));
    // The folder starts empty, so the first save has nothing to copy and makes one write; the
    // second makes two.
    EXPECT_EQ(recorder.Writes().size(), 3u) << "two saves: main, then backup and main";

    profile->SetPlayerName("Last");
    runtime.App().Quit();
    // The test doesn't wait here itself. With 30 ms per write, an empty queue right after this
    // step shows that the quit did the waiting.
    driver.Step();
    EXPECT_EQ(save->Pending(), 0u) << "quit waited for the queue";
    EXPECT_EQ(LoadedName(Main()), "Last");
}

TEST_F(PlayerProfileDispatcherTest, TheInstallerBindsTheLoadedProfileAndTheSaverForEveryone) {
    WriteAll(Main(), Named("Stored"));
    PlayerProfileInstaller installer(folder.path);
    container->Install(installer);
    container->ResolveNonLazy();
    const auto bound = container->Resolve<PlayerProfile>();
    EXPECT_EQ(bound->PlayerName(), "Stored");
    // Both lookups must give the same object, or a change made through one would not be in the
    // text that the saver writes.
    EXPECT_EQ(container->Resolve<PlayerProfile>(), bound);
    const auto save = container->Resolve<SavePlayerProfileCommand>();
    EXPECT_EQ(container->Resolve<SavePlayerProfileCommand>(), save);
    // Changed through the resolved profile only; finding the 9 on disk proves that the saver holds
    // this very object.
    bound->SetSoftCurrency(9);
    save->Execute();
    ASSERT_TRUE(save->WaitUntilWritten(5s));
    EXPECT_EQ(LoadedName(Backup()), "Stored");
    EXPECT_EQ(PlayerProfileJson::Parse(ReadAll(Main())).Profile->SoftCurrency(), 9);
}

// A child saves in a loop (each text names its number) and is killed at random moments: every
// time, the main file or else the backup loads as one of the texts saved, never as a new profile.
TEST(PlayerProfileSaverKill, AKilledSaverLeavesAMainOrBackupFileWithASavedText) {
    TempFolder folder;
    // About 48 KB of text makes each write long enough for a kill to land inside it.
    const std::string padding(48 * 1024, 'p');
    // The fixed seed repeats the same delays on each run, though where a kill lands still depends
    // on the scheduler.
    std::mt19937 random(28);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30'000);
    int kills = 0;
    for (; kills < 100; ++kills) {
        // The command is made after the fork, in the child, because only the calling thread goes
        // on in a forked process.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto profile = std::make_shared<PlayerProfile>("saved 0");
            profile->AvatarsUnlockStatus.Set(padding, true); // a write takes a while
            SavePlayerProfileCommand save(profile, folder.path);
            // The loop has no exit, so the child never returns into the test framework; only the
            // kill ends it.
            for (int n = 1;; ++n) {
                profile->SetPlayerName("saved " + std::to_string(n));
                save.Execute();
                // Keeps the queue short; otherwise the loop would pile up 48 KB texts faster than
                // they can be written.
                if (save.Pending() > 2) save.WaitUntilWritten(1s);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        // SIGKILL can't be caught, so no destructor or flush runs and the files stay as the moment
        // left them.
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Waits until the child is gone, so nothing writes while the files are read below.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        Engine::ScopedLogCapture log;
        TestSupport::ScopedScriptedRandom noDraws; // a new profile would draw and fail the test
        PlayerProfileProvider provider(folder.path);
        // The folder is kept from pass to pass, so a text from an earlier child counts as well. A
        // skipped pass still raises the count.
        if (!fs::exists(folder.path / "player_profile")) continue; // killed before the first write
        const auto profile = provider.GetPlayerProfile();
        ASSERT_TRUE(profile);
        ASSERT_TRUE(profile->PlayerName().starts_with("saved ")) << "kill " << kills << ": " << profile->PlayerName();
        // The long entry must be there too, which shows that the text was loaded with its padding
        // and not just its name.
        ASSERT_EQ(profile->AvatarsUnlockStatus.size(), 1u);
    }
    EXPECT_EQ(kills, 100);
}

} // namespace
} // namespace Client::Runtime::Testing
