#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/DailyRewards/DailyRewardsDataChangedRunner.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree/Core/Nodes/Node.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

namespace BTE = BehaviorTree::Engine;

// A tree that counts its starts and runs until told to end.
class CountingTree final : public BTE::ComponentBehaviorTree<> {
public:
    std::shared_ptr<int> starts = std::make_shared<int>(0);
    std::shared_ptr<bool> running = std::make_shared<bool>(false);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CountingTree>(*this); }

protected:
    BehaviorTree::NodePtr Build() override {
        struct CountingNode final : BehaviorTree::Node {
            std::shared_ptr<int> starts;
            std::shared_ptr<bool> running;
            void OnStart() override { ++*starts; }
            BehaviorTree::NodeStatus Execute() override {
                return *running ? BehaviorTree::NodeStatus::Running : BehaviorTree::NodeStatus::Success;
            }
        };
        auto node = std::make_shared<CountingNode>();
        node->starts = starts;
        node->running = running;
        return node;
    }
};

struct DataChangedRunnerTest : Engine::Testing::EngineTest {
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    DailyRewardsDataChangedRunner* runner = nullptr;
    CountingTree* tree = nullptr;

    DataChangedRunnerTest() { runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("DailyRewardsPopup")); }

    // The runner on an object of its own, with its tree unless `withTree` is false; enabled.
    void Make(bool withTree = true, bool stopOnRepeat = false) {
        Engine::GameObject& object = Engine::GameObject::Create("UpdateDailyRewardsList");
        tree = &object.AddComponent<CountingTree>();
        auto& instruction = object.AddComponent<BTE::BehaviorTreeYieldInstruction>();
        runner = &object.AddComponent<DailyRewardsDataChangedRunner>();
        runner->SetEnabled(false);
        runner->m_playerProfile = profile;
        runner->m_stopOnRepeat = stopOnRepeat;
        runner->m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&instruction);
        if (withTree) runner->m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(tree);
        runner->SetEnabled(true);
        driver.Step(1);
    }
    DailyRewardsData& Record() { return *profile->DailyRewards(); }
};

// The two raising fields run the tree at every write, an unchanged value too; the other fields
// raise nothing; a disabled runner listens to nothing until enabled again.
TEST_F(DataChangedRunnerTest, EveryRecordChangeRunsTheTreeWhileTheRunnerIsEnabled) {
    Make();
    EXPECT_EQ(*tree->starts, 0) << "nothing runs before a change";
    Record().SetCompletedRvRewardId(1);
    Record().SetCompletedRvRewardId(1);
    Record().SetFreeRewardResetAt(Engine::DateTime::UtcNow());
    EXPECT_EQ(*tree->starts, 3);
    Record().AllRewardsResetAt = Engine::DateTime::UtcNow();
    Record().LteAutoShowNumber = 2;
    EXPECT_EQ(*tree->starts, 3);

    runner->SetEnabled(false);
    Record().SetCompletedRvRewardId(2);
    EXPECT_EQ(*tree->starts, 3);
    runner->SetEnabled(true);
    Record().SetCompletedRvRewardId(3);
    EXPECT_EQ(*tree->starts, 4);
}

// A change while the last run still goes: restarted when the runner stops on repeat (the lobby
// button's), refused with the runner's warning otherwise.
TEST_F(DataChangedRunnerTest, AChangeDuringARunFollowsTheRepeatRule) {
    struct Case {
        const char* name;
        bool stopOnRepeat;
        int starts;
        bool warned;
    };
    for (const Case& c : {Case{"stops on repeat", true, 2, false}, Case{"keeps its run", false, 1, true}}) {
        SCOPED_TRACE(c.name);
        log->Clear();
        Make(true, c.stopOnRepeat);
        *tree->running = true;
        Record().SetCompletedRvRewardId(1);
        driver.Step(1);
        Record().SetCompletedRvRewardId(2);
        EXPECT_EQ(*tree->starts, c.starts);
        EXPECT_EQ(log->Contains("Can't run Runner, status is : Running"), c.warned);
        runner->GetGameObject().SetActive(false);
    }
}

// A runner set up without its tree says so when it starts; the record's writers go on.
TEST_F(DataChangedRunnerTest, ARunnerWithoutATreeIsReportedAndNeverStopsAWriter) {
    Make(false);
    EXPECT_TRUE(log->Contains("DailyRewardsDataChangedRunner 'UpdateDailyRewardsList' has no tree."));
    EXPECT_NO_THROW(Record().SetCompletedRvRewardId(1));
    EXPECT_EQ(Record().CompletedRvRewardId(), 1);
    EXPECT_EQ(*tree->starts, 0);
}

} // namespace
} // namespace Client::Runtime::Testing
