/*
 * Runs the lobby's entry tree in a Lobby scene built in code and checks the islands, blocks,
 * states and analytics it leaves behind. A test first sets the stored chapter, the states and the
 * configuration, then calls Load, which builds the scene and triggers the creation hook, and in
 * most tests Run, which ticks the tree frame by frame. The shared states belong to the fixture and
 * outlive the scene, so a test can unload the Lobby and load it again. The references to scene
 * objects are replaced by each build.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/Lobby/Entry/InitLobbyBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirection.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/AnyLevelWasPassedState.h"
#include "game/Sources/Runtime/System/State/ExitToLobbySourceState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/Lobby/LobbyThemes.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;

// Records the quests it is told of; one quest type throws.
class QuestsObserver final : public IWeeklyQuestsObserver {
public:
    std::vector<std::string> told;
    std::string throwing;
    void Notify(const std::string& quest, int amount) override {
        // The quest is noted before the throw, so a quest that breaks still appears in the list.
        told.push_back(quest + "=" + std::to_string(amount));
        if (quest == throwing) throw std::runtime_error("the quest " + quest + " broke");
    }
};

// A tree the entry hands on to, counting its runs; each run succeeds at once.
template <typename Interface>
class RecordingTree final : public Interface {
public:
    BehaviorTree::NodePtr Execute() override {
        // The count rises when the node runs, not when Execute builds it, so a tree that is built
        // but not ticked leaves Runs() unchanged. The lambda holds its own shared pointer to the
        // counter and does not depend on this object staying alive.
        return std::make_shared<BehaviorTree::ActionNode>([runs = m_runs] { ++*runs; });
    }
    int Runs() const noexcept { return *m_runs; }

private:
    std::shared_ptr<int> m_runs = std::make_shared<int>(0);
};

// The entry over three fixture chapters (levels 0–9, 10–19, 20–29) in a "Lobby" scene of its
// own, next to an empty "LobbyNavigation"; the states, the profile and the analytics are the
// test's.
// The chapter check as the entry sees it: the chapter is ready at once (the completion and the
// chapter view have their own tests).
class ReadyChapterCheck final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    // BuildLobby points this at the same state component that it gives the entry, so setting it
    // here is what the entry sees.
    Engine::Ref<LobbyInitChapterReadyState> m_ready;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ReadyChapterCheck>(*this); }
    // Clone copies the member as it is, still pointing at the source's state. This step redirects
    // it to the clone's counterpart, after the base class has done the same for its own
    // references.
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_ready);
    }

protected:
    BehaviorTree::NodePtr Build() override {
        // The reference is captured by value and followed when the node runs, not while the tree
        // is being built.
        return std::make_shared<BehaviorTree::ActionNode>([ready = m_ready] { Engine::Deref(ready, "m_ready").SetValue(true); });
    }
};

// Members are initialised in the order they are declared, and some are built from earlier ones:
// assets needs themes, and sender needs outlets. Keep that order when adding or moving fields.
struct InitLobbyTest : Engine::Testing::EngineTest {
    LobbyThemes themes;
    std::shared_ptr<ScriptedThemeCommand> assets = std::make_shared<ScriptedThemeCommand>(themes);
    // The JSON keys count chapters from 1, while the stored chapter and the island slots count
    // from 0. Level 12 lies in 10 to 19, the range under key "2", so it belongs to chapter 1 and
    // its island is the middle one, "-+-". Both ends of a range belong to the chapter.
    std::shared_ptr<ChaptersConfiguration> chapters = std::make_shared<ChaptersConfiguration>(*ChaptersConfiguration::Parse(
        R"({"ChaptersOrder":{"1":{"LevelFrom":0,"LevelTo":9,"AssetBundleKey":"meadow"},)"
        R"("2":{"LevelFrom":10,"LevelTo":19,"AssetBundleKey":"farmyard"},"3":{"LevelFrom":20,"LevelTo":29,"AssetBundleKey":"orchard"}}})"));
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<GameConfiguration> game = std::make_shared<GameConfiguration>();
    std::shared_ptr<GameConfigurationProvider> gameProvider = std::make_shared<GameConfigurationProvider>();
    std::shared_ptr<Analytics::Testing::RecordingAnalyticsOutlets> outlets = std::make_shared<Analytics::Testing::RecordingAnalyticsOutlets>();
    // Events sent through this command end up in outlets, where the tests read them back.
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender =
        std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets->Outlets());
    std::shared_ptr<QuestsObserver> quests = std::make_shared<QuestsObserver>();
    std::shared_ptr<LobbyNavigationBlockState> block = std::make_shared<LobbyNavigationBlockState>();
    std::shared_ptr<NextActivityIsReadyState> ready = std::make_shared<NextActivityIsReadyState>();
    std::shared_ptr<NumOfLobbyVisitsState> visits = std::make_shared<NumOfLobbyVisitsState>();
    std::shared_ptr<GameModeState> mode = std::make_shared<GameModeState>();
    std::shared_ptr<ExitToLobbySourceState> exit = std::make_shared<ExitToLobbySourceState>();
    std::shared_ptr<SwitchedFromDifferentActivityState> switched = std::make_shared<SwitchedFromDifferentActivityState>();
    std::shared_ptr<AnyLevelWasPassedState> passed = std::make_shared<AnyLevelWasPassedState>();
    std::shared_ptr<SwipeDetectionState> swipe = std::make_shared<SwipeDetectionState>();
    std::shared_ptr<CurrentIslandsBackgroundState> backgrounds = std::make_shared<CurrentIslandsBackgroundState>();
    std::shared_ptr<RecordingTree<IRaceLobbyLevelUpBehaviorTree>> race = std::make_shared<RecordingTree<IRaceLobbyLevelUpBehaviorTree>>();
    using FeaturesAppearance = RecordingTree<ILobbyFeaturesAppearanceBehaviorTree>;
    std::shared_ptr<FeaturesAppearance> features = std::make_shared<FeaturesAppearance>();
    // BuildLobby fills these four references anew for each Lobby scene, so they are of use only
    // between a Load and the unloading of that scene.
    Engine::Ref<InitLobbyBehaviorTree> entry;
    Engine::Ref<Engine::GameObject> blocker;
    Engine::Ref<Engine::CanvasGroup> ui;
    Engine::Ref<IslandsState> islands;
    // These three stay null except in the daily-challenge month test. BuildLobby copies the
    // pointers into the tree, so a test has to set them before Load; a later assignment would not
    // reach the entry.
    std::shared_ptr<DailyChallengeConfigurationProvider> dailyMonth;
    std::shared_ptr<DailyChallengeGeneralConfigurationProvider> dailyGeneral;
    std::shared_ptr<Analytics::SendEventStartAnalyticsEventCommand> eventStart;

    InitLobbyTest() {
        // One theme is added for each AssetBundleKey in the chapter configuration above.
        for (const char* key : {"meadow", "farmyard", "orchard"}) themes.Add(key);
        // Every feature introduced unless a test says otherwise.
        game->WeeklyQuestsTutorialLevel = game->ChangeNameLevel = game->LeagueUnlockLevel = 1000;
        // 1000 is above all levels the tests load, the highest being 40, so none of these
        // thresholds is reached until a test lowers one. The waiting-feature test sets one to 0
        // and the month test sets one to 2.
        game->StreakUnlockLevel = game->RaceUnlockLevel = game->DailyChallengeUnlockLevel = 1000;
        runtime.Scenes().Registry().Register("LobbyNavigation", [](Engine::SceneBuildContext&) {});
        // The builder captures the fixture and runs when the scene is loaded, not here, so it
        // picks up whatever the test has put in the fields by then.
        runtime.Scenes().Registry().Register("Lobby", [this](Engine::SceneBuildContext& context) { BuildLobby(context); });
    }

    // Builds the scene's objects first and the entry last, because the entry's fields refer to the
    // others. Scene components are handed over as references, while the fixture's states go in as
    // shared pointers, which lets a test preset a value before the run and read the result
    // afterwards.
    void BuildLobby(Engine::SceneBuildContext& context) {
        Engine::GameObject& parent = context.CreateGameObject("Islands");
        auto& state = parent.AddComponent<IslandsState>();
        islands = state;
        auto& island = parent.AddComponent<LoadChapterIslandCommand>();
        island.m_getChapterAssetsCommand = assets;
        island.m_chaptersConfiguration = chapters;
        island.m_islandsParent = parent.GetTransform();
        // The loading command, the entry and the Islands() helper share this one IslandsState, so
        // the helper shows what the command and the entry did to the slots.
        island.m_islandsState = state;
        Engine::GameObject& hexidents = context.CreateGameObject("Hexidents");
        auto& show = hexidents.AddComponent<ShowHexidentsCommand>();
        show.m_parent = hexidents.GetTransform();
        Engine::GameObject& interface = context.CreateGameObject("Interface");
        ui = interface.AddComponent<Engine::CanvasGroup>();
        auto& showUi = interface.AddComponent<Effects::Tween::CanvasGroupFadeEffect>();
        showUi.m_canvasGroup = ui;
        // The fade is still going on when the tree ends, so the waiting-feature test steps further
        // frames before it expects full alpha.
        showUi.SetDuration(0.2f);
        Engine::GameObject& cover = context.CreateGameObject("InputBlocker");
        // The blocker starts inactive. A test that finds it active during the run therefore knows
        // that it was raised after the scene was built.
        cover.SetActive(false);
        blocker = cover;
        Engine::GameObject& states = context.CreateGameObject("States");
        auto& chapterReady = states.AddComponent<LobbyInitChapterReadyState>();
        auto& complete = states.AddComponent<ReadyChapterCheck>();
        // The check sets this state and the entry receives the same one further down. Giving them
        // different components would leave the entry looking at a state that the check doesn't
        // touch.
        complete.m_ready = chapterReady;

        auto& tree = context.CreateGameObject("Entry").AddComponent<InitLobbyBehaviorTree>();
        tree.m_inputBlocker = blocker;
        tree.m_uiCanvasGroup = ui;
        // The field takes the effect through its base type, so the reference is made from a
        // pointer to the concrete fade.
        tree.m_showUiEffect = Engine::Ref<Effects::Effect<>>(&showUi);
        tree.m_loadChapterIslandCommand = island;
        tree.m_showHexidentsCommand = show;
        tree.m_islandsState = state;
        tree.m_getChapterAssetCommand = assets;
        tree.m_lobbyInitChapterReadyState = chapterReady;
        tree.m_checkChapterCompleteBehaviorTree = complete;
        tree.m_featuresAppearanceTree = features;
        tree.m_raceLevelUpTree = race;
        tree.m_raceLevelUpRunInstruction =
            Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(&states.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>());
        tree.m_sendGenericAnalyticsEventCommand = sender;
        tree.m_playerProfile = profile;
        tree.m_chaptersConfiguration = chapters;
        tree.m_gameConfigurationProvider = gameProvider;
        tree.m_weeklyQuestsObserver = quests;
        tree.m_avatarsCollection = std::make_shared<AvatarsCollection>();
        tree.m_numOfLobbyVisitsState = visits;
        tree.m_lobbyNavigationBlockState = block;
        tree.m_nextActivityIsReadyState = ready;
        tree.m_gameModeState = mode;
        tree.m_exitToLobbySourceState = exit;
        tree.m_switchedFromDifferentActivityState = switched;
        tree.m_anyLevelWasPassedState = passed;
        tree.m_swipeDetectionState = swipe;
        tree.m_currentIslandsBackgroundState = backgrounds;
        tree.m_dailyChallengeConfigurationProvider = dailyMonth;
        tree.m_dailyChallengeGeneralConfigurationProvider = dailyGeneral;
        tree.m_sendEventStartAnalyticsEventCommand = eventStart;
        // Set last, once the tree is wired. Load asserts on this reference to confirm that the
        // builder has run.
        entry = Engine::Ref<InitLobbyBehaviorTree>(&tree);
    }

    // The scene loaded (the creation hook runs) with the player at `level`.
    void Load(int level, bool withNavigation = true) {
        // The level and the configuration are set before the scene loads, because the creation
        // hook already runs during the load.
        profile->SetCurrentLevel(level);
        gameProvider->SetDownloaded(game);
        // The navigation scene is loaded once and stays loaded when a test unloads and reloads the
        // Lobby in a loop, so later rounds skip this. Both loads are additive, so neither scene
        // replaces the other.
        if (withNavigation && !runtime.Scenes().GetSceneByName("LobbyNavigation").IsLoaded())
            runtime.Scenes().LoadSceneAsync("LobbyNavigation", Engine::LoadSceneMode::Additive);
        runtime.Scenes().LoadSceneAsync("Lobby", Engine::LoadSceneMode::Additive);
        // The loads are asynchronous; these two frames let them finish before the entry is looked
        // up.
        driver.Step(2);
        ASSERT_TRUE(entry);
    }
    // The entry run until it ends, `onFrame` called after each tick.
    NodeStatus Run(const std::function<void()>& onFrame = {}) {
        // Each call asks the entry for a tree and starts it once. The first tick comes before any
        // frame is stepped, so a tree that ends at once skips the loop.
        BehaviorTree::NodePtr tree = entry->Execute();
        tree->OnStart();
        NodeStatus status = tree->Execute();
        // The limit of 400 frames keeps a tree that never ends from hanging the test. In that case
        // Running is returned, and the callers' check for Success fails. The callback runs between
        // a tick and the next frame, and is not called after the tick that ends the tree.
        for (int i = 0; i < 400 && status == NodeStatus::Running; ++i) {
            if (onFrame) onFrame();
            driver.Step(1);
            status = tree->Execute();
        }
        tree->OnEnd();
        return status;
    }
    // "+" an active island, "-" an inactive one, "0" an empty slot.
    std::string Islands() const {
        std::string shown;
        // With slots for chapters 0, 1 and 2, "-+0" means that the first island is loaded but
        // inactive, the second is active and the third slot holds nothing. The slots are read from
        // the loaded scene, so call this before unloading the Lobby.
        for (const auto& island : islands->Value()) shown += !island ? '0' : island->ActiveSelf() ? '+' : '-';
        return shown;
    }
    // Gives one line for each Screen_Shown event: game type, screen name and source, as in
    // "Journey Lobby Game_Start". A missing type or name shows as "-", while the payload is
    // expected to hold a source.
    std::vector<std::string> ScreenShown() const {
        std::vector<std::string> lines;
        for (const auto& event : outlets->platform)
            if (event.name == "Screen_Shown")
                lines.push_back(event.gameType.value_or("-") + " " + event.screenName.value_or("-") + " " +
                                Analytics::SendGenericAnalyticsEventCommand::TextOf(*event.payload->Find("source")));
        return lines;
    }
};

// The activity is ready as soon as the navigation is there, while the lobby stays blocked;
// the end releases navigation and the blocker and runs the features; the race tree runs on
// its own instruction.
TEST_F(InitLobbyTest, TheActivityIsReadyEarlyAndNavigationIsReleasedAtTheEnd) {
    // Level 12 is in chapter 1, so the stored chapter equals the current one and no chapter change
    // is involved.
    runtime.Settings().SetInt("current_chapter", 1);
    Load(12);
    bool blockedWhenReady = false;
    bool blockerUpWhenReady = false;
    bool seenReady = false;
    EXPECT_EQ(Run([&] {
                  // Only the first frame on which the state reads ready is sampled. By the end of
                  // the run the block and the blocker are both released, so looking at them later
                  // would not show whether they were still up at that moment.
                  if (ready->Value() && !seenReady) {
                      seenReady = true;
                      blockedWhenReady = block->Value();
                      blockerUpWhenReady = blocker->ActiveSelf();
                  }
              }),
              NodeStatus::Success);
    EXPECT_TRUE(seenReady);
    EXPECT_TRUE(blockedWhenReady);
    EXPECT_TRUE(blockerUpWhenReady);
    EXPECT_FALSE(block->Value());
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_EQ(Islands(), "-+-");
    // The counter belongs to this test's fixture, so a value of 1 means that the entry counted its
    // own visit once.
    EXPECT_EQ(visits->Value(), 1);
    EXPECT_EQ(mode->Value(), GameMode::Journey);
    EXPECT_EQ(features->Runs(), 1);
    EXPECT_EQ(race->Runs(), 1);
    EXPECT_EQ(ScreenShown(), std::vector<std::string>{"Journey Lobby Game_Start"});
}

// Without the navigation scene the entry waits, not ready.
TEST_F(InitLobbyTest, TheEntryWaitsForTheNavigation) {
    Load(3, false);
    // The tree is ticked by hand rather than through Run, since the point is that it keeps
    // running. Twenty ticks with a frame between them must all report Running.
    BehaviorTree::NodePtr tree = entry->Execute();
    tree->OnStart();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(tree->Execute(), NodeStatus::Running);
        driver.Step(1);
    }
    EXPECT_FALSE(ready->Value());
    // The tree has not finished, so the test ends it explicitly.
    tree->OnEnd();
}

// Back from a daily-challenge level: the game type is the mode before the entry resets it.
TEST_F(InitLobbyTest, BackFromADailyChallengeTheScreenShownCarriesItsMode) {
    // These values describe a return after a lost daily challenge, not a first visit. They are in
    // place before Load, so that both the creation hook and the entry find them.
    visits->SetValue(3);
    mode->SetValue(GameMode::DailyChallenge);
    exit->SetValue(LevelExitSource::GameOverDailyChallengeLevel);
    switched->SetValue(true);
    Load(5);
    EXPECT_EQ(Run(), NodeStatus::Success);
    EXPECT_EQ(ScreenShown(), std::vector<std::string>{"Daily_Challenge Lobby Game_Over"});
    // The event above carried Daily_Challenge although the mode now reads Journey, which shows
    // that the mode was taken for the event before it was reset.
    EXPECT_EQ(mode->Value(), GameMode::Journey);
}

// The stored chapter below the current one shows the previous chapter's island (the
// completion takes over from there); equal shows the current one.
TEST_F(InitLobbyTest, TheStoredChapterChoosesTheIslandShown) {
    struct Case {
        int stored;
        const char* islands;
    };
    // Level 12 makes chapter 1 current in both cases. Stored 0 is below it and shows chapter 0,
    // "+--"; stored 1 is equal and shows chapter 1, "-+-".
    for (const Case& c : {Case{0, "+--"}, Case{1, "-+-"}}) {
        SCOPED_TRACE(c.stored);
        runtime.Settings().SetInt("current_chapter", c.stored);
        Load(12);
        EXPECT_EQ(Run(), NodeStatus::Success);
        EXPECT_EQ(Islands(), c.islands);
        // The old Lobby has to be gone before the next round loads its own. The unload is
        // asynchronous too, hence the two frames.
        runtime.Scenes().UnloadSceneAsync("Lobby");
        driver.Step(2);
    }
}

// A stored chapter above the current one while a feature waits: the interface is hidden and
// swiping off during the reveal, then shown with swiping on at the end.
TEST_F(InitLobbyTest, AWaitingFeatureHidesTheInterfaceUntilTheEnd) {
    // Stored chapter 2 is above chapter 1, where level 12 belongs. The threshold of 0 below is
    // already reached at that level, which makes the weekly quests the waiting feature.
    runtime.Settings().SetInt("current_chapter", 2);
    game->WeeklyQuestsTutorialLevel = 0;
    Load(12);
    std::vector<bool> swiping;
    // Connected after Load, so the list holds only the changes made from here on. The connection
    // is kept in a local for the rest of the test.
    Engine::Connection changed = swipe->Changed.Connect([&] { swiping.push_back(swipe->Value()); });
    EXPECT_EQ(Run(), NodeStatus::Success);
    // Comparing the whole list checks the order and also that swiping changed exactly twice, off
    // and then on.
    EXPECT_EQ(swiping, (std::vector<bool>{false, true}));
    EXPECT_LT(ui->Alpha(), 1.0f) << "hidden until the end";
    // The tree does not wait for the fade to finish; these frames let it run to the end.
    for (int i = 0; i < 30; ++i) driver.Step(1);
    EXPECT_EQ(ui->Alpha(), 1.0f);
    EXPECT_TRUE(ui->BlocksRaycasts());
    EXPECT_TRUE(swipe->Value());
    EXPECT_FALSE(block->Value());
}

// A background list with one object is left as it is; with more, only the chapter's is on.
TEST_F(InitLobbyTest, OnlyListsOfSeveralBackgroundsAreSwitched) {
    // Both objects are created before the Lobby is loaded and are not part of it, so the same two
    // serve both rounds. That is why each round switches them on again first.
    Engine::GameObject& a = Engine::GameObject::Create("A");
    Engine::GameObject& b = Engine::GameObject::Create("B");
    for (const bool several : {false, true}) {
        SCOPED_TRACE(several ? "two backgrounds" : "one background");
        a.SetActive(true);
        b.SetActive(true);
        backgrounds->SetValue(several ? BehaviorTree::Seq<Engine::Ref<Engine::GameObject>>(std::vector<Engine::Ref<Engine::GameObject>>{Engine::Ref<Engine::GameObject>(&a), Engine::Ref<Engine::GameObject>(&b)})
                                      : BehaviorTree::Seq<Engine::Ref<Engine::GameObject>>(std::vector<Engine::Ref<Engine::GameObject>>{Engine::Ref<Engine::GameObject>(&a)}));
        Load(12);
        EXPECT_EQ(Run(), NodeStatus::Success);
        // Level 12 is in chapter 1, so with two backgrounds the second one, b, stays on and a goes
        // off. With a alone in the list nothing is switched, and a stays on even though it stands
        // at index 0.
        EXPECT_EQ(a.ActiveSelf(), !several);
        EXPECT_TRUE(b.ActiveSelf());
        runtime.Scenes().UnloadSceneAsync("Lobby");
        driver.Step(2);
    }
}

// A chapter whose theme fails leaves its slot empty and is logged; a level in no chapter
// shows chapter 0. Either way the entry ends with the lobby released.
TEST_F(InitLobbyTest, FailuresInTheRevealStillReleaseTheLobby) {
    struct Case {
        const char* name;
        int level;
        const char* failing;
        const char* islands;
        const char* logged;
    };
    // The chapter whose theme fails decides which slot is empty. "orchard" is chapter 2, so level
    // 12 still shows its own island: "-+0". "farmyard" is the current chapter itself, so no island
    // is active: "-0-". Level 40 is past the last range, which ends at 29, and falls back to
    // "+--".
    const Case cases[] = {
        {"a broken theme", 12, "orchard", "-+0", "a chapter's island failed"},
        {"the current chapter's theme broken", 12, "farmyard", "-0-", "the chapter's showing failed"},
        {"a level in no chapter", 40, "", "+--", "level 40 is in no chapter"},
    };
    runtime.Settings().SetInt("current_chapter", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is replaced, not extended, so a theme that failed in one round does not fail in
        // the next because of it.
        assets->failing = {c.failing};
        // The block starts out set, so finding it clear at the end proves that the run released
        // it.
        block->SetValue(true);
        Load(c.level);
        EXPECT_EQ(Run(), NodeStatus::Success);
        EXPECT_EQ(Islands(), c.islands);
        EXPECT_TRUE(log->Contains(c.logged));
        EXPECT_FALSE(block->Value());
        EXPECT_FALSE(blocker->ActiveSelf());
        runtime.Scenes().UnloadSceneAsync("Lobby");
        driver.Step(2);
    }
}

// The creation hook hands the saved quests on in their order, goes on past one that throws,
// and clears them.
TEST_F(InitLobbyTest, SavedWeeklyQuestsAreAppliedOnceInOrder) {
    // The names are not in alphabetical order, so the check below can tell the order of saving
    // from a sorted one, which would begin with "boost".
    profile->SavedWeeklyQuestsProgress.Set("collect", 3);
    profile->SavedWeeklyQuestsProgress.Set("win", 1);
    profile->SavedWeeklyQuestsProgress.Set("boost", 2);
    // The middle quest throws, so there is one quest before the failure and one after it to show
    // that the hook goes on.
    quests->throwing = "win";
    Load(3);
    // Load alone is enough here; the entry is not run. "win=1" is listed because the observer
    // records a quest before it throws.
    EXPECT_EQ(quests->told, (std::vector<std::string>{"collect=3", "win=1", "boost=2"}));
    EXPECT_TRUE(profile->SavedWeeklyQuestsProgress.empty());
    EXPECT_TRUE(log->Contains("the quest win broke"));
}

// A new month: Event_Start only for a challenge never unlocked, with the level and the last
// milestone's target; the same month sends nothing.
TEST_F(InitLobbyTest, ANewMonthStartsTheDailyChallenge) {
    struct Case {
        const char* name;
        bool unlocked;
        bool sameMonth;
        std::size_t starts;
    };
    const Case cases[] = {{"never unlocked", false, false, 1}, {"unlocked", true, false, 0}, {"the same month", false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outlets are kept across rounds, so earlier events are dropped to let each case count
        // its own.
        outlets->platform.clear();
        // The player is loaded at level 4, which is past this threshold.
        game->DailyChallengeUnlockLevel = 2;
        auto month = std::make_shared<DailyChallengeConfigurationProvider>();
        month->SetDownloaded(std::make_shared<const DailyChallengeConfiguration>(
            *DailyChallengeConfiguration::Parse(R"({"Id": "june", "LevelsConfiguration": {"Levels": [{"Id": "d1"}]}})")));
        auto general = std::make_shared<DailyChallengeGeneralConfigurationProvider>();
        auto record = std::make_shared<DailyChallengeGeneralConfiguration>();
        record->RegularMilestones.resize(2);
        record->RegularFTUEMilestones.resize(2);
        record->RegularFTUEMilestones[0].Target = 3;
        record->RegularFTUEMilestones[1].Target = 7;
        // Both lists get the targets 3 and 7, so the last target is 7 whichever of them is used.
        record->RegularMilestones = record->RegularFTUEMilestones;
        general->SetDownloaded(record);
        auto data = std::make_shared<DailyChallengeData>();
        data->Unlocked = c.unlocked;
        // For the same-month case the data has already been started with this very configuration,
        // so it holds "june" before the scene loads.
        if (c.sameMonth) data->StartNewMonth(*month->Configuration(), *general->Configuration());
        // Set again so that the case's value holds whatever StartNewMonth does to the flag.
        data->Unlocked = c.unlocked;
        profile->SetDailyChallengeData(data);
        dailyMonth = month;
        dailyGeneral = general;
        // Made before Load like the two providers, because the builder passes all three to the
        // entry. The event is expected from the load itself, as this test does not call Run.
        eventStart = std::make_shared<Analytics::SendEventStartAnalyticsEventCommand>(sender, profile);
        Load(4);
        // These pointers refer to elements of the outlets' own list, so they hold only while
        // nothing is added to it or cleared from it.
        std::vector<const Analytics::Testing::RecordingAnalyticsOutlets::PlatformEvent*> sent;
        for (const auto& event : outlets->platform)
            if (event.name == "Event_Start") sent.push_back(&event);
        // This stops the test on a wrong count, so that sent[0] below is read only when an event
        // is there.
        ASSERT_EQ(sent.size(), c.starts);
        if (c.starts) {
            EXPECT_EQ(sent[0]->argumentType, std::optional<std::string>("challenge_id"));
            EXPECT_EQ(sent[0]->argumentValue, std::optional<std::string>("june"));
            EXPECT_EQ(sent[0]->gameType, std::optional<std::string>("Daily_Challenge"));
            // Levels are counted from 0 in the profile and from 1 in the event, so level 4 is
            // reported as 5.
            EXPECT_EQ(Analytics::SendGenericAnalyticsEventCommand::TextOf(*sent[0]->payload->Find("level")), "5");
            EXPECT_EQ(Analytics::SendGenericAnalyticsEventCommand::TextOf(*sent[0]->payload->Find("subtype")), "7");
        }
        // The data ends on the new month's id in all three cases, including the two that send no
        // event.
        EXPECT_EQ(data->CurrentConfigId(), std::optional<std::string>("june"));
        runtime.Scenes().UnloadSceneAsync("Lobby");
        driver.Step(2);
    }
}

} // namespace
} // namespace Client::Runtime::Testing
