#include "engine/Io/AtomicFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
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
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }
    std::size_t EntryCount() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
};

} // namespace

TEST_F(AtomicFileTest, WritesReplacesAndReadsWholeContent) {
    const fs::path file = folder / "player_profile";
    std::string big(200'000, 'x');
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
    EXPECT_EQ(EntryCount(), 2u);
}

TEST_F(AtomicFileTest, ReadTellsMissingFromUnreadable) {
    EXPECT_EQ(AtomicFile::Read(folder / "absent").status, FileReadStatus::Missing);
    EXPECT_TRUE(AtomicFile::Read(folder / "absent").Missing());

    const FileReadResult directory = AtomicFile::Read(folder);
    EXPECT_EQ(directory.status, FileReadStatus::Unreadable);
    EXPECT_NE(directory.error.find(folder.string()), std::string::npos);

    ASSERT_TRUE(AtomicFile::Write(folder / "file", "x"));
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
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A process killed mid-write leaves its temporary file; a later process that gets the same
// id (ids are reused, and a container's first process always has the same one) must still
// write, whatever names the stale files took.
TEST_F(AtomicFileTest, StaleTemporaryFilesOfAKilledProcessDoNotBlockWrites) {
    const fs::path file = folder / "settings.json";
    std::string probe;
    {
        AtomicFileWriter writer(file, "probe");
        ASSERT_TRUE(writer.Ok());
        probe = writer.TemporaryPath().filename().string();
    }
    // ".settings.json.tmp-<pid>-<n>": the next writers would take n + 1, n + 2, ...
    const std::size_t dash = probe.rfind('-');
    const std::string prefix = probe.substr(0, dash + 1);
    const unsigned next = static_cast<unsigned>(std::stoul(probe.substr(dash + 1))) + 1;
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
