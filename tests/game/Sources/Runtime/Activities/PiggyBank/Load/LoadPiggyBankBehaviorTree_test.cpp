#include <gtest/gtest.h>

#include <stdexcept>

#include "game/Sources/Runtime/Activities/PiggyBank/Load/PiggyBankStateChangedRunner.h"
#include "tests/game/Sources/Runtime/Activities/PiggyBank/PiggyBankTest.h"

namespace Client::Runtime::Testing {
namespace {

struct LoadPiggyBankBehaviorTreeTest : PiggyBankTest {
    int changes = 0;
    Engine::Connection counted = changed->Changed.Connect([this] { ++changes; });

    // Builds the tree now and ticks it once per frame to its end.
    BehaviorTree::NodeStatus RunTree() {
        BehaviorTree::NodePtr node = tree->Execute();
        node->OnStart();
        BehaviorTree::NodeStatus status = node->Execute();
        for (int i = 0; i < 200 && status == BehaviorTree::NodeStatus::Running; ++i) {
            driver.Step();
            status = node->Execute();
        }
        node->OnEnd();
        return status;
    }
};

// Below the unlock level the tree asks nothing and succeeds; from it on a successful load
// resets the changed state (one Changed), and a failed call leaves it true.
TEST_F(LoadPiggyBankBehaviorTreeTest, TheLoadRunsFromTheUnlockLevelAndOnlySuccessResetsTheChangedState) {
    ASSERT_NE(configuration->Editable(), nullptr);
    struct Case {
        const char* name;
        int level;
        bool fails;
        BehaviorTree::NodeStatus status;
        int calls;
        bool changedAfter;
        int changeEvents;
    };
    const Case cases[] = {
        {"below the unlock level", 2, false, BehaviorTree::NodeStatus::Success, 0, true, 0},
        {"at the unlock level", 3, false, BehaviorTree::NodeStatus::Success, 1, false, 1},
        {"the call fails", 5, true, BehaviorTree::NodeStatus::Failure, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client->Calls.clear();
        client->PiggyBankAnswer.error = c.fails ? std::make_exception_ptr(std::runtime_error("no answer")) : nullptr;
        client->PiggyBankCreatives = {PopupCreative(2)};
        profile->SetCurrentLevel(c.level);
        profile->PiggyBankData()->IsAvailable = false;
        changed->SetValue(true);
        changes = 0;
        EXPECT_EQ(RunTree(), c.status);
        EXPECT_EQ(PiggyCalls(), c.calls);
        EXPECT_EQ(changed->Value(), c.changedAfter);
        EXPECT_EQ(changes, c.changeEvents);
        EXPECT_EQ(profile->PiggyBankData()->IsAvailable, c.calls == 1 && !c.fails) << "a failed call changes nothing";
    }
}

// The reload runner over the reload tree: a contribution while the lobby is open loads once;
// the load's own reset and a reset by the lobby's start load nothing more.
TEST_F(LoadPiggyBankBehaviorTreeTest, AContributionReloadsOnceAndAResetLoadsNothing) {
    Engine::GameObject& object = Engine::GameObject::Create("PiggyBankReload");
    object.SetActive(false); // enabled once its fields are set, as a scene's objects are
    auto& reload = object.AddComponent<ReloadChangedPiggyBankBehaviorTree>();
    reload.m_loadPiggyBankBehaviorTree = tree;
    reload.m_piggyBankChangedState = changed;
    auto& runner = object.AddComponent<PiggyBankStateChangedRunner>();
    runner.m_piggyBankChangedState = changed;
    runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&reload);
    runner.m_runInstruction = Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(
        &object.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>());
    object.SetActive(true);
    driver.Step();
    client->PiggyBankCreatives = {PopupCreative(2)};

    changed->SetValue(false); // as the lobby start's load does
    driver.Step(5);
    EXPECT_EQ(PiggyCalls(), 0);

    changed->SetValue(true); // a contribution
    driver.Step(10);
    EXPECT_EQ(PiggyCalls(), 1);
    EXPECT_FALSE(changed->Value());
    driver.Step(10);
    EXPECT_EQ(PiggyCalls(), 1) << "the reset started another load";

    runner.GetGameObject().SetActive(false);
    changed->SetValue(true);
    driver.Step(10);
    EXPECT_EQ(PiggyCalls(), 1) << "a disabled runner is not subscribed";
}

} // namespace
} // namespace Client::Runtime::Testing
