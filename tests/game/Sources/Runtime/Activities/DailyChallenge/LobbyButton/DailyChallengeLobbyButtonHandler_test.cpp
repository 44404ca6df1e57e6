/*
 * Runs the button handler's behavior tree by hand and checks what a tap leaves behind: the effect
 * played, the window's scene loaded and one analytics event sent. The fixture adds a button to the
 * window world it inherits, and reads the recorded loads and events from there. A tap while the
 * window is open must still play the effect but then fail, with no second load or event.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/LobbyButton/DailyChallengeLobbyButtonHandler.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/effects/Core/PlayableEffect.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarWindowWorld.h"

namespace Client::Runtime::Testing {
namespace {

// Counts its plays.
struct CountingTap final : Effects::PlayableEffect<> {
    int plays = 0;
    Engine::Task<> PlayAsync() override {
        ++plays;
        return Engine::Task<>::CompletedTask();
    }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CountingTap>(*this); }
};

// The lobby button's tap over the test's window scene, loaded through the real asset-scene
// loader; the interaction reported through the real sender.
struct LobbyButtonTap : CalendarWindowWorld {
    Engine::Ref<CountingTap> tap;
    Engine::Ref<DailyChallengeLobbyButtonHandler> handler;

    LobbyButtonTap() {
        Engine::GameObject& button = Engine::GameObject::Create("DailyChallengeButton");
        tap = Engine::Ref<CountingTap>(&button.AddComponent<CountingTap>());
        auto& h = button.AddComponent<DailyChallengeLobbyButtonHandler>();
        h.m_tapEffect = Effects::EffectRef(&*tap);
        h.m_sendScreenInteractionAnalyticsEventCommand =
            std::make_shared<Analytics::SendScreenInteractionAnalyticsEventCommand>(sender, std::make_shared<GameModeState>());
        runtime.ApplicationContext().Inject(h);
        handler = Engine::Ref<DailyChallengeLobbyButtonHandler>(&h);
    }
    // A tap: the handler's tree run to its end, then frames for a queued load.
    BehaviorTree::NodeStatus Tap() {
        const BehaviorTree::NodePtr tree = handler->Execute();
        tree->OnStart();
        // The tree gets a single tick between its start and its end, so the returned status is
        // that of this one tick.
        const BehaviorTree::NodeStatus status = tree->Execute();
        tree->OnEnd();
        // The scene may finish loading some frames after the tree has ended, so up to 20 frames
        // run until it is open. With the window already open this loop runs none, and just the two
        // frames below pass.
        for (int frame = 0; frame < 20 && !IsOpen(); ++frame) Frames(1);
        Frames(2);
        return status;
    }
    std::vector<std::string> Interactions() {
        std::vector<std::string> lines;
        // Other events may reach the same outlet, so the list is narrowed to screen interactions
        // before the tests count it.
        for (const auto& event : outlets.platform)
            if (event.name == "Screen_Interaction") lines.push_back(Analytics::Testing::DescribeEvent(event));
        return lines;
    }
};

TEST_F(LobbyButtonTap, ATapOpensTheWindowAndReportsItAndASecondTapOnlyPlaysTheEffect) {
    EXPECT_EQ(Tap(), BehaviorTree::NodeStatus::Success);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(tap->plays, 1);
    EXPECT_EQ(Interactions(), std::vector<std::string>{"Screen_Interaction | screen_element=Open_Calendar | Daily_Challenge | Lobby | null"});

    EXPECT_EQ(Tap(), BehaviorTree::NodeStatus::Failure) << "the window is loaded";
    EXPECT_EQ(tap->plays, 2);
    // The count stays at 1 although the effect has played twice: the tree fails after the effect
    // and before the report.
    EXPECT_EQ(Interactions().size(), 1u);
    EXPECT_EQ(loads, (std::vector<std::string>{"+DailyChallenge"}));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);

    Close();
    Tap();
    EXPECT_TRUE(IsOpen()) << "closed, the window opens again";
    EXPECT_EQ(Interactions().size(), 2u);
}

} // namespace
} // namespace Client::Runtime::Testing
