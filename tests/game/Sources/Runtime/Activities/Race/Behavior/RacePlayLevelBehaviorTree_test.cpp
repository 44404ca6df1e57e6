/*
 * Drives the race screen's Play tree inside the real "Race" scene and checks which way a press
 * goes and in what order it acts. The fixture replaces the tree's commands with recorders that
 * append to one shared list, so a test can compare load and unload requests as a single sequence.
 * The tests steer a run from outside through the ready state and the list of loaded activities: a
 * run that opens the level waits on both before "Race" is unloaded. A test that wants the run to
 * finish must therefore set the one and empty the other, before the run or from its frame
 * callback.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RacePlayLevelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/Play/PlayPopups.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsLoadingConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/GameFieldEnterSourceState.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceSceneWorld.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;
using Strings = std::vector<std::string>;

// What the tree asks of the dispatcher, in order.
struct Requests {
    Strings asked;
    // Read at each load, so a test can let one press fail and the next succeed on the same tree.
    bool throwOnLoad = false;
};
struct RecordingLoad final : ILoadNextActivityCommand {
    explicit RecordingLoad(std::shared_ptr<Requests> into) : requests(std::move(into)) {}
    std::shared_ptr<Requests> requests;
    void Execute(std::string activity) override {
        // Noted before the throw, so a failed load still counts as asked.
        requests->asked.push_back("load " + activity);
        if (requests->throwOnLoad) throw std::runtime_error("the dispatcher is gone");
    }
};
struct RecordingUnload final : IUnloadActivityCommand {
    explicit RecordingUnload(std::shared_ptr<Requests> into) : requests(std::move(into)) {}
    std::shared_ptr<Requests> requests;
    void Execute(std::string activity) override { requests->asked.push_back("unload " + activity); }
};
// Asset-scene unloads noted only, so that "Race" stays for the next press.
struct NotedUnloads final : BehaviorTree::Engine::Assets::IUnloadSceneAsAssetCommand {
    Strings scenes;
    void Execute(std::string name) override { scenes.push_back(name); }
};

// Both bounds are inclusive and the ranges adjoin: 9 belongs to "1", 10 to "2", and 30 is the
// first level outside them. The bundle keys return in the "bundle_" settings that the table test
// writes.
const char* const ThreeChapters = R"({"ChaptersOrder":{"1":{"LevelFrom":0,"LevelTo":9,"AssetBundleKey":"meadow"},)"
                                  R"("2":{"LevelFrom":10,"LevelTo":19,"AssetBundleKey":"farmyard"},)"
                                  R"("3":{"LevelFrom":20,"LevelTo":29,"AssetBundleKey":"orchard"}}})";
const char* const OneChapter = R"({"ChaptersOrder":{"1":{"LevelFrom":0,"LevelTo":29,"AssetBundleKey":"meadow"}}})";

// Gives the levels the ids l0, l1 and so on. Order(2) parses
// {"Levels":[{"Item1":"l0","Item2":null},{"Item1":"l1","Item2":null}]}, the comma being put before
// each entry but the first. The last level's index is thus levels - 1.
LevelsOrderConfiguration Order(int levels) {
    std::string json = R"({"Levels":[)";
    for (int i = 0; i < levels; ++i) json += std::string(i ? "," : "") + R"({"Item1":"l)" + std::to_string(i) + R"(","Item2":null})";
    return *LevelsOrderConfiguration::Parse(json + "]}");
}

// The real "Race" scene over the world's race, its Play tree given recording dispatcher
// commands and the journey's records; the entry stays off.
struct RacePlayLevelTest : RaceSceneWorld {
    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    // The tree shares this object, so tests change its contents through the pointer; pointing the
    // member at a new object would leave the tree with the old one.
    std::shared_ptr<ChaptersConfiguration> chapters = std::make_shared<ChaptersConfiguration>(*ChaptersConfiguration::Parse(ThreeChapters));
    std::shared_ptr<LevelsOrderConfiguration> order = std::make_shared<LevelsOrderConfiguration>(Order(30));
    std::shared_ptr<LevelsLoadingConfiguration> loading = std::make_shared<LevelsLoadingConfiguration>();
    std::shared_ptr<NextActivityIsReadyState> ready = std::make_shared<NextActivityIsReadyState>();
    std::shared_ptr<AllLoadedActivitiesList> activities = std::make_shared<AllLoadedActivitiesList>();
    std::shared_ptr<GameFieldEnterSourceState> source = std::make_shared<GameFieldEnterSourceState>();
    std::shared_ptr<Analytics::GameStartAnalyticsDataState> pending = std::make_shared<Analytics::GameStartAnalyticsDataState>();
    std::shared_ptr<NotedUnloads> unloads = std::make_shared<NotedUnloads>();
    Engine::Ref<RacePlayLevelBehaviorTree> tree;

    RacePlayLevelTest() {
        OpenRace();
        tree = runtime.Scenes().FindObjectOfType<RacePlayLevelBehaviorTree>(true);
        EXPECT_TRUE(tree);
        // The fatal ASSERT macros cannot be used in a constructor, so the missing tree is reported
        // above and the wiring below, which dereferences it, is skipped.
        if (!tree) return;
        tree->m_loadNextActivityCommand = std::make_shared<RecordingLoad>(requests);
        tree->m_unloadActivityCommand = std::make_shared<RecordingUnload>(requests);
        tree->m_nextActivityIsReadyState = ready;
        tree->m_allLoadedActivitiesList = activities;
        tree->m_gameFieldEnterSourceState = source;
        tree->m_gameStartAnalyticsDataState = pending;
        tree->m_chaptersConfiguration = chapters;
        tree->m_levelsOrderConfiguration = order;
        tree->m_levelsLoadingConfiguration = loading;
        tree->m_sceneLoader = std::make_shared<BehaviorTree::Engine::Assets::AssetSceneLoader>(loaded, sceneRequests, unloads);
        // With the lobby listed as loaded, an opening run cannot reach the unload of "Race" until
        // a test removes this entry.
        activities->Add("Lobby");
    }
    // The tree built as a press builds it, run to its end (at most `limit` frames).
    NodeStatus Play(int limit = 50, const std::function<void(int)>& onFrame = {}) { return Run(tree->Execute(), limit, onFrame); }
    // A visible popup wins over any request, and of the requests only the first is told: "load
    // GameField" followed by "unload Lobby" reads "load GameField".
    std::string Outcome() {
        if (Shown(PlayPopups::LoadMoreChaptersPopupName)) return "load more";
        if (Shown(PlayPopups::NewLevelsComingSoonPopupName)) return "coming soon";
        return requests->asked.empty() ? "nothing" : requests->asked.front();
    }
    // Needed between cases that share the scene: a popup left open would be taken by Outcome for
    // the next case's result.
    void HidePopups() {
        for (const char* name : {PlayPopups::LoadMoreChaptersPopupName, PlayPopups::NewLevelsComingSoonPopupName}) Find(name)->SetActive(false);
    }
    // Looks through the channel's whole call record, so it tells that Stop was called at some
    // time, not that the channel is silent now.
    bool Stopped(const Engine::Ref<Engine::AudioSource>& channel) {
        const Strings calls = channel->Calls();
        return std::find(calls.begin(), calls.end(), "Stop") != calls.end();
    }
};

// Which way a press goes: the checks are the lobby's, so a level no chapter holds plays.
TEST_F(RacePlayLevelTest, ThePressOpensTheLevelOrShowsAPopup) {
    struct Case {
        const char* name;
        int level;
        const char* chapters;
        // How many levels the order holds; with 30, level 29 is the last.
        int levels;
        // Sets or clears the marks of the three bundles together.
        bool marker;
        bool localOnly;
        const char* outcome;
    };
    // Case names count chapters from 0, so "chapter 1" is the entry "2", where level 12 lies (10
    // to 19). Level 39 of 40 and level 35 of 40 are both outside the chapters, but only 39 is the
    // last one ordered, so it gets a popup while 35 plays.
    const Case cases[] = {
        {"the first chapter needs no mark", 3, ThreeChapters, 30, false, false, "load GameField"},
        {"chapter 1 without its bundle mark", 12, ThreeChapters, 30, false, false, "load more"},
        {"chapter 1 with its bundle mark", 12, ThreeChapters, 30, true, false, "load GameField"},
        {"local bundles only never asks for more", 12, ThreeChapters, 30, false, true, "load GameField"},
        {"the last level of several chapters", 29, ThreeChapters, 30, true, false, "coming soon"},
        {"the last level of one chapter", 29, OneChapter, 30, false, false, "load more"},
        {"the last ordered level past the chapters", 39, ThreeChapters, 40, true, false, "load more"},
        {"a level no chapter holds is ready", 35, ThreeChapters, 40, false, false, "load GameField"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *chapters = *ChaptersConfiguration::Parse(c.chapters);
        *order = Order(c.levels);
        loading->UseLocalBundlesOnly = c.localOnly;
        // Zero is written out as well, so a mark set by an earlier case does not carry over.
        for (const char* key : {"bundle_meadow", "bundle_farmyard", "bundle_orchard"}) runtime.Settings().SetInt(key, c.marker ? 1 : 0);
        profile->SetCurrentLevel(c.level);
        requests->asked.clear();
        // Ready in advance and no activity listed: the opening cases have nothing to wait for and
        // end within the frame limit.
        ready->SetValue(true);
        activities->Clear();
        Haptics().ClearCalls();
        ProfileWorld::log->Clear();

        // Showing a popup is a success too, so the status alone does not tell the ways apart;
        // Outcome does.
        EXPECT_EQ(Play(), NodeStatus::Success);
        EXPECT_EQ(Outcome(), c.outcome);
        EXPECT_FALSE(Haptics().Calls().empty()) << "ButtonPress comes first, whatever follows";
        // Both chapter tables end at 29, so levels 39 and 35 are logged and level 29 is not.
        EXPECT_EQ(Logged("No chapter holds level"), c.level >= 30 && !c.localOnly);
        HidePopups();
    }
}

// The open branch: the race screen inert, the load, then the analytics and the entry source
// while the game field loads; the lobby goes once it is ready; the race's sounds stop; "Race"
// goes last, once the lobby has left the loaded activities.
TEST_F(RacePlayLevelTest, OpeningRunsItsStepsInOrder) {
    profile->SetCurrentLevel(3);
    Interactions();
    bool early = false;
    const NodeStatus status = Play(100, [&](int frame) {
        if (frame == 1) {
            EXPECT_FALSE(tree->m_raceScreenGroup->Interactable()) << "Close could take the screen away mid-switch";
            EXPECT_EQ(requests->asked, Strings{"load GameField"});
            EXPECT_EQ(Interactions(), Strings{"Race/play_level"});
            // A fatal failure here leaves only this callback, before the ready state is set.
            ASSERT_TRUE(pending->Value());
            EXPECT_EQ(pending->Value()->Source, "Race");
            EXPECT_EQ(source->Value(), std::optional<std::string>("Race"));
            EXPECT_FALSE(Stopped(player->m_audioSourceRaceAmbient)) << "the race plays on until the field is ready";
            // Set after the checks above, which describe the time when the field is still loading.
            ready->SetValue(true);
        }
        if (frame == 5) {
            EXPECT_EQ(requests->asked, (Strings{"load GameField", "unload Lobby"}));
            EXPECT_TRUE(Stopped(player->m_audioSourceRaceAmbient));
            EXPECT_TRUE(Stopped(player->m_audioSourceEffect));
            // Sampled before the lobby is removed on the next line; afterwards the unload of
            // "Race" is legitimate.
            early = !unloads->scenes.empty();
            activities->Remove("Lobby");
        }
    });
    EXPECT_EQ(status, NodeStatus::Success);
    EXPECT_FALSE(early) << "\"Race\" went while the lobby was still loaded";
    EXPECT_EQ(unloads->scenes, Strings{"Race"});
}

// Continue or New is read from "saved_level.json" when the press builds the tree.
TEST_F(RacePlayLevelTest, ThePlayStatusIsReadWhenThePressBuildsTheTree) {
    profile->SetCurrentLevel(3);
    ready->SetValue(true);
    const std::filesystem::path saved = dataFolder.path / "saved_level.json";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // tree is built.
    std::ofstream(saved) << "{}";
    BehaviorTree::NodePtr built = tree->Execute();
    // Removed before the first frame runs, so Continue can only come from a read made while
    // building.
    std::filesystem::remove(saved);
    activities->Clear();
    EXPECT_EQ(Run(built, 20), NodeStatus::Success);
    ASSERT_TRUE(pending->Value());
    EXPECT_EQ(pending->Value()->LevelPlayStatus, Analytics::LevelPlayStatus::Continue) << "the file was there when built";

    EXPECT_EQ(Play(20), NodeStatus::Success);
    EXPECT_EQ(pending->Value()->LevelPlayStatus, Analytics::LevelPlayStatus::New);
    EXPECT_EQ(pending->Value()->Source, "Race");
}

// A dispatcher that throws: logged, the tree fails, the race screen stays and is usable; a
// second press opens the level.
TEST_F(RacePlayLevelTest, AFailedLoadGivesTheRaceScreenBack) {
    profile->SetCurrentLevel(3);
    requests->throwOnLoad = true;
    // Ready was not set and the lobby is still listed, so the run ends through the exception and
    // not by completing its waits.
    EXPECT_EQ(Play(), NodeStatus::Failure);
    EXPECT_TRUE(Logged("the dispatcher is gone"));
    EXPECT_EQ(requests->asked, Strings{"load GameField"});
    EXPECT_TRUE(unloads->scenes.empty());
    EXPECT_TRUE(tree->m_raceScreenGroup->Interactable());

    requests->throwOnLoad = false;
    requests->asked.clear();
    ready->SetValue(true);
    activities->Clear();
    EXPECT_EQ(Play(), NodeStatus::Success);
    // The lobby's unload is asked for even though the list of loaded activities is already empty.
    EXPECT_EQ(requests->asked, (Strings{"load GameField", "unload Lobby"}));
    EXPECT_EQ(unloads->scenes, Strings{"Race"});
}

// The button runs the tree: a press on "PlayButton" asks for the game field.
TEST_F(RacePlayLevelTest, ThePlayButtonRunsTheTree) {
    profile->SetCurrentLevel(3);
    Press("PlayButton");
    frames.Step(2);
    // The ready state is not set here, so the run gets no further than the load request.
    EXPECT_EQ(requests->asked, Strings{"load GameField"});
}

} // namespace
} // namespace Client::Runtime::Testing
