#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Render/Screen.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowChapterBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowUpdatedHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ThemeShape.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/UpdateActiveChapter.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"
#include "game/Sources/Runtime/Activities/Lobby/States/SelectedChapterState.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetection.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/State/BackgroundStates.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

// The lobby of the built-in chapters (Meadow 0–11, Farmyard 12–22, Orchard 23–33), entered
// with the player at `level`; the map is up once swiping is on.
struct ChapterBrowsingTest : EndToEndTest {
    void EnterAt(int level) {
        App<PlayerProfile>()->SetCurrentLevel(level);
        EnterLobby();
        ASSERT_TRUE(Settled()) << "swiping never came on";
    }
    Engine::Ref<SwipeDetection> Detection() { return Scenes().FindObjectOfType<SwipeDetection>(true); }
    bool SwipeOn() {
        const auto detection = Detection();
        return detection && detection->GetGameObject().ActiveSelf();
    }
    // Swiping on and the transition's fades over.
    bool Settled() {
        if (!RunUntil([&] { return SwipeOn(); })) return false;
        for (int i = 0; i < 40; ++i) Frame();
        return SwipeOn();
    }
    // The chapter tree holds every piece of the chapter panel.
    ShowChapterBehaviorTree& View() {
        auto view = Scenes().FindObjectOfType<ShowChapterBehaviorTree>();
        if (!view) throw Engine::InvalidOperationError("no chapter tree");
        return *view;
    }
    bool Drawn(const std::string& text) { return !eye.TextsReading(text).empty(); }
    // Island `index` of the map and the colour its own shape (not its children) is drawn in.
    Engine::GameObject& Island(int index) {
        auto islands = Scenes().FindObjectOfType<IslandsState>(true);
        if (!islands || !(*islands)[index]) throw Engine::InvalidOperationError("no island " + std::to_string(index));
        return *(*islands)[index];
    }
    static Engine::Color OwnLook(Engine::GameObject& island) { return island.GetComponent<ThemeShape>()->m_color; }
    ::testing::AssertionResult IslandDrawnIn(int index, Engine::Color color) {
        const auto drawn = eye.DrawnBy(Island(index));
        if (drawn.empty()) return ::testing::AssertionFailure() << "island " << index << " is not drawn";
        return SameColor(drawn.front()->color, color);
    }
    static ::testing::AssertionResult SameColor(Engine::Color is, Engine::Color expected) {
        const auto near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
        if (near(is.r, expected.r) && near(is.g, expected.g) && near(is.b, expected.b) && near(is.a, expected.a))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << fmt::format("colour ({:.2f}, {:.2f}, {:.2f}, {:.2f}), not ({:.2f}, {:.2f}, {:.2f}, {:.2f})",
                                                           is.r, is.g, is.b, is.a, expected.r, expected.g, expected.b, expected.a);
    }
    int Selected() { return Scenes().GetSceneByName(LobbyScene::Name).Container()->Resolve<SelectedChapterState>()->Value(); }
    void Swipe(float fromX, float toX) {
        const float height = static_cast<float>(Engine::Screen::Height()) * 0.5f;
        const float width = static_cast<float>(Engine::Screen::Width());
        eye.Drag({width * fromX, height}, {width * toX, height});
    }
};

// A player in the first chapter moves with the arrows, pressed where they are drawn, and with
// swipes: the locked chapters read "2. ???" and "3. ???" without the progress bar, the next
// arrow goes on the last chapter, a swipe past it does nothing, and each press is reported.
TEST_F(ChapterBrowsingTest, ArrowsAndSwipesMoveBetweenChapters) {
    EnterAt(3);
    Frame();
    ExpectScreenIsUsable();
    EXPECT_TRUE(Drawn("Meadow ")) << eye.TextsDrawn();
    EXPECT_TRUE(Drawn(">")) << eye.TextsDrawn();
    EXPECT_FALSE(Drawn("<")) << "no chapter before the first";
    EXPECT_TRUE(Drawn("%"));

    ASSERT_TRUE(eye.TapText(">"));
    ASSERT_TRUE(Settled());
    Frame();
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(Drawn("2. ???")) << eye.TextsDrawn();
    EXPECT_FALSE(Drawn("Meadow "));
    EXPECT_FALSE(Drawn("%")) << "no progress bar on a locked chapter";
    EXPECT_TRUE(Drawn("<"));

    ASSERT_TRUE(eye.TapText(">"));
    ASSERT_TRUE(Settled());
    Frame();
    EXPECT_TRUE(Drawn("3. ???")) << eye.TextsDrawn();
    EXPECT_FALSE(Drawn(">")) << "the last chapter has no next";
    Swipe(0.8f, 0.2f);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Selected(), 2) << "a swipe past the last chapter moves nothing";

    Swipe(0.2f, 0.8f);
    ASSERT_TRUE(Settled());
    Frame();
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(Drawn("2. ???")) << eye.TextsDrawn();
    ASSERT_TRUE(eye.TapText("<"));
    ASSERT_TRUE(Settled());
    Frame();
    EXPECT_EQ(Selected(), 0);
    EXPECT_TRUE(Drawn("Meadow ")) << eye.TextsDrawn();
    EXPECT_TRUE(Drawn("%"));
    ExpectScreenIsUsable();

    EXPECT_EQ(analytics.Named("Screen_Interaction"),
              (std::vector<std::string>{"Screen_Interaction screen_element=NextChapter game=Journey screen=Lobby {}",
                                        "Screen_Interaction screen_element=NextChapter game=Journey screen=Lobby {}",
                                        "Screen_Interaction screen_element=PreviousChapter game=Journey screen=Lobby {}",
                                        "Screen_Interaction screen_element=PreviousChapter game=Journey screen=Lobby {}"}));
}

// A locked chapter's island is drawn dimmed under its "2. ???"; back on the current chapter its
// island is drawn in its own colours, and the locked island left behind has its own look back.
TEST_F(ChapterBrowsingTest, ALockedChaptersIslandIsDrawnDimmedAndTheOthersInTheirOwnColours) {
    EnterAt(3);
    Frame();
    EXPECT_TRUE(IslandDrawnIn(0, OwnLook(Island(0))));
    const Engine::Color secondOwn = OwnLook(Island(1));
    ASSERT_FALSE(SameColor(secondOwn, LobbyScene::LockedIsland)) << "the theme's island looks locked already";

    ASSERT_TRUE(eye.TapText(">"));
    ASSERT_TRUE(Settled());
    Frame();
    EXPECT_TRUE(Drawn("2. ???")) << eye.TextsDrawn();
    EXPECT_TRUE(eye.DrawnBy(Island(0)).empty()) << "only the shown chapter's island is drawn";
    EXPECT_TRUE(IslandDrawnIn(1, LobbyScene::LockedIsland));

    ASSERT_TRUE(eye.TapText("<"));
    ASSERT_TRUE(Settled());
    Frame();
    EXPECT_TRUE(Drawn("Meadow ")) << eye.TextsDrawn();
    EXPECT_TRUE(IslandDrawnIn(0, OwnLook(Island(0))));
    EXPECT_TRUE(SameColor(Island(1).GetComponent<Engine::Image>()->GetColor(), secondOwn));
}

// Looking back from the second chapter: the first one is completed, named in the finished label
// with its trailing blank, with every hexident shown and no progress bar.
TEST_F(ChapterBrowsingTest, ACompletedChapterShowsItsNameAndAllItsHexidents) {
    EnterAt(15);
    ASSERT_TRUE(eye.TapText("<"));
    ASSERT_TRUE(Settled());
    Frame();
    EXPECT_EQ(View().m_chapterNameFinishedText->GetText(), "Meadow ");
    EXPECT_TRUE(Drawn("Meadow ")) << eye.TextsDrawn();
    EXPECT_FALSE(View().m_progressBar->ActiveSelf());
    const auto population = Scenes().FindObjectOfType<ShowUpdatedHexidentsCommand>();
    ASSERT_TRUE(population);
    int shown = 0;
    for (const auto& hexident : population->Hexidents()) shown += hexident && hexident->GetGameObject().ActiveSelf();
    EXPECT_EQ(shown, static_cast<int>(population->Hexidents().size()));
    EXPECT_GT(shown, 0);
}

// The percentage of the stored progress rounds half to even on the single-precision product:
// 0.125 shows 12, 0.135 shows 14.
TEST_F(ChapterBrowsingTest, ThePercentageRoundsTheStoredProgress) {
    EnterAt(0);
    auto view = Scenes().FindObjectOfType<ShowChapterBehaviorTree>();
    ASSERT_TRUE(view);
    for (const auto& [stored, shown] : std::vector<std::pair<float, std::string>>{{0.125f, "12"}, {0.135f, "14"}}) {
        SCOPED_TRACE(shown);
        Game().Settings().SetFloat(ShowUpdatedHexidentsCommand::PreviousProgressKey, stored);
        // The text the current chapter's branch writes, before anything animates it.
        view->m_percentageText->SetText("-");
        auto tree = view->Execute(0);
        tree->OnStart();
        for (int i = 0; i < 100 && view->m_percentageText->GetText() == "-"; ++i) {
            tree->Execute();
            Frame();
        }
        EXPECT_EQ(view->m_percentageText->GetText(), shown);
        tree->OnEnd();
    }
}

// The player leaving for a level while a chapter fades in: the transition stops after the
// hexidents, swiping stays off and the arrows stay unpressable.
TEST_F(ChapterBrowsingTest, LeavingMidTransitionLeavesSwipingOff) {
    EnterAt(3);
    ASSERT_TRUE(eye.TapText(">"));
    Frame();
    App<CurrentActivityState>()->SetValue(std::string("GameField"));
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_FALSE(SwipeOn());
    EXPECT_FALSE(View().m_nextButton->Interactable());
    EXPECT_FALSE(View().m_prevButton->Interactable());
}

TEST(SelectedChapterStateTest, EveryWriteRaisesAndIsNextMeansAStepBack) {
    SelectedChapterState state;
    std::vector<int> raised;
    Engine::Connection connection = state.Changed.Connect([&](int value) { raised.push_back(value); });
    const std::vector<std::pair<int, bool>> writes{{2, false}, {2, false}, {1, true}, {3, false}};
    for (const auto& [value, back] : writes) {
        state.SetValue(value);
        EXPECT_EQ(state.IsNext, back) << value;
    }
    EXPECT_EQ(raised, (std::vector<int>{2, 2, 1, 3}));
}

// The level of a scroll position over the built-in chapters (0 to 33): clamped, rounded half
// to even in single precision.
TEST(UpdateActiveChapterTest, TheScrollPositionGivesTheLevel) {
    UpdateActiveChapter follow;
    follow.m_chaptersConfiguration = std::make_shared<ChaptersConfiguration>(
        *ChaptersConfiguration::Parse(R"({"ChaptersOrder":{"1":{"LevelFrom":0,"LevelTo":11},"2":{"LevelFrom":12,"LevelTo":33}}})"));
    for (const auto& [x, level] : std::vector<std::pair<float, int>>{{0.0f, 0}, {0.5f, 16}, {1.0f, 33}, {-0.2f, 0}, {1.5f, 33}})
        EXPECT_EQ(follow.LevelAt(x), level) << x;
}

} // namespace
} // namespace Client::Runtime::Testing
