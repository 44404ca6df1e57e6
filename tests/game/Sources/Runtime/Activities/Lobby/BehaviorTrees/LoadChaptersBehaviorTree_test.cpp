/*
 * Builds a small scene with the chapter loading tree and the lobby tree that wraps it, and ticks
 * them by hand with recorders in place of the real commands. The fixture and the trees share the
 * same state objects through shared pointers, so a test sets a level or a flag on its own member
 * and the tree sees it. The tests cover loading from local levels, waiting for the cached response
 * followed by a failing download, and the lobby's choice to load or skip.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/LoadChaptersBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/LoadChaptersInLobbyBehaviorTree.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

// The cached response as a task the test completes.
class PendingCachedResponse final : public IGetCachedInitCallResponseCommand {
public:
    // Left unanswered, this keeps the awaiting tree Running; the test decides between which two
    // ticks the answer arrives.
    Engine::TaskCompletionSource<InitCallResponsePtr> answer;
    InitCallResponsePtr Execute() override { return nullptr; }
    Engine::Task<InitCallResponsePtr> ExecuteAsync() override { return answer.Task(); }
};

// A theme per bundle key, each asked key recorded.
class RecordingChapterAsset final : public IGetChapterAssetCommand {
public:
    // Runs parallel to `given`: the asset at index i answered the key at index i, which lets a
    // test compare the current chapter with the very object handed out.
    std::vector<std::string> asked;
    std::vector<std::shared_ptr<ChapterAsset>> given;
    Engine::Task<std::shared_ptr<ChapterAsset>> Execute(std::string key, Engine::CancellationToken) override {
        asked.push_back(key);
        given.push_back(std::make_shared<ChapterAsset>());
        co_return given.back();
    }
};

struct LoadChaptersTest : Engine::Testing::EngineTest {
    std::shared_ptr<PendingCachedResponse> cached = std::make_shared<PendingCachedResponse>();
    std::shared_ptr<RecordingChapterAsset> assets = std::make_shared<RecordingChapterAsset>();
    std::shared_ptr<CurrentChapterState> current = std::make_shared<CurrentChapterState>();
    std::shared_ptr<LevelsLoadingConfiguration> loading = std::make_shared<LevelsLoadingConfiguration>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<SwitchedFromDifferentActivityState> switched = std::make_shared<SwitchedFromDifferentActivityState>();
    Engine::Ref<LoadChaptersBehaviorTree> chapters;
    Engine::Ref<LoadChaptersInLobbyBehaviorTree> inLobby;

    void SetUp() override {
        // The builder runs when the scene is loaded, not here, so the members it captures through
        // `this` must be ready by the load below.
        runtime.Scenes().Registry().Register("Chapters", [this](Engine::SceneBuildContext& context) {
            auto& tree = context.CreateGameObject("Chapters").AddComponent<LoadChaptersBehaviorTree>();
            tree.m_getCachedInitCallResponseCommand = cached;
            tree.m_getChapterAssetCommand = assets;
            tree.m_currentChapterState = current;
            tree.m_levelsLoadingConfiguration = loading;
            tree.m_playerProfile = profile;
            // Levels 0 to 11 belong to "meadow" and 12 to 22 to "farmyard", so level 15 in the
            // first test must ask for "farmyard".
            tree.m_chaptersConfiguration = std::make_shared<ChaptersConfiguration>(*ChaptersConfiguration::Parse(
                R"({"ChaptersOrder":{"1":{"LevelFrom":0,"LevelTo":11,"AssetBundleKey":"meadow"},)"
                R"("2":{"LevelFrom":12,"LevelTo":22,"AssetBundleKey":"farmyard"}}})"));
            // The empty dependencies are deliberate: the download test needs a command that fails
            // when it is run.
            tree.m_downloadChaptersCommand = std::make_shared<DownloadChaptersCommand>(DownloadChaptersDependencies{});
            chapters = Engine::Ref<LoadChaptersBehaviorTree>(&tree);
            auto& bundles = context.CreateGameObject("Bundles").AddComponent<LoadAssetBundlesBehaviorTree>();
            // A recorder of its own keeps keys asked for by the bundle tree out of
            // `assets->asked`, which the tests compare exactly.
            bundles.m_getChapterAssetCommand = std::make_shared<RecordingChapterAsset>();
            bundles.m_chaptersConfiguration = std::make_shared<ChaptersConfiguration>();
            auto& lobby = context.CreateGameObject("InLobby").AddComponent<LoadChaptersInLobbyBehaviorTree>();
            lobby.m_loadChaptersBehaviorTree = chapters;
            lobby.m_loadAssetBundlesBehaviorTree = bundles;
            lobby.m_switchedFromDifferentActivityState = switched;
            inLobby = Engine::Ref<LoadChaptersInLobbyBehaviorTree>(&lobby);
        });
        runtime.Scenes().LoadSceneAsync("Chapters", Engine::LoadSceneMode::Additive);
        driver.Step(2);
        ASSERT_TRUE(chapters);
    }
    // Ticks once at once and then at most five more times, one frame apart. A tree still
    // unfinished after that returns Running, which fails the callers' Success checks instead of
    // hanging the test.
    BehaviorTree::NodeStatus Run(BehaviorTree::NodePtr tree) {
        tree->OnStart();
        BehaviorTree::NodeStatus status = tree->Execute();
        for (int i = 0; i < 5 && status == BehaviorTree::NodeStatus::Running; ++i) {
            driver.Step(1);
            status = tree->Execute();
        }
        tree->OnEnd();
        return status;
    }
};

// With local levels only, the theme of the chapter holding the player's level becomes the
// current chapter's, and nothing asks for the cached response.
TEST_F(LoadChaptersTest, LocalLevelsLoadTheCurrentChaptersTheme) {
    loading->UseLocalLevelsOnly = true;
    profile->SetCurrentLevel(15);
    EXPECT_EQ(Run(chapters->Execute()), BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(assets->asked, std::vector<std::string>{"farmyard"});
    ASSERT_EQ(assets->given.size(), 1u);
    EXPECT_EQ(current->Value(), assets->given[0]);
}

// Otherwise the tree waits for the cached response and hands it on; a download that cannot run
// (here: no chapter manager) fails the tree with a logged error and lets the response go again.
TEST_F(LoadChaptersTest, TheDownloadWaitsForTheCachedResponseAndItsFailureFailsTheTree) {
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present ? "a response" : "none cached");
        // The second pass needs an unanswered source, since the one from the first pass already
        // holds its result.
        cached->answer = {};
        auto response = present ? std::make_shared<const SolVendar::GameServer::InitCallResponse>() : nullptr;
        // The log keeps the first pass's error, so each pass compares against its own starting
        // count.
        const std::size_t errors = log->ExceptionCount();
        BehaviorTree::NodePtr tree = chapters->Execute();
        tree->OnStart();
        EXPECT_EQ(tree->Execute(), BehaviorTree::NodeStatus::Running);
        cached->answer.TrySetResult(response);
        BehaviorTree::NodeStatus status = tree->Execute();
        for (int i = 0; i < 5 && status == BehaviorTree::NodeStatus::Running; ++i) {
            driver.Step(1);
            status = tree->Execute();
        }
        EXPECT_EQ(status, BehaviorTree::NodeStatus::Failure);
        tree->OnEnd();
        EXPECT_EQ(log->ExceptionCount(), errors + 1);
        // The two owners are the local variable and the result kept in `cached->answer`; a third
        // would mean the tree still holds the response after OnEnd. An empty pointer counts 0.
        EXPECT_EQ(response.use_count(), present ? 2 : 0);
        EXPECT_TRUE(assets->asked.empty());
    }
}

// The lobby loads the chapters again only when it follows another activity.
TEST_F(LoadChaptersTest, TheLobbyLoadsTheChaptersOnlyAfterAnotherActivity) {
    loading->UseLocalLevelsOnly = true;
    for (const bool after : {false, true}) {
        SCOPED_TRACE(after ? "after another activity" : "after the start-up");
        // Both passes use one recorder, so a key left from an earlier pass would spoil the count.
        assets->asked.clear();
        switched->SetValue(after);
        EXPECT_EQ(Run(inLobby->Execute()), BehaviorTree::NodeStatus::Success);
        EXPECT_EQ(assets->asked.size(), after ? 1u : 0u);
    }
}

} // namespace
} // namespace Client::Runtime::Testing
