/*
 * Checks file writes that go to a temporary file beside the target and take effect by a rename, so
 * that readers see either the old content or the new. Further tests cover reading, failure reports
 * and the clean-up of temporary files left by processes that stopped. Most tests count the
 * folder's entries or look files up by name, because a leftover temporary file is otherwise easy
 * to miss. Clean-up depends on the process id in the file name and on the file's change time, so
 * those tests set both by hand.
 */
#include "engine/Io/AtomicFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "atomic-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // Gives the owner access back first, so that a test that removed permissions cannot keep
        // the folder from being deleted.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }
    // Counts direct entries, including names that start with a dot, which is how temporary files
    // show up here. It does not look into subfolders.
    std::size_t EntryCount() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
};

TEST_F(AtomicFileTest, WritesReplacesAndReadsWholeContent) {
    const fs::path file = folder / "player_profile";
    std::string big(200'000, 'x');
    // A zero byte in the middle would cut the content short if any step treated it as a C string;
    // the comparison below covers the full 200,000 bytes.
    big[123'456] = '\0'; // binary content survives
    ASSERT_TRUE(AtomicFile::Write(file, "first"));
    ASSERT_TRUE(AtomicFile::Write(file, big));
    const FileReadResult read = AtomicFile::Read(file);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.content, big);
    ASSERT_TRUE(AtomicFile::Write(file, ""));
    EXPECT_EQ(AtomicFile::Read(file).content, "");
    EXPECT_EQ(EntryCount(), 1u); // no temporary files left behind
}

TEST_F(AtomicFileTest, AnInterruptionBeforeTheRenameLeavesTheOldContent) {
    const fs::path file = folder / "saved_level.json";
    ASSERT_TRUE(AtomicFile::Write(file, "old"));
    {
        AtomicFileWriter writer(file, "new but never committed");
        ASSERT_TRUE(writer.Ok());
        EXPECT_EQ(AtomicFile::Read(file).content, "old"); // mid-write readers see the old file
        // After this the destructor leaves the temporary file in place, as a killed process would;
        // without the call it would be removed at the end of the block.
        writer.Abandon();                                  // the process stops here
    }
    EXPECT_EQ(AtomicFile::Read(file).content, "old");
    EXPECT_EQ(EntryCount(), 2u); // the stray temporary file, as a crash leaves it
    ASSERT_TRUE(AtomicFile::Write(file, "next"));
    EXPECT_EQ(AtomicFile::Read(file).content, "next");

    {
        AtomicFileWriter dropped(file, "dropped");
    } // not committed: the temporary file is removed
    EXPECT_EQ(AtomicFile::Read(file).content, "next");
    // Still the target and the abandoned file from before; the dropped writer has added nothing.
    EXPECT_EQ(EntryCount(), 2u);
}

TEST_F(AtomicFileTest, ReadTellsMissingFromUnreadable) {
    EXPECT_EQ(AtomicFile::Read(folder / "absent").status, FileReadStatus::Missing);
    EXPECT_TRUE(AtomicFile::Read(folder / "absent").Missing());

    const FileReadResult directory = AtomicFile::Read(folder);
    EXPECT_EQ(directory.status, FileReadStatus::Unreadable);
    EXPECT_NE(directory.error.find(folder.string()), std::string::npos);

    ASSERT_TRUE(AtomicFile::Write(folder / "file", "x"));
    // The parent of this path is a regular file, so the system reports an error other than "no
    // such file". That counts as Unreadable, so a caller does not take it for a fresh start.
    EXPECT_EQ(AtomicFile::Read(folder / "file" / "child").status, FileReadStatus::Unreadable);

    if (::geteuid() != 0) { // root reads through any mode
        ::chmod((folder / "file").c_str(), 0);
        const FileReadResult denied = AtomicFile::Read(folder / "file");
        EXPECT_EQ(denied.status, FileReadStatus::Unreadable);
        EXPECT_FALSE(denied.error.empty());
    }
}

TEST_F(AtomicFileTest, FailedWritesReportAndLeaveNothingPartial) {
    const FileWriteResult noFolder = AtomicFile::Write(folder / "missing" / "file", "x");
    EXPECT_FALSE(noFolder);
    EXPECT_NE(noFolder.error.find("missing"), std::string::npos);

    fs::create_directory(folder / "taken");
    // The temporary file can be written, but a file cannot replace a folder, so it is the rename
    // that fails. The count of 1 below shows that the temporary file was then removed.
    const FileWriteResult ontoFolder = AtomicFile::Write(folder / "taken", "x");
    EXPECT_FALSE(ontoFolder);
    EXPECT_NE(ontoFolder.error.find("renaming"), std::string::npos);
    EXPECT_EQ(EntryCount(), 1u);
    EXPECT_TRUE(fs::is_directory(folder / "taken"));
}

TEST_F(AtomicFileTest, AReplacedFileKeepsItsMode) {
    const fs::path file = folder / "secret";
    ASSERT_TRUE(AtomicFile::Write(file, "a"));
    ::chmod(file.c_str(), 0600);
    ASSERT_TRUE(AtomicFile::Write(file, "b"));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The rename puts a new file in place of the old one, so the old mode has to be carried over
    // to it. The mask keeps the nine permission bits and drops the file type.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A process killed mid-write leaves its temporary file; a later process that gets the same
// id (ids are reused, and a container's first process always has the same one) must still
// write, whatever names the stale files took.
TEST_F(AtomicFileTest, StaleTemporaryFilesOfAKilledProcessDoNotBlockWrites) {
    const fs::path file = folder / "settings.json";
    std::string probe;
    {
        // Never committed, so its file is gone when the block ends. It is made just to learn which
        // name this process uses and how far its counter has come.
        AtomicFileWriter writer(file, "probe");
        ASSERT_TRUE(writer.Ok());
        probe = writer.TemporaryPath().filename().string();
    }
    // ".settings.json.tmp-<pid>-<n>": the next writers would take n + 1, n + 2, ...
    const std::size_t dash = probe.rfind('-');
    const std::string prefix = probe.substr(0, dash + 1);
    const unsigned next = static_cast<unsigned>(std::stoul(probe.substr(dash + 1))) + 1;
    // If the probe ended in 4, this takes the names ending in 5 to 68. A writer that gave up after
    // a few taken names would fail the first write below.
    for (unsigned n = next; n < next + 64; ++n) {
        const fs::path stale = folder / (prefix + std::to_string(n));
        FILE* handle = std::fopen(stale.c_str(), "w");
        ASSERT_NE(handle, nullptr);
        std::fclose(handle);
    }
    for (int i = 0; i < 3; ++i) {
        const std::string content = "value " + std::to_string(i);
        ASSERT_TRUE(AtomicFile::Write(file, content)) << i;
        EXPECT_EQ(AtomicFile::Read(file).content, content);
    }
}

// Start-up clean-up: only the helper's own temporary files of processes that are gone and
// that were last changed before this process started; everything else stays as it is.
TEST_F(AtomicFileTest, RemoveStaleTemporariesTakesOnlyTheTemporaryFilesOfStoppedProcesses) {
    const fs::file_time_type start = fs::file_time_type::clock::now();
    const fs::file_time_type before = start - std::chrono::hours(1);
    const fs::file_time_type after = start + std::chrono::seconds(5);
    const std::string self = std::to_string(::getpid());
    const std::string running = std::to_string(::getppid());
    const std::string gone = "999999999"; // above any pid the kernel hands out
    // One file to plant: its name, its change time and whether the clean-up is expected to remove
    // it.
    struct Entry {
        std::string name;
        fs::file_time_type changed;
        bool removed;
    };
    const std::vector<Entry> entries = {
        {".player_profile.tmp-" + gone + "-0", before, true},
        {".settings.json.tmp-" + gone + "-17", before, true},
        {".player_profile.tmp-" + gone + "-1", after, false},     // newer than the start
        {".player_profile.tmp-" + running + "-0", before, false}, // its process still runs
        {".player_profile.tmp-" + self + "-0", before, false},    // this process's own
        {"player_profile", before, false},
        {"player_profile.tmp-" + gone + "-0", before, false}, // no leading dot
        {".player_profile.tmp-" + gone, before, false},
        {".player_profile.tmp-x" + gone + "-0", before, false},
        {".player_profile.tmp-" + gone + "-0.keep", before, false},
        {"..tmp-" + gone + "-0", before, false}, // no name
        {".tmp-" + gone + "-0", before, false},
    };
    for (const Entry& entry : entries) {
        // Each file holds its own name as content, so the check below also catches a survivor that
        // was overwritten or mixed up.
        ASSERT_TRUE(AtomicFile::Write(folder / entry.name, entry.name));
        // Set after the write, because writing the file would move its change time to now.
        fs::last_write_time(folder / entry.name, entry.changed);
    }
    // Name and age both fit for this folder and for the link below, so it is their kind alone that
    // must save them: just regular files are removed.
    const std::string staleFolder = ".cache.tmp-" + gone + "-3";
    fs::create_directory(folder / staleFolder);
    fs::last_write_time(folder / staleFolder, before);
    const std::string link = ".link.tmp-" + gone + "-4";
    fs::create_symlink(folder / "player_profile", folder / link);

    // The two entries marked true. Every other row fails one condition: the age, the stopped
    // process or the exact form of the name.
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder, start), 2u);
    for (const Entry& entry : entries) {
        EXPECT_EQ(fs::exists(folder / entry.name), !entry.removed) << entry.name;
        if (!entry.removed) {
            EXPECT_EQ(AtomicFile::Read(folder / entry.name).content, entry.name);
        }
    }
    EXPECT_TRUE(fs::is_directory(folder / staleFolder));
    EXPECT_TRUE(fs::is_symlink(folder / link));
    // A folder that does not exist counts as nothing to clean, not as an error.
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder / "absent", start), 0u);
}

// A temporary file that a writer of this process leaves is never older than the process.
TEST_F(AtomicFileTest, ATemporaryFileOfThisRunIsNotStale) {
    AtomicFileWriter writer(folder / "saved_level.json", "x");
    ASSERT_TRUE(writer.Ok());
    writer.Abandon();
    long pid = 0;
    // The call also fills in the process id it read from the name, which the next line compares
    // with this process.
    ASSERT_TRUE(AtomicFile::IsTemporaryName(writer.TemporaryPath().filename().string(), pid));
    EXPECT_EQ(pid, static_cast<long>(::getpid()));
    // This is the rule the clean-up rests on: a file made during this run has a change time no
    // earlier than the process start, even if its id had been used before.
    EXPECT_LE(AtomicFile::ProcessStart(), fs::last_write_time(writer.TemporaryPath()));
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder), 0u);
    EXPECT_TRUE(fs::exists(writer.TemporaryPath()));
}

TEST_F(AtomicFileTest, RemoveStaleTemporariesUnderReachesEveryFolderBelowButNotThroughLinks) {
    const fs::file_time_type start = fs::file_time_type::clock::now();
    // The same name and age go into every folder, so location alone decides what is removed.
    const std::string stale = ".value.tmp-999999999-0";
    fs::create_directories(folder / "SimpleStorage" / "race" / "stage");
    fs::create_directories(folder / "elsewhere");
    // The link lies inside the cleaned tree but leads out of it, so following it would delete a
    // file in a folder that was not asked for.
    fs::create_directory_symlink(folder / "elsewhere", folder / "SimpleStorage" / "linked");
    for (const fs::path& at : {folder, folder / "SimpleStorage", folder / "SimpleStorage" / "race" / "stage", folder / "elsewhere"}) {
        ASSERT_TRUE(AtomicFile::Write(at / stale, "x"));
        fs::last_write_time(at / stale, start - std::chrono::minutes(5));
    }
    // 2 stands for the files in "SimpleStorage" and in "stage". "race" holds none itself but has
    // to be passed through to reach "stage".
    EXPECT_EQ(AtomicFile::RemoveStaleTemporariesUnder(folder / "SimpleStorage", start), 2u);
    EXPECT_TRUE(fs::exists(folder / stale)) << "above the folder";
    EXPECT_FALSE(fs::exists(folder / "SimpleStorage" / stale));
    EXPECT_FALSE(fs::exists(folder / "SimpleStorage" / "race" / "stage" / stale));
    EXPECT_TRUE(fs::exists(folder / "elsewhere" / stale)) << "behind a link";
}

} // namespace
