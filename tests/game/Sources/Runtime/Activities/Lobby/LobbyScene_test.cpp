#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/CheckChapterCompleteBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/OpenGameFieldBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowUpdatedHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"
#include "game/Sources/Runtime/Activities/Lobby/States/LobbyComponentStates.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetection.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/State/BackgroundStates.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "tests/game/Sources/Runtime/Activities/Bootstrap/BootTest.h"

namespace Client::Runtime::Testing {
namespace {

// A returning player boots offline into the lobby and presses Play: the dispatcher switches to
// "GameField" with the pending Game_Start (Continue only with a saved level, sent by the game
// field's start-up) and the journey mode, the press is reported, the lobby goes; a second press while the
// first runs changes nothing.
TEST(LobbySceneTest, PlaySwitchesToTheGameFieldWithThePendingStart) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "a level left unfinished" : "nothing saved");
        BootWorld world;
        world.device.reachability = Engine::NetworkReachability::NotReachable;
        world.SeedProfile(3, 2);
        if (saved) std::ofstream(world.data.path / "saved_level.json") << "{}";
        world.Boot();
        ASSERT_TRUE(world.Until([&] { return world.Ready() && world.Activity() == "Lobby"; })) << world.Story();
        ASSERT_TRUE(world.Until([&] { return !world.IsOpen("System_Bootstrap"); })) << world.Story();
        EXPECT_EQ(world.App<Analytics::GameStartAnalyticsDataState>()->Value(), std::nullopt);

        Engine::Ref<OpenGameFieldBehaviorTree> play = world.runtime->Scenes().FindObjectOfType<OpenGameFieldBehaviorTree>();
        ASSERT_TRUE(play);
        EXPECT_EQ(play->GetGameObject().Name(), LobbyScene::PlayButtonName);
        Engine::Ref<Engine::Button> button = play->GetGameObject().GetComponent<Engine::Button>();
        ASSERT_TRUE(button);
        button->onClick.Invoke();
        button->onClick.Invoke();

        ASSERT_TRUE(world.Until([&] { return world.Ready() && world.Activity() == "GameField"; })) << world.Story();
        // The game field's start-up sends the pending Game_Start and clears it.
        EXPECT_TRUE(world.Until([&] { return !world.App<Analytics::GameStartAnalyticsDataState>()->Value(); })) << world.Story();
        std::vector<const SolVendar::Analytics::Event*> starts;
        for (const auto& event : world.events->events)
            if (event.Name == "Game_Start") starts.push_back(&event);
        ASSERT_EQ(starts.size(), 1u) << world.Story();
        EXPECT_EQ(starts[0]->ArgumentValue, std::optional<std::string>(saved ? "Continue" : "New"));
        EXPECT_EQ(world.App<GameModeState>()->Value(), GameMode::Journey);

        std::vector<const SolVendar::Analytics::Event*> presses;
        for (const auto& event : world.events->events)
            if (event.Name == "Screen_Interaction") presses.push_back(&event);
        ASSERT_EQ(presses.size(), 1u) << world.Story();
        EXPECT_EQ(presses[0]->ArgumentType, std::optional<std::string>("screen_element"));
        EXPECT_EQ(presses[0]->ArgumentValue, std::optional<std::string>("PlayButton"));
        EXPECT_EQ(presses[0]->ScreenName, std::optional<std::string>("Lobby"));
        EXPECT_TRUE(world.Until([&] { return !world.IsOpen("Lobby"); })) << world.Story();
        EXPECT_GE(world.At("+Activity_Main"), 0) << world.Story();
    }
}

// Which entries of a list of scene objects are active: "+" on, "-" off, "0" an empty slot.
std::string Shown(const BehaviorTree::Seq<Engine::Ref<Engine::GameObject>>& objects) {
    std::string shown;
    for (const auto& object : objects) shown += !object ? '0' : object->ActiveSelf() ? '+' : '-';
    return shown;
}

// A player in the second chapter boots into the lobby: every chapter's island is built in
// chapter order and only the second one shows, over the second chapter's background (the
// entry leaves only the chapter's entry of each background list on); the chapter's hexidents
// are there and swiping is on. Play then shows the board over the chapter's level background.
TEST(LobbySceneTest, TheMapShowsTheCurrentChapterOverItsBackgrounds) {
    BootWorld world;
    world.device.reachability = Engine::NetworkReachability::NotReachable;
    world.SeedProfile(15, 2); // levels 12 to 22: the second chapter
    world.settings->SetInt(CheckChapterCompleteBehaviorTree::CurrentChapterKey, 1); // seen before: no completion
    world.Boot();
    ASSERT_TRUE(world.Until([&] { return world.Ready() && world.Activity() == "Lobby"; })) << world.Story();
    Engine::Ref<ShowUpdatedHexidentsCommand> population;
    ASSERT_TRUE(world.Until([&] {
        population = world.runtime->Scenes().FindObjectOfType<ShowUpdatedHexidentsCommand>();
        return population && world.App<CurrentIslandsBackgroundState>()->Count()->Value() == 3;
    }))
        << world.Story();
    world.Until([] { return false; }, std::chrono::seconds(3));
    Engine::Ref<IslandsState> islands = world.runtime->Scenes().FindObjectOfType<IslandsState>();
    ASSERT_TRUE(islands);
    EXPECT_EQ(Shown(islands->Value()), "-+-");
    EXPECT_EQ(Shown(world.App<CurrentIslandsBackgroundState>()->Value()), "-+-");
    EXPECT_EQ(Shown(world.App<NextIslandBackgroundState>()->Value()), "-+-");
    EXPECT_EQ(Shown(world.App<LevelBackgroundState>()->Value()), "-+-");
    EXPECT_EQ(population->Hexidents().size(), 20u);
    Engine::Ref<SwipeDetection> swipe = world.runtime->Scenes().FindObjectOfType<SwipeDetection>(true);
    ASSERT_TRUE(swipe);
    EXPECT_TRUE(swipe->GetGameObject().ActiveSelf());

    Engine::Ref<OpenGameFieldBehaviorTree> play = world.runtime->Scenes().FindObjectOfType<OpenGameFieldBehaviorTree>();
    ASSERT_TRUE(play);
    play->GetGameObject().GetComponent<Engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(world.Until([&] { return world.Ready() && world.Activity() == "GameField"; })) << world.Story();
    EXPECT_EQ(Shown(world.App<CurrentIslandsBackgroundState>()->Value()), "-+-");
    EXPECT_EQ(Shown(world.App<LevelBackgroundState>()->Value()).size(), 3u);
}

// A returning player whose last win moved the level into the second chapter boots into the
// lobby: the first chapter's completion plays once, the second chapter is unveiled with its
// island, the stored progress starts again at 0 and the chapter is remembered.
TEST(LobbySceneTest, ABootIntoANewChapterCelebratesTheLastOne) {
    BootWorld world;
    world.device.reachability = Engine::NetworkReachability::NotReachable;
    world.SeedProfile(12, 4);
    world.Boot();
    ASSERT_TRUE(world.Until([&] { return world.Ready() && world.Activity() == "Lobby"; })) << world.Story();
    Engine::Ref<LobbyInitChapterReadyState> ready;
    ASSERT_TRUE(world.Until([&] {
        ready = world.runtime->Scenes().FindObjectOfType<LobbyInitChapterReadyState>();
        return ready && ready->Value();
    }, std::chrono::seconds(20)))
        << world.Story();
    EXPECT_EQ(world.settings->GetInt(CheckChapterCompleteBehaviorTree::CurrentChapterKey, -100), 1);
    EXPECT_FLOAT_EQ(world.settings->GetFloat(ShowUpdatedHexidentsCommand::PreviousProgressKey, -1.0f), 0.0f);
    Engine::Ref<IslandsState> islands = world.runtime->Scenes().FindObjectOfType<IslandsState>();
    ASSERT_TRUE(islands);
    EXPECT_EQ(Shown(islands->Value()), "-+-");
    const auto check = world.runtime->Scenes().FindObjectOfType<CheckChapterCompleteBehaviorTree>();
    ASSERT_TRUE(check);
    EXPECT_EQ(check->m_chapterNameText->GetText(), "Farmyard ");
}

} // namespace
} // namespace Client::Runtime::Testing
