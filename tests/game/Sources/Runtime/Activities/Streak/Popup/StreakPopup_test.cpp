#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Render/Screen.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPlayerView.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointsState.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakPathPart.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Interfaces/IOpenStreakPopupBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/Activities/Streak/Popup/StreakPopupFixture.h"

namespace Client::Runtime::Testing {
namespace {

TEST_F(StreakPopupTest, APlayerOpensJoinsAndClosesThePopupWhereItsControlsAreDrawn) {
    analytics.Take();
    Open();
    EXPECT_EQ(analytics.Take(), (std::vector<std::string>{
                                    "Screen_Shown game=Journey screen=Streak_Popup {source=Lobby}",
                                    "Screen_Interaction screen_element=OpenStreak game=Journey screen=Lobby {}",
                                }));
    EXPECT_TRUE(eye.Shows("2d 5h")) << eye.TextsDrawn();
    EXPECT_TRUE(eye.Shows("Join"));
    EXPECT_FALSE(PopupDrawn("PlayButton")) << "the play button waits for the join";
    ExpectScreenIsUsable();

    ASSERT_TRUE(eye.TapText("Join"));
    ASSERT_TRUE(RunUntil([&] { return profile->Streak()->Joined(); }, 600));
    eye.Wait();
    EXPECT_FALSE(eye.Shows("Join")) << "the join panel is gone";
    EXPECT_TRUE(PopupDrawn("PlayButton"));
    EXPECT_EQ(analytics.Take(), (std::vector<std::string>{
                                    "Screen_Interaction screen_element=Join game=Journey screen=Streak_Popup {}",
                                    "Objective_Start objective_id=objective_1 game=- screen=- {objective,config_ref,theming,event_name}",
                                }));
    ExpectScreenIsUsable();

    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return !Loaded("StreakPopup"); }, 100)) << "the popup never closed";
    eye.Wait();
    EXPECT_TRUE(Sent("Screen_Interaction screen_element=Close game=Journey screen=Streak_Popup {}"));
    EXPECT_FALSE(eye.Shows("Lava"));
    EXPECT_TRUE(eye.Shows("Play")) << "the lobby again";
    ExpectScreenIsUsable();
    // The process's bundle cache reports the bundles an earlier test loaded; nothing else errs.
    std::string errors;
    for (const auto& entry : log->Entries())
        if (entry.level == Engine::LogLevel::Error && entry.message.rfind("[SVDSDK][AssetBundles]", 0) != 0) errors += "\n" + entry.message;
    EXPECT_EQ(errors, "");
}

// The path in the popup: the popup's backdrop covers the lobby, the streak camera draws the path
// over it and the popup's canvas draws over both. The figure stands where the record puts it
// (offered: one win below the last milestone; joined: on the wins shown last), drawn on the
// screen with the point it stands on, every object by one camera.
struct PathCase {
    const char* name;
    bool joined;
    int wins;
    int figureOn;
};
struct StreakPopupPathTest : StreakPopupTest, ::testing::WithParamInterface<PathCase> {};

TEST_P(StreakPopupPathTest, ThePathIsDrawnOverTheLobbyAndUnderThePopupsCanvas) {
    const PathCase& c = GetParam();
    {
        profile->Streak()->Set("streak_1", Milestones(), TwoDaysFiveHours, false);
        if (c.joined) profile->Streak()->Join();
        profile->Streak()->SetProgress(c.wins);
        profile->Streak()->SetPrevProgress(c.wins);
        for (int target : {3, 6, 10})
            if (target <= c.wins) profile->Streak()->SetStreakRewardClaimed(target); // paid when it was reached
        Open();
        for (int i = 0; i < 30; ++i) eye.Wait();

        const auto& commands = eye.LastFrame().commands;
        std::size_t first = commands.size(), last = 0, title = 0, lobbyPlay = commands.size();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (commands[i].camera == StreakPathPart::CameraName) {
                first = std::min(first, i);
                last = i;
            }
            if (commands[i].kind == Engine::DrawCommand::Kind::Text && commands[i].text == "Lava") title = i;
            if (commands[i].kind == Engine::DrawCommand::Kind::Text && commands[i].text == "Play" && lobbyPlay == commands.size()) lobbyPlay = i;
        }
        std::size_t backdrop = commands.size();
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (commands[i].source == "Backdrop") backdrop = i;
        ASSERT_LT(first, commands.size()) << "the streak camera draws nothing";
        ASSERT_LT(backdrop, commands.size()) << "no backdrop";
        EXPECT_EQ(commands[backdrop].Bounds(), Engine::Rect(0, 0, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())))
            << "the backdrop covers the lobby";
        EXPECT_LT(lobbyPlay, backdrop) << "the lobby draws under the backdrop";
        EXPECT_LT(backdrop, first) << "the path draws over the backdrop";
        EXPECT_GT(title, last) << "the popup's canvas draws over the path";
        EXPECT_TRUE(eye.NoObjectDrawnByTwoCameras());

        Engine::Ref<StreakPointsState> points;
        Engine::Ref<StreakPlayerView> player;
        for (const auto& root : Scenes().GetSceneByName("StreakPopup").GetRootGameObjects()) {
            if (!points) points = root->GetComponentInChildren<StreakPointsState>(true);
            if (!player) player = root->GetComponentInChildren<StreakPlayerView>(true);
        }
        ASSERT_TRUE(points && player);
        ASSERT_EQ(points->Count()->Value(), 11) << "the first point and ten wins";
        const Engine::Vector3 at = player->GetTransform().Position(), want = (*points)[c.figureOn]->m_jumpPoint->Position();
        EXPECT_NEAR(at.x, want.x, 1e-4f);
        EXPECT_NEAR(at.y, want.y, 1e-4f);
        const Engine::Rect screen(0, 0, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
        for (Engine::GameObject* object : {&player->m_avatar->GetGameObject(), &(*points)[c.figureOn]->GetGameObject()}) {
            const auto area = eye.DrawnArea(*object);
            ASSERT_TRUE(area) << object->Name() << " is not drawn";
            EXPECT_TRUE(screen.Contains(area->center())) << object->Name() << " is drawn off the screen";
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Records, StreakPopupPathTest,
                         ::testing::Values(PathCase{"offered", false, 0, 9}, PathCase{"joined", true, 4, 4}),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// A current level no chapter holds: the close logs it, skips the ambience and still closes.
TEST_F(StreakPopupTest, WithoutTheChapterAssetThePopupStillCloses) {
    Open();
    profile->SetCurrentLevel(100000);
    log->Clear();
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return !Loaded("StreakPopup"); }, 100)) << "the popup never closed";
    EXPECT_TRUE(log->Contains("No chapter holds level 100000"));
    EXPECT_TRUE(Sent("Screen_Interaction screen_element=Close game=Journey screen=Streak_Popup {}"));
}

// Play from a joined streak's popup, pressed where it is drawn: the level opens with the entry
// source "Streak" and the Game_Start from "Streak_Popup" (Continue with a saved level, else
// New); the lobby and the popup are gone once the game field is ready.
TEST_F(StreakPopupTest, PlayOpensTheLevelFromThePopup) {
    struct Case {
        const char* name;
        bool saved;
        const char* status;
    };
    for (const Case& c : {Case{"no level file", false, "Game_Start_Type=New"}, Case{"a level file waits", true, "Game_Start_Type=Continue"}}) {
        SCOPED_TRACE(c.name);
        if (c.saved) std::ofstream(SavedLevelFile()) << "{}";
        else std::filesystem::remove(SavedLevelFile());
        if (!Loaded("Lobby")) {
            Dispatcher<ILoadNextActivityCommand>()->Execute("Lobby");
            ASSERT_TRUE(RunUntil([&] { return Loaded("Lobby") && App<NextActivityIsReadyState>()->Value(); }));
            Dispatcher<IUnloadActivityCommand>()->Execute("GameField");
            ASSERT_TRUE(RunUntil([&] { return LoadedActivities() == std::vector<std::string>{"Lobby"}; }));
            // The lobby's entry runs to its end before the feature opens over it.
            ASSERT_TRUE(RunUntil([&] { return LobbyReleased() && eye.Shows("Play"); }));
        }
        profile->Streak()->Join();
        Open();
        for (int i = 0; i < 5; ++i) eye.Wait();
        Engine::GameObject* play = PopupObject("PlayButton");
        ASSERT_TRUE(play);
        ExpectScreenIsUsable();
        analytics.Take();
        ASSERT_TRUE(eye.TapObject(*play));
        ASSERT_TRUE(RunUntil([&] {
            return !Loaded("Lobby") && !Loaded("StreakPopup") && Loaded("Activity_Main") && App<NextActivityIsReadyState>()->Value() &&
                   LoadedActivities() == std::vector<std::string>{"GameField"};
        })) << "the game field never replaced the lobby and the popup" << [&] {
            std::string seen;
            for (const auto& entry : log->Entries()) seen += "\n" + entry.message;
            for (const auto& name : LoadedActivities()) seen += "\n activity " + name;
            return seen;
        }();
        const auto lines = analytics.Take();
        EXPECT_TRUE(std::find(lines.begin(), lines.end(), "Screen_Interaction screen_element=PlayButton game=Journey screen=Streak_Popup {}") !=
                    lines.end());
        const auto start = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("Game_Start ", 0) == 0; });
        ASSERT_NE(start, lines.end());
        EXPECT_NE(start->find(c.status), std::string::npos) << *start;
        EXPECT_NE(start->find("source=Streak_Popup"), std::string::npos) << *start;
    }
}

// A player's way through an offered streak: the eye finds the title, the countdown and "Join"
// as drawn and taps "Join", then "Play"; the level is won by drops as drawn and "Continue" leads
// back to the lobby; the profile holds the streak joined with one win, and no error is logged.
TEST_F(StreakPopupTest, APlayerJoinsPlaysAndWinsALevelForTheStreak) {
    profile->SetCurrentLevel(5); // its win returns to the lobby
    Open();
    for (int i = 0; i < 5; ++i) eye.Wait();
    for (const char* text : {"Lava", "Run", "2d 5h", "Join"}) EXPECT_TRUE(eye.Shows(text)) << text;
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText("Join"));
    ASSERT_TRUE(RunUntil([&] { return Opened(); }, 800)) << "the opening never ended after the join";
    eye.Wait();
    Engine::GameObject* play = PopupObject("PlayButton");
    ASSERT_TRUE(play);
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapObject(*play));
    FindLevel();
    DropToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value());
    ContinueOnLevelWonPopup();
    ASSERT_TRUE(RunUntil([&] { return Loaded("Lobby") && !Loaded("Activity_Main"); })) << "the lobby never came back";
    EXPECT_TRUE(profile->Streak()->Joined());
    EXPECT_EQ(profile->Streak()->Progress(), 1);
    ExpectNoErrorLogged();
}

// A current level past the ordered levels (which no chapter holds) cannot be played: the
// load-more-chapters popup shows over the streak popup, where its button is pressable.
TEST_F(StreakPopupTest, PlayOnALevelNoChapterHoldsAsksForMoreChapters) {
    profile->Streak()->Join();
    Open();
    profile->SetCurrentLevel(100000);
    log->Clear();
    Engine::GameObject* play = PopupObject("PlayButton");
    ASSERT_TRUE(play);
    ASSERT_TRUE(eye.TapObject(*play));
    for (int i = 0; i < 20; ++i) eye.Wait();
    EXPECT_TRUE(eye.Shows("Load more chapters to play on")) << eye.TextsDrawn();
    Engine::Vector2 at;
    EXPECT_TRUE(eye.FindTextControl("Restart", at));
    EXPECT_TRUE(Loaded("StreakPopup")) << "no level starts";
    EXPECT_EQ(LoadedActivities(), std::vector<std::string>{"Lobby"});
}

} // namespace
} // namespace Client::Runtime::Testing
