/*
 * Runs the popup's join tree against the real streak service with hand-made panel objects, and
 * checks that a throwing animation does not keep the player from joining. The fixture offers and
 * generates a streak, wires the tree's fields and sets the starting visibility. The test then adds
 * the animation command, executes the tree through a yield instruction and reads the outcome from
 * the record, the objects, the log and the sent analytics.
 */
#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/JoinStreakBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakFixture.h"

namespace Client::Runtime::Testing {
namespace {

// The join tree over the real service with an offered, unjoined streak; the join animation
// is a real command whose points state is empty, so it throws.
struct JoinStreakTreeTest : StreakFixture {
    Engine::Scene scene = runtime.Scenes().CreateScene("StreakPopup");
    Engine::Ref<JoinStreakBehaviorTree> tree;
    Engine::Ref<StreakPopupView> view;
    Engine::Ref<Engine::GameObject> blocker, play;

    // The strip and the play button start off and the join panel is left on, so finding them the
    // other way round afterwards shows that the tree switched them. The offer comes before
    // GenerateNewStreak, which takes the streak from it.
    JoinStreakTreeTest() {
        runtime.Scenes().SetActiveScene(scene);
        Offer({Rotating("A")});
        service->GenerateNewStreak();
        Engine::GameObject& root = Engine::GameObject::Create("Popup");
        view = root.AddComponent<StreakPopupView>();
        view->m_joinPanel = Engine::GameObject::Create("JoinPanel", &root.GetTransform());
        view->m_progressLabel = Engine::GameObject::Create("Strip", &root.GetTransform());
        view->m_progressLabel->SetActive(false);
        blocker = Engine::GameObject::Create("Blocker", &root.GetTransform());
        blocker->SetActive(false);
        play = Engine::GameObject::Create("Play", &root.GetTransform());
        play->SetActive(false);
        tree = root.AddComponent<JoinStreakBehaviorTree>();
        tree->m_disableCache = true;
        tree->m_streakService = service;
        tree->m_streaksConfigurationProvider = provider;
        tree->m_sendObjectiveStartAnalyticsEventCommand = std::make_shared<Analytics::SendObjectiveStartAnalyticsEventCommand>(sender);
        tree->m_streakPopupView = view;
        tree->m_inputBlocker = blocker;
        tree->m_playButton = play;
    }
    // Steps 200 ms in ticks of 10 ms and returns the status reached by then, so a tree that has
    // not ended fails the comparison instead of hanging the test.
    BehaviorTree::NodeStatus Run() {
        auto& instruction = tree->GetGameObject().AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        instruction.Run(tree->Execute());
        driver.StepFor(std::chrono::milliseconds(200), std::chrono::milliseconds(10));
        return instruction.Status();
    }
};

TEST_F(JoinStreakTreeTest, AFailedJoinAnimationIsLoggedAndThePlayerStillJoins) {
    auto& animation = Engine::GameObject::Create("Animation").AddComponent<JoinStreakCommand>();
    animation.m_streakPointsState = animation.GetGameObject().AddComponent<StreakPointsState>();
    tree->m_joinStreakCommand = animation;
    ASSERT_FALSE(Record().Joined());

    EXPECT_EQ(Run(), BehaviorTree::NodeStatus::Success);
    EXPECT_TRUE(Record().Joined());
    EXPECT_FALSE(blocker->ActiveSelf()) << "the popup takes input again";
    EXPECT_FALSE(view->m_joinPanel->ActiveSelf());
    EXPECT_TRUE(view->m_progressLabel->ActiveSelf());
    EXPECT_TRUE(play->ActiveSelf());
    // The animation's throw has to reach the log, and just once.
    EXPECT_EQ(log->ExceptionCount(), 1u);
    // Comparing the whole list also rules out a second Objective_Start. objective_A and ref_A
    // belong to the configuration made by Rotating("A").
    EXPECT_EQ(Sent("Objective_Start"),
              (std::vector<std::string>{"Objective_Start | objective_id=objective_A | - | - | objective=1 config_ref=\"ref_A\" theming=\"unthemed\" event_name=\"Streak\""}));
}

} // namespace
} // namespace Client::Runtime::Testing
