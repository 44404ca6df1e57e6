/*
 * Presses the lobby's Play button by running its tree frame by frame, and checks whether the level
 * opens, a popup shows or the lobby is handed back. The load and unload commands are replaced by
 * recorders that write into one shared list, which makes their relative order visible. SetUp
 * merely registers the scene; Load sets the level and builds it, and must come before Press.
 * States, configurations and settings are changed from outside between ticks to stand for the game
 * field's progress and for bundles arriving.
 */
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/OpenGameFieldBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/GameFieldEnterSourceState.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;

// What the tree asks of the dispatcher, in order, with the lobby's state at each ask.
struct Requests {
    // Both recorders append here, as "load X" or "unload X", so one comparison checks the content
    // and the order across the two commands.
    std::vector<std::string> asked;
    bool throwOnLoad = false;
};
class RecordingLoad final : public ILoadNextActivityCommand {
public:
    explicit RecordingLoad(std::shared_ptr<Requests> requests) : m_requests(std::move(requests)) {}
    void Execute(std::string activity) override {
        // The request is recorded before the throw, so a failed load also leaves its entry and has
        // to be cleared before the next press is checked.
        m_requests->asked.push_back("load " + activity);
        if (m_requests->throwOnLoad) throw std::runtime_error("the dispatcher is gone");
    }

private:
    std::shared_ptr<Requests> m_requests;
};
class RecordingUnload final : public IUnloadActivityCommand {
public:
    explicit RecordingUnload(std::shared_ptr<Requests> requests) : m_requests(std::move(requests)) {}
    void Execute(std::string activity) override { m_requests->asked.push_back("unload " + activity); }

private:
    std::shared_ptr<Requests> m_requests;
};

// The parse result is dereferenced unchecked, so the JSON passed in has to be valid.
ChaptersConfiguration ParseChapters(const char* json) { return *ChaptersConfiguration::Parse(json); }
// Ten levels per chapter: level 12 falls in the second one, "farmyard", and 29 is the last level
// any chapter holds.
const char* const ThreeBundledChapters =
    R"({"ChaptersOrder":{"1":{"LevelFrom":0,"LevelTo":9,"AssetBundleKey":"meadow"},)"
    R"("2":{"LevelFrom":10,"LevelTo":19,"AssetBundleKey":"farmyard"},)"
    R"("3":{"LevelFrom":20,"LevelTo":29,"AssetBundleKey":"orchard"}}})";
// Covers the same levels 0 to 29 as the three chapters, so level 29 is last in both and the number
// of chapters is what differs.
const char* const OneBundledChapter =
    R"({"ChaptersOrder":{"1":{"LevelFrom":0,"LevelTo":29,"AssetBundleKey":"meadow"}}})";

// Builds an order of `levels` entries named l0, l1 and so on. Order(2) gives
// {"Levels":[{"Item1":"l0","Item2":null},{"Item1":"l1","Item2":null}]}, and the last ordered level
// is `levels` - 1.
LevelsOrderConfiguration Order(int levels) {
    std::string json = R"({"Levels":[)";
    for (int i = 0; i < levels; ++i) json += std::string(i ? "," : "") + R"({"Item1":"l)" + std::to_string(i) + R"(","Item2":null})";
    return *LevelsOrderConfiguration::Parse(json + "]}");
}

// The Play tree in a scene of its own with its button, raycaster and the two popups.
struct OpenGameFieldTest : Engine::Testing::EngineTest {
    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    // The tree receives this same pointer, so the table test can overwrite the object it points to
    // and the tree works with the new chapters.
    std::shared_ptr<ChaptersConfiguration> chapters =
        std::make_shared<ChaptersConfiguration>(ParseChapters(ThreeBundledChapters));
    std::shared_ptr<LevelsOrderConfiguration> order = std::make_shared<LevelsOrderConfiguration>(Order(30));
    std::shared_ptr<LevelsLoadingConfiguration> loading = std::make_shared<LevelsLoadingConfiguration>();
    std::shared_ptr<NextActivityIsReadyState> ready = std::make_shared<NextActivityIsReadyState>();
    std::shared_ptr<AllLoadedActivitiesList> loaded = std::make_shared<AllLoadedActivitiesList>();
    std::shared_ptr<LobbyNavigationBlockState> block = std::make_shared<LobbyNavigationBlockState>();
    std::shared_ptr<GameFieldEnterSourceState> source = std::make_shared<GameFieldEnterSourceState>();
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> pending = std::make_shared<Analytics::GameStartAnalyticsDataState>();
    std::shared_ptr<Analytics::Testing::RecordingAnalyticsOutlets> outlets = std::make_shared<Analytics::Testing::RecordingAnalyticsOutlets>();
    // These references are filled by the scene builder and point into the scene built last; they
    // are empty until Load has run.
    Engine::Ref<OpenGameFieldBehaviorTree> tree;
    Engine::Ref<Engine::GameObject> loadMore;
    Engine::Ref<Engine::GameObject> comingSoon;
    Engine::Ref<Engine::GraphicRaycaster> raycaster;
    Engine::Ref<Engine::Button> button;

    void SetUp() override {
        // The profile is given lives and navigation starts unblocked, so that a press depends on
        // the level and bundle conditions under test.
        profile->SetPlayerLives(5);
        block->SetValue(false);
        runtime.Scenes().Registry().Register("Lobby", [this](Engine::SceneBuildContext& context) {
            Engine::GameObject& canvas = context.CreateGameObject("Canvas");
            raycaster = canvas.AddComponent<Engine::GraphicRaycaster>();
            Engine::GameObject& play = context.CreateGameObject("Play");
            button = play.AddComponent<Engine::Button>();
            loadMore = context.CreateGameObject("LoadMore");
            comingSoon = context.CreateGameObject("ComingSoon");
            // Both popups start hidden, because Shown takes an active popup as the outcome of the
            // press.
            loadMore->SetActive(false);
            comingSoon->SetActive(false);
            auto& open = play.AddComponent<OpenGameFieldBehaviorTree>();
            open.m_playButton = button;
            open.m_lobbyUIRaycaster = raycaster;
            open.m_loadMoreChaptersPopup = loadMore;
            open.m_newLevelsComingSoonPopup = comingSoon;
            open.m_loadNextActivityCommand = std::make_shared<RecordingLoad>(requests);
            open.m_unloadActivityCommand = std::make_shared<RecordingUnload>(requests);
            open.m_nextActivityIsReadyState = ready;
            open.m_allLoadedActivitiesList = loaded;
            open.m_lobbyNavigationBlockState = block;
            open.m_gameFieldEnterSourceState = source;
            open.m_gameStartAnalyticsDataState = pending;
            open.m_sendScreenInteractionAnalyticsEventCommand = std::make_shared<Analytics::SendScreenInteractionAnalyticsEventCommand>(
                std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets->Outlets()), std::make_shared<GameModeState>());
            open.m_playerProfile = profile;
            open.m_chaptersConfiguration = chapters;
            open.m_levelsOrderConfiguration = order;
            open.m_levelsLoadingConfiguration = loading;
            tree = Engine::Ref<OpenGameFieldBehaviorTree>(&open);
        });
    }
    // The level is set before the scene is built, so the components never start with an older one.
    // Two frames are given for the load before the reference is checked.
    void Load(int level) {
        profile->SetCurrentLevel(level);
        runtime.Scenes().LoadSceneAsync("Lobby", Engine::LoadSceneMode::Additive);
        driver.Step(2);
        ASSERT_TRUE(tree);
    }
    // The tree run to its end (at most `frames`), `onFrame` after each tick.
    NodeStatus Press(int frames = 50, const std::function<void()>& onFrame = {}) {
        // Each press gets a new root from the component, so nothing of an earlier run's nodes is
        // reused. `onFrame` runs after a tick and before the frame advances, and therefore its
        // first call sees exactly what the first tick left behind. If the frames run out, the
        // status returned is Running.
        BehaviorTree::NodePtr root = tree->Execute();
        root->OnStart();
        NodeStatus status = root->Execute();
        for (int i = 0; i < frames && status == NodeStatus::Running; ++i) {
            if (onFrame) onFrame();
            driver.Step(1);
            status = root->Execute();
        }
        root->OnEnd();
        return status;
    }
    // A visible popup wins over any recorded request, so a test that presses twice has to hide the
    // popup in between. Of the requests, the first one is reported.
    std::string Shown() const {
        if (loadMore->ActiveSelf()) return "load more";
        if (comingSoon->ActiveSelf()) return "coming soon";
        return requests->asked.empty() ? "nothing" : requests->asked.front();
    }
};

// Which of the three ways a press goes.
TEST_F(OpenGameFieldTest, ThePressOpensTheLevelOrShowsAPopup) {
    // `level` is the player's level, `levels` the length of the level order, `marker` whether the
    // bundles are marked as present, and `shown` the answer expected from Shown.
    struct Case {
        const char* name;
        int level;
        const char* chapters;
        int levels;
        bool marker;
        bool localOnly;
        const char* shown;
    };
    // Level 29 of 30 is the last ordered one: with three chapters it gives "coming soon", with one
    // chapter "load more". Level 28 has a successor and opens. Level 39 of 40 is last too, but
    // lies beyond the chapters' end at 29 and gives "load more" even with three chapters.
    const Case cases[] = {
        {"chapter 0 without a marker", 3, ThreeBundledChapters, 30, false, false, "load GameField"},
        {"chapter 1 without its bundle", 12, ThreeBundledChapters, 30, false, false, "load more"},
        {"chapter 1 with its bundle", 12, ThreeBundledChapters, 30, true, false, "load GameField"},
        {"local bundles only", 12, ThreeBundledChapters, 30, false, true, "load GameField"},
        {"the last level of several chapters", 29, ThreeBundledChapters, 30, true, false, "coming soon"},
        {"the last level of one chapter", 29, OneBundledChapter, 30, false, false, "load more"},
        {"the last ordered level beyond the chapters", 39, ThreeBundledChapters, 40, false, true, "load more"},
        {"the level before the last ordered one", 28, ThreeBundledChapters, 30, true, false, "load GameField"},
        // Counted as the first chapter: no bundle mark asked for, logged.
        {"a level no chapter holds", 35, ThreeBundledChapters, 40, false, false, "load GameField"},
        {"a level no chapter holds, local bundles only", 35, ThreeBundledChapters, 40, false, true, "load GameField"},
        {"the last ordered level, in no chapter", 39, ThreeBundledChapters, 40, false, false, "load more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *chapters = ParseChapters(c.chapters);
        *order = Order(c.levels);
        loading->UseLocalBundlesOnly = c.localOnly;
        // The settings key is "bundle_" followed by the chapter's AssetBundleKey. Zero is written
        // explicitly, since a mark set by an earlier row would otherwise stay.
        runtime.Settings().SetInt("bundle_meadow", c.marker ? 1 : 0);
        runtime.Settings().SetInt("bundle_farmyard", c.marker ? 1 : 0);
        runtime.Settings().SetInt("bundle_orchard", c.marker ? 1 : 0);
        requests->asked.clear();
        // With ready already set, a press that opens the level is not held at its wait for the
        // game field and ends within Press's frames.
        ready->SetValue(true);
        Load(c.level);
        EXPECT_EQ(Press(), NodeStatus::Success);
        EXPECT_EQ(Shown(), c.shown);
        // Levels from 30 on lie in no chapter of either configuration. The message is expected for
        // them unless local bundles are used, in which case the chapter is not looked up with a
        // complaint.
        EXPECT_EQ(log->Contains("No chapter holds level"), c.level >= 30 && !c.localOnly);
        // The message of one row must not satisfy the check of the next.
        log->Clear();
        // Unloading lets the next Load build new objects, with both popups hidden again.
        runtime.Scenes().UnloadSceneAsync("Lobby");
        driver.Step(2);
    }
}

// The marker is read at each press: a bundle that arrives opens the level on the next press.
TEST_F(OpenGameFieldTest, TheBundleIsCheckedAtEachPress) {
    // Level 12 needs "farmyard", whose mark is not set yet, so the first press ends at the popup
    // and records no request.
    Load(12);
    EXPECT_EQ(Press(), NodeStatus::Success);
    EXPECT_EQ(Shown(), "load more");
    // Without this, Shown would still report the popup of the first press.
    loadMore->SetActive(false);
    runtime.Settings().SetInt("bundle_farmyard", 1);
    ready->SetValue(true);
    EXPECT_EQ(Press(), NodeStatus::Success);
    EXPECT_EQ(Shown(), "load GameField");
}

// The open branch: interface, navigation and button locked before anything else; a game
// field still listed is awaited; the analytics and the entry source; the load; the wait for
// the field's ready; the lobby unloaded last.
TEST_F(OpenGameFieldTest, OpeningRunsItsStepsInOrder) {
    // The saved level goes with the Continue status expected below, and has to exist before the
    // press, when that status is worked out.
    std::ofstream(dataFolder.path / "saved_level.json") << "{}";
    // Listing the field as loaded makes the tree wait before its load request, until the callback
    // removes the entry.
    loaded->Add("GameField");
    Load(3);
    bool lockedFirst = false;
    int frames = 0;
    // Unlike in the other tests, ready is not set in advance, so the wait after the load can be
    // observed. The limit is raised to 200 frames to leave room for both waits.
    const NodeStatus status = Press(200, [&] {
        ++frames;
        if (frames == 1) {
            // The first callback follows the first tick. By then the raycaster and the button are
            // off and navigation is blocked, while no request and no analytics data exist.
            lockedFirst = !raycaster->Enabled() && block->Value() && !button->Interactable() && requests->asked.empty() && !pending->Value();
        }
        if (frames == 5) {
            EXPECT_TRUE(requests->asked.empty()) << "a game field still loaded is awaited";
            loaded->Remove("GameField");
        }
        if (frames == 20) {
            // Fifteen frames after the field left the list, the load has been asked for, but the
            // unload has not: it depends on ready.
            EXPECT_EQ(requests->asked, std::vector<std::string>{"load GameField"}) << "the lobby waits for the field's ready";
            ready->SetValue(true);
        }
    });
    EXPECT_EQ(status, NodeStatus::Success);
    EXPECT_TRUE(lockedFirst);
    // The load must come first, because the lobby stays until the field is ready to take its
    // place.
    EXPECT_EQ(requests->asked, (std::vector<std::string>{"load GameField", "unload Lobby"}));
    ASSERT_TRUE(pending->Value());
    EXPECT_EQ(pending->Value()->LevelPlayStatus, Analytics::LevelPlayStatus::Continue);
    EXPECT_EQ(pending->Value()->Source, "Lobby");
    EXPECT_EQ(source->Value(), std::optional<std::string>("Lobby"));
    EXPECT_TRUE(log->Contains("Saved level play status: Continue"));
    ASSERT_EQ(outlets->platform.size(), 1u);
    EXPECT_EQ(outlets->platform[0].name, "Screen_Interaction");
    EXPECT_EQ(outlets->platform[0].argumentValue, std::optional<std::string>("PlayButton"));
    EXPECT_EQ(outlets->platform[0].screenName, std::optional<std::string>("Lobby"));
    EXPECT_FALSE(raycaster->Enabled()) << "nothing is given back: the lobby goes";
}

// A load that throws is logged and gives the lobby back, so a second press can open the level.
TEST_F(OpenGameFieldTest, AFailedLoadGivesThePlayButtonBack) {
    requests->throwOnLoad = true;
    Load(3);
    // The exception does not escape the tree: it ends as a Failure, and the three locks set at the
    // start are undone.
    EXPECT_EQ(Press(), NodeStatus::Failure);
    EXPECT_TRUE(log->Contains("the dispatcher is gone"));
    EXPECT_TRUE(log->Contains("Play is pressable again"));
    EXPECT_TRUE(raycaster->Enabled());
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(block->Value());

    // The scene is not rebuilt here; the second press uses the same component, which shows that
    // the failed run left nothing behind that blocks it.
    requests->throwOnLoad = false;
    // The failed press recorded its own "load GameField", which would show up as a duplicate in
    // the final list.
    requests->asked.clear();
    ready->SetValue(true);
    EXPECT_EQ(Press(), NodeStatus::Success);
    EXPECT_EQ(requests->asked, (std::vector<std::string>{"load GameField", "unload Lobby"}));
}

} // namespace
} // namespace Client::Runtime::Testing
