/*
 * Ticks the tree from LoadAssetBundlesBehaviorTree by hand against a scripted theme command and a
 * counting lobby entry. The fixture sets these doubles straight into the component's fields,
 * together with a chapter map parsed from JSON text. A test then reads three things: the status of
 * the last tick, the keys asked for in order, and how often the entry ran. The cases are an empty
 * map, two themes that load, and one theme that throws.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/System/AssetBundle/LoadAssetBundlesBehaviorTree.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "tests/packages/platform/Downloader/DownloaderTest.h"

namespace Client::Runtime {
namespace {

struct ScriptedThemes final : IGetChapterAssetCommand {
    std::vector<std::string> asked;
    std::string failing = "no chapter fails";
    Engine::Task<std::shared_ptr<ChapterAsset>> Execute(std::string key, Engine::CancellationToken) override {
        asked.push_back(key);
        // The throw leaves the call itself instead of coming back as a faulted task, and the key
        // is already recorded by then. Any other key gets a task that is complete on return, so no
        // frame has to pass.
        if (key == failing) throw std::runtime_error("no theme for this chapter");
        return Engine::Task<std::shared_ptr<ChapterAsset>>::FromResult(std::make_shared<ChapterAsset>());
    }
};

struct CountingEntry final : IInitLobbyBehaviorTree {
    int runs = 0;
    BehaviorTree::NodePtr Execute() override {
        // Counting inside the node keeps building apart from running: a tree that creates the
        // entry's node but never executes it leaves runs at 0.
        return std::make_shared<BehaviorTree::ActionNode>([this] { ++runs; });
    }
};

struct LoadAssetBundlesTest : SolVendar::Testing::DownloaderTest {
    std::shared_ptr<ScriptedThemes> themes = std::make_shared<ScriptedThemes>();
    std::shared_ptr<CountingEntry> entry = std::make_shared<CountingEntry>();

    BehaviorTree::NodeStatus Run(std::shared_ptr<ChaptersConfiguration> chapters) {
        auto& tree = Engine::GameObject::Create("Chapters").AddComponent<LoadAssetBundlesBehaviorTree>();
        tree.m_getChapterAssetCommand = themes;
        tree.m_chaptersConfiguration = std::move(chapters);
        tree.m_initLobbyBehaviorTree = entry;
        const BehaviorTree::NodePtr node = tree.Execute();
        node->OnStart();
        BehaviorTree::NodeStatus status = BehaviorTree::NodeStatus::Running;
        // The cap of five ticks makes a tree that never finishes come back as Running, which fails
        // the status check instead of hanging the test.
        for (int tick = 0; tick < 5 && status == BehaviorTree::NodeStatus::Running; ++tick) status = node->Execute();
        node->OnEnd();
        return status;
    }
};

std::shared_ptr<ChaptersConfiguration> Chapters(const std::string& json) {
    auto parsed = ChaptersConfiguration::Parse(json);
    return parsed ? std::make_shared<ChaptersConfiguration>(std::move(*parsed)) : nullptr;
}

TEST_F(LoadAssetBundlesTest, WithoutChaptersTheEntryRunsAtOnce) {
    EXPECT_EQ(Run(Chapters(R"({"ChapterSetId": 1, "ChaptersOrder": {}})")), BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(entry->runs, 1);
    EXPECT_TRUE(themes->asked.empty());
}

TEST_F(LoadAssetBundlesTest, EveryChapterThemeIsAskedForThenTheEntryRuns) {
    const auto chapters = Chapters(R"({"ChaptersOrder": {"1": {"LevelFrom": 0, "LevelTo": 5, "AssetBundleKey": "forest_island_30"},
                                                         "2": {"LevelFrom": 6, "LevelTo": 9, "AssetBundleKey": "b"}}})");
    EXPECT_EQ(Run(chapters), BehaviorTree::NodeStatus::Success);
    // Comparing whole vectors checks the order of the requests as well, and that no key is asked
    // for twice.
    EXPECT_EQ(themes->asked, (std::vector<std::string>{"forest_island_30", "b"}));
    EXPECT_EQ(entry->runs, 1);
}

TEST_F(LoadAssetBundlesTest, AThemeCommandThatThrowsIsLoggedAndTheEntryIsNotRun) {
    // Only the second chapter matches this key. The theme for "a" still loads, so one failure out
    // of two is enough to fail the tree and hold back the entry.
    themes->failing = std::string("broken_theme");
    const auto chapters = Chapters(R"({"ChaptersOrder": {"1": {"LevelFrom": 0, "LevelTo": 5, "AssetBundleKey": "a"},
                                                         "2": {"LevelFrom": 6, "LevelTo": 9, "AssetBundleKey": "broken_theme"}}})");
    EXPECT_EQ(Run(chapters), BehaviorTree::NodeStatus::Failure);
    EXPECT_EQ(entry->runs, 0);
    EXPECT_TRUE(log->Contains("no theme for this chapter"));
}

} // namespace
} // namespace Client::Runtime
