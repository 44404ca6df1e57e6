#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App/Application.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/CheckChapterCompleteBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/RaceScene.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Activities/Shared/Play/PlayPopups.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/AssetBundle/AssetBundlesConst.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LobbyFeaturesSeen.h"

namespace Client::Runtime::Testing {
namespace {

using Strings = std::vector<std::string>;

// The race screen's Play as a player meets it: the game's lobby over the real dispatcher, the
// built-in race in force with a running stage, its screen opened over the lobby and every
// control pressed where it is drawn. A journey of 30 levels; the player is in
// "Orchard", its bundle downloaded.
struct RacePlayLevelRunTest : GameFieldRunTest {
    static constexpr int JourneyLength = 30;

    Engine::GameObject* InRace(const std::string& name) {
        for (const auto& root : Scenes().GetSceneByName(RaceScene::Name).GetRootGameObjects())
            if (Engine::GameObject* found = FindIn(root->GetTransform(), name)) return found;
        return nullptr;
    }
    bool Drawn(const std::string& name) {
        Engine::GameObject* object = InRace(name);
        return object && eye.DrawnArea(*object);
    }
    // The lobby entered, the player moved to `level`, a stage started and "Race" opened on its track.
    void OpenRaceAt(int level) {
        WriteJourneyStartingWith(JourneyLevel(1), JourneyLength);
        Game().Settings().SetInt(AssetBundlesConst::MarkerKey("chapter_orchard"), 1);
        Game().Settings().SetInt(CheckChapterCompleteBehaviorTree::CurrentChapterKey, 2); // the lobby saw "Orchard" already
        Scenes().AssetCatalogue().LoadSceneAsync(BootstrapScenes::SystemAudio);
        ASSERT_TRUE(RunUntil([&] { return Loaded(BootstrapScenes::SystemAudio); }, 20));
        StartCompetitions(); // as the start-up leaves them before the lobby
        EnterLobby();
        auto profile = App<PlayerProfile>();
        SeeLobbyFeatures(*profile);
        SeeNewAvatars(*profile);
        profile->SetCurrentLevel(level);
        if (!profile->RaceData) profile->RaceData = std::make_shared<RaceData>();
        profile->RaceData->Unlocked = true;
        App<RaceService>()->StartRaceStage();
        ASSERT_TRUE(profile->RaceData->StageStarted);
        // Opened as the lobby's race button asks for it (the button itself is the lobby's).
        BehaviorTree::NodePtr open = App<BehaviorTree::Engine::Assets::AssetSceneLoader>()->LoadScene(RaceScene::Name);
        open->OnStart();
        ASSERT_EQ(open->Execute(), BehaviorTree::NodeStatus::Success);
        open->OnEnd();
        ASSERT_TRUE(RunUntil([&] { return Loaded(RaceScene::Name) && Drawn("PlayButton") && Drawn("CloseButton"); }, 300))
            << "the race's track never showed its Play" << eye.TextsDrawn();
        ExpectScreenIsUsable();
    }
    ::testing::AssertionResult TapPlay() {
        Engine::GameObject* play = InRace("PlayButton");
        if (!play) return ::testing::AssertionFailure() << "the race screen has no PlayButton";
        return eye.TapObject(*play);
    }
    // What of the race screen shows beside `popup`: nothing below it may show through.
    void ExpectOnlyThePopup(const char* popup) {
        for (const char* below : {"Logo", "CloseButton", "PlayButton"}) EXPECT_FALSE(Drawn(below)) << "'" << below << "' shows under " << popup;
    }
};

// Play on the track reaches the game field through the real dispatcher: the field loads, the
// lobby goes, then "Race"; the level starts with the race as its source.
TEST_F(RacePlayLevelRunTest, PlayOnTheTrackLeavesTheRaceAndTheLobbyForTheNextLevel) {
    OpenRaceAt(24);
    analytics.Take();
    TakeTrace();
    ASSERT_TRUE(TapPlay());
    ASSERT_TRUE(RunUntil([&] {
        return !Loaded("Lobby") && !Loaded(RaceScene::Name) && Loaded("Activity_Main") && LoadedActivities() == Strings{"GameField"};
    })) << "the game field never replaced the race and the lobby";
    FindLevel();
    ExpectLevelIsUsable();

    const Strings trace = TakeTrace();
    const auto at = [&](const char* step) { return std::find(trace.begin(), trace.end(), step) - trace.begin(); };
    ASSERT_LT(at("+Activity_Main"), static_cast<long>(trace.size())) << ::testing::PrintToString(trace);
    EXPECT_LT(at("+Activity_Main"), at("-Lobby")) << ::testing::PrintToString(trace);
    EXPECT_LT(at("-Lobby"), at("-Race")) << ::testing::PrintToString(trace);

    const Strings interactions = analytics.Named("Screen_Interaction");
    EXPECT_TRUE(std::any_of(interactions.begin(), interactions.end(), [](const std::string& line) {
        return line.find("=play_level") != std::string::npos && line.find("screen=Race") != std::string::npos;
    })) << ::testing::PrintToString(interactions);
    const Strings starts = analytics.Named("Game_Start");
    ASSERT_EQ(starts.size(), 1u) << ::testing::PrintToString(starts);
    EXPECT_NE(starts[0].find("source=Race"), std::string::npos) << starts[0];
    ExpectNoErrorLogged();
}

// On the last level the popups show over the race screen instead, drawn alone and pressable:
// with several chapters new levels are coming ("OK" gives the track back), with one the player
// is asked to load more ("Restart" quits).
TEST_F(RacePlayLevelRunTest, PlayOnTheLastLevelShowsThePopupsOverTheRace) {
    *App<ChaptersConfiguration>() = *ChaptersConfiguration::Parse(
        R"({"ChaptersOrder":{"1":{"LevelFrom":0,"LevelTo":11,"AssetBundleKey":"forest_island_30"},)"
        R"("2":{"LevelFrom":12,"LevelTo":22,"AssetBundleKey":"chapter_farmyard"},)"
        R"("3":{"LevelFrom":23,"LevelTo":29,"AssetBundleKey":"chapter_orchard"}}})");
    OpenRaceAt(JourneyLength - 1);

    ASSERT_TRUE(TapPlay());
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(PlayPopups::NewLevelsComingSoonText)); }, 30));
    ExpectOnlyThePopup("the coming-soon popup");
    ExpectScreenIsUsable();
    EXPECT_EQ(LoadedActivities(), Strings{"Lobby"}) << "no level opens";
    ASSERT_TRUE(eye.TapText("OK"));
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows(PlayPopups::NewLevelsComingSoonText) && Drawn("PlayButton"); }, 30));
    EXPECT_TRUE(eye.Shows(RaceScene::CloseText)) << "the track is back";
    ExpectScreenIsUsable();

    *App<ChaptersConfiguration>() =
        *ChaptersConfiguration::Parse(R"({"ChaptersOrder":{"1":{"LevelFrom":0,"LevelTo":29,"AssetBundleKey":"forest_island_30"}}})");
    ASSERT_TRUE(TapPlay());
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(PlayPopups::LoadMoreChaptersText)); }, 30));
    ExpectOnlyThePopup("the load-more popup");
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText("Restart"));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(log->Contains("Unable to open Android settings."));
    EXPECT_TRUE(Game().App().IsQuitRequested());
    EXPECT_EQ(LoadedActivities(), Strings{"Lobby"});
}

} // namespace
} // namespace Client::Runtime::Testing
