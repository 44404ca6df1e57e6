/*
 * Loads a scene holding the chapters behaviour and drives its tree by hand against a cached init
 * response that the test answers late. SetUp binds the fake command before the scene is built, and
 * the scene's builder hands the component back through a member. Each round runs the tree through
 * its start, a tick before the answer, a tick after it and its end, then counts the response's
 * owners.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/Di/DiContainer.h"
#include "engine/Di/Installer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/Activities/Bootstrap/StandIns/StandInTrees.h"
#include "game/Sources/Runtime/System/SDK/IGetCachedInitCallResponseCommand.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

// The cached response as a task the test completes.
class PendingCachedResponse final : public IGetCachedInitCallResponseCommand {
public:
    Engine::TaskCompletionSource<InitCallResponsePtr> answer;
    // The synchronous read gives nothing, so a response can reach the tree only through the task.
    InitCallResponsePtr Execute() override { return nullptr; }
    Engine::Task<InitCallResponsePtr> ExecuteAsync() override { return answer.Task(); }
};

class BindCachedResponse final : public Engine::IInstaller {
public:
    std::shared_ptr<PendingCachedResponse> command;
    void InstallBindings(Engine::DiContainer& container) override {
        container.Bind<IGetCachedInitCallResponseCommand>().FromInstance(command);
    }
};

struct StandInTreesTest : Engine::Testing::EngineTest {
    std::shared_ptr<PendingCachedResponse> cached = std::make_shared<PendingCachedResponse>();
    Engine::Ref<StandIns::LoadChaptersBehaviorTree> chapters;

    void SetUp() override {
        BindCachedResponse installer;
        installer.command = cached;
        runtime.InstallApplication(installer);
        runtime.Scenes().Registry().Register("Chapters", [this](Engine::SceneBuildContext& context) {
            chapters = Engine::Ref<StandIns::LoadChaptersBehaviorTree>(
                &context.CreateGameObject("Chapters").AddComponent<StandIns::LoadChaptersBehaviorTree>());
        });
        runtime.Scenes().LoadSceneAsync("Chapters", Engine::LoadSceneMode::Additive);
        // The load is asynchronous; the builder must have run and set chapters by the end of these
        // frames.
        driver.Step(2);
        ASSERT_TRUE(chapters);
    }
};

// The chapters load waits for the cached response and lets it go again: afterwards its owners
// are this test and the answered task (a miscompiled read released it twice).
TEST_F(StandInTreesTest, TheChaptersLoadReadsALateResponseAndLeavesItsOwnersAsTheyWere) {
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present ? "a response" : "none cached");
        // The previous round's source is already answered, so each round needs a new one before
        // the tree is built.
        cached->answer = {};
        auto response = present ? std::make_shared<const SolVendar::GameServer::InitCallResponse>() : nullptr;
        BehaviorTree::NodePtr tree = chapters->Execute();
        tree->OnStart();
        EXPECT_EQ(tree->Execute(), BehaviorTree::NodeStatus::Running);
        cached->answer.TrySetResult(response);
        EXPECT_EQ(tree->Execute(), BehaviorTree::NodeStatus::Success);
        tree->OnEnd();
        // The tree is still alive here, so a count of 3 would mean that it kept a copy. An empty
        // pointer has a use count of 0.
        EXPECT_EQ(response.use_count(), present ? 2 : 0);
    }
}

} // namespace
} // namespace Client::Runtime::Testing
