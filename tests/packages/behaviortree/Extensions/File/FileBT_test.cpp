/*
 * Tests the node that deletes a file, which may act only inside an allowed root folder. The
 * fixture makes real folders on disk, and the tests look at what is left there after a run. The
 * status is Success for a deletion, a missing file and a refusal alike, so a refusal shows only in
 * the error log and in the surviving file. The root is passed to the node or taken from a setting
 * shared by all nodes.
 */
#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/File/FileBT.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace BehaviorTree;
namespace fs = std::filesystem;

namespace {

// A fresh folder holding "data/" (the allowed root) and "outside/", removed afterwards.
struct Folders : ::testing::Test {
    fs::path base;
    fs::path root;
    fs::path outside;

    void SetUp() override {
        // mkdtemp overwrites the trailing X characters in place, so the string must be writable
        // and is copied to base only after the call.
        std::string pattern = (fs::temp_directory_path() / "filebt-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base = pattern;
        root = base / "data";
        outside = base / "outside";
        fs::create_directories(root / "sub");
        fs::create_directories(outside);
    }
    void TearDown() override {
        // The allowed root is set through a static call and would outlast the fixture, so it is
        // cleared for the next test.
        BT::FileBT::SetAllowedRoot({});
        fs::remove_all(base);
    }

    static fs::path Touch(const fs::path& path) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(path) << "x";
        return path;
    }
};

TEST_F(Folders, DeletesAFileInsideTheRootAndIgnoresAMissingOne) {
    const fs::path file = Touch(root / "sub" / "saved_level.json");
    auto node = BT::FileBT::DeleteAsNode(file.string(), root);
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(node->Execute(), NodeStatus::Success) << "a missing file is no error";
}

TEST_F(Folders, RefusesPathsThatLeadOutOfTheRoot) {
    const fs::path victim = Touch(outside / "victim");
    fs::create_symlink(outside, root / "link");
    fs::create_symlink(victim, root / "file-link");
    // The name data2 begins with data, so a plain text prefix test would take this folder to be
    // inside the root.
    fs::create_directories(base / "data2");
    const fs::path sibling = Touch(base / "data2" / "victim");
    Engine::ScopedLogCapture log;
    // Seven ways to miss the root: a direct outside path, two with parent steps, one through a
    // linked folder, a link to an outside file, the sibling folder, and the root itself.
    for (const fs::path& path : {victim, root / ".." / "outside" / "victim", root / "sub" / ".." / ".." / "outside" / "victim",
                                 root / "link" / "victim", root / "file-link", sibling, root}) {
        EXPECT_EQ(BT::FileBT::DeleteAsNode(path.string(), root)->Execute(), NodeStatus::Success) << path;
    }
    EXPECT_TRUE(fs::exists(victim));
    EXPECT_TRUE(fs::exists(sibling));
    // is_symlink looks at the link itself, so this shows that the link was kept as well as its
    // target.
    EXPECT_TRUE(fs::is_symlink(root / "file-link"));
    EXPECT_TRUE(fs::exists(root));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 7u);
    EXPECT_TRUE(log->Contains("refused to delete"));
}

TEST_F(Folders, ReadsThePathPropertyOnceAtEveryRun) {
    const fs::path first = Touch(root / "a");
    const fs::path second = Touch(root / "b");
    int reads = 0;
    auto path = std::make_shared<FuncStateProperty<std::string>>([&] {
        ++reads;
        // The first read names file a and later reads name b. A second read within the first run
        // would raise the count and could delete the wrong file.
        return (reads == 1 ? first : second).string();
    });
    auto node = BT::FileBT::DeleteAsNode(path, root);
    node->Execute();
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
    node->Execute();
    EXPECT_FALSE(fs::exists(second));
}

TEST_F(Folders, TheOneArgumentFormUsesTheSettableRoot) {
    const fs::path file = Touch(root / "player_profile");
    Engine::ScopedLogCapture log;
    // The node is built before any root is set and is not rebuilt later, so it must look the
    // setting up when it runs.
    auto node = BT::FileBT::DeleteAsNode(file.string());
    node->Execute();
    EXPECT_TRUE(fs::exists(file)) << "no root set: refused";
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
    BT::FileBT::SetAllowedRoot(root / ""); // a trailing separator is the same folder
    node->Execute();
    EXPECT_FALSE(fs::exists(file));
}

} // namespace
