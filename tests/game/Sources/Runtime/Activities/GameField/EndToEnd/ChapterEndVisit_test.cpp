#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/ChangeNamePopup/ChangeNamePopupScene.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/CheckChapterCompleteBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowUpdatedHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/FeatureStandIns.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyFeatureTutorials.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileProvider.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LeaveFeature.h"
#include "tests/game/Sources/Runtime/Activities/Streak/RunningStreak.h"

namespace Client::Runtime::Testing {
namespace {

// A player on the last level of chapter 0 (levels 0 to 11 of the built-in chapters) wins it and
// comes back to the lobby: the completion of chapter 0, chapter 1 unveiled, then the features
// the win made due, each one answered where it is drawn.
struct ChapterEndVisitTest : GameFieldRunTest {
    static constexpr int LastLevelOfChapterZero = 11;
    static constexpr int Coins = 500;

    // What the lobby showed after the win, in order: "New avatar!", the change-name popup,
    // the feature stand-ins a tutorial pointed at, and the chapter names drawn.
    std::vector<std::string> shown;

    int HexidentsShown() {
        Engine::Ref<ShowUpdatedHexidentsCommand> population = Scenes().FindObjectOfType<ShowUpdatedHexidentsCommand>();
        if (!population) return 0;
        int appeared = 0;
        for (const auto& hexident : population->Hexidents())
            if (hexident && hexident->GetGameObject().ActiveInHierarchy()) ++appeared;
        return appeared;
    }
    std::string chapterShown;
    void Note(const std::string& what) {
        if (shown.empty() || shown.back() != what) shown.push_back(what);
    }
    // One frame of the visit as a player answers it.
    void AnswerVisit() {
        if (eye.Shows("New avatar!")) Note("New avatar!");
        // The completion writes the finished chapter's name with a blank after it.
        for (const char* chapter : {"Meadow", "Farmyard"})
            if ((eye.ShowsAt(LobbyScene::ChapterNameName, chapter) || eye.ShowsAt(LobbyScene::ChapterNameName, std::string(chapter) + " ")) &&
                chapterShown != chapter) {
                chapterShown = chapter;
                shown.push_back(chapter);
            }
        if (Loaded("ChangeNamePopup") && eye.Shows(ChangeNamePopupScene::ConfirmText)) {
            Note("ChangeNamePopup");
            EXPECT_TRUE(eye.TapText(ChangeNamePopupScene::ConfirmText));
            EXPECT_TRUE(RunUntil([&] { return !Loaded("ChangeNamePopup"); }, 200)) << "the change-name popup never closed";
        }
        for (const FeatureStandIns::Feature& feature : ColumnFeatures()) {
            Engine::GameObject* pointer = InLobby(LobbyFeatureTutorials::PointerName(feature.scene));
            if (pointer && pointer->ActiveInHierarchy() && !Loaded(feature.scene) && eye.Shows(feature.button)) {
                Note(std::string("pointer ") + feature.button);
                EXPECT_TRUE(eye.TapText(feature.button));
            }
            if (Loaded(feature.scene) && FeatureDrawn(eye, feature)) {
                Note(feature.scene);
                SettleWeeklyQuestsPopup();
                EXPECT_TRUE(std::string(feature.scene) != StreakPopupScene::SceneName || CloseStreakInfo(*this));
                EXPECT_TRUE(eye.TapText(FeatureStandIns::CloseText));
                EXPECT_TRUE(RunUntil([&] { return !Loaded(feature.scene); }, 200)) << feature.scene << " never closed";
            }
        }
    }
};

TEST_F(ChapterEndVisitTest, WinningTheLastLevelOfAChapterCompletesItInTheLobbyAndUnveilsTheNext) {
    // Chapters 0 and 1 of the built-in chapters: 23 levels.
    WriteJourneyStartingWith(JourneyLevel(1), 23);
    auto profile = App<PlayerProfile>();
    profile->SetCurrentLevel(LastLevelOfChapterZero);
    profile->SetSoftCurrency(Coins);
    profile->SessionsCount = 4;
    // A joined streak: the streak button is on screen for its tutorial's pointer.
    InstallRunningStreak(*profile, *App<StreaksConfigurationProvider>(), StreakEvent("joined", "Win streak", {3, 5, 10}), 0);
    // The start-up loads the game's audio before the lobby; the completion plays its sounds.
    Scenes().AssetCatalogue().LoadSceneAsync(BootstrapScenes::SystemAudio);
    ASSERT_TRUE(RunUntil([&] { return Loaded(BootstrapScenes::SystemAudio); }, 20));
    analytics.Take();
    EnterLobby([&] { AnswerVisit(); });
    // The first visit announces the avatars unlocked up to level 12; no level won yet, nothing else.
    EXPECT_EQ(shown, (std::vector<std::string>{"Meadow", "New avatar!"}));
    shown.clear();
    chapterShown.clear();

    // The lobby on chapter 0, its hexidents up to the level (11 of 12 levels).
    for (int i = 0; i < 40; ++i) Frame(); // the interface's show effect
    EXPECT_TRUE(eye.ShowsAt(LobbyScene::ChapterNameName, "Meadow ")) << eye.TextsDrawn();
    EXPECT_TRUE(eye.Shows("Level 12")) << eye.TextsDrawn();
    EXPECT_TRUE(eye.ShowsAt("CoinsAmount", std::to_string(Coins))) << eye.TextsDrawn();
    EXPECT_GT(HexidentsShown(), 0) << "chapter 0's hexidents";
    EXPECT_EQ(Game().Settings().GetInt(CheckChapterCompleteBehaviorTree::CurrentChapterKey, -1), 0);

    // Play, the level won through the scene's input, Continue: the payout.
    PlayFromLobby();
    FindLevel();
    DropToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value());
    const int reward = root->Play->Level->CurrencyReward();
    ASSERT_GT(reward, 0);
    ContinueOnLevelWonPopup(LastLevelOfChapterZero + 1);

    // Back in the lobby, chapter 0's completion, chapter 1, the due features.
    ASSERT_TRUE(RunUntil([&] { return Loaded("Lobby") && !Loaded("Activity_Main"); })) << "the lobby never came back";
    EXPECT_EQ(profile->CurrentLevel(), LastLevelOfChapterZero + 1);
    EXPECT_EQ(profile->SoftCurrency(), Coins + reward);
    ASSERT_TRUE(RunUntil([&] {
        AnswerVisit();
        return LobbyFeaturesFinished();
    }, 12000)) << "the lobby's features never came to an end";
    for (int i = 0; i < 40; ++i) Frame();

    EXPECT_EQ(shown, (std::vector<std::string>{"Meadow", "Farmyard", "ChangeNamePopup", "pointer Quests", "WeeklyQuestsPopup",
                                               "pointer Streak", "StreakPopup"}));
    EXPECT_TRUE(profile->NameChanged);
    EXPECT_TRUE(eye.ShowsAt(LobbyScene::ChapterNameName, "Farmyard ")) << eye.TextsDrawn();
    EXPECT_TRUE(eye.ShowsAt("CoinsAmount", std::to_string(Coins + reward))) << eye.TextsDrawn();
    EXPECT_TRUE(eye.Shows("Level 13")) << eye.TextsDrawn();
    EXPECT_TRUE(eye.Shows("Play"));
    ExpectScreenIsUsable();

    // What was saved: the chapter the lobby last looked at, the profile's level and coins.
    EXPECT_EQ(Game().Settings().GetInt(CheckChapterCompleteBehaviorTree::CurrentChapterKey, -1), 1);
    std::ifstream file(dataFolder.path / PlayerProfileProvider::FileName, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const PlayerProfileJson::ParseResult saved = PlayerProfileJson::Parse(text);
    ASSERT_TRUE(saved.Profile) << saved.Error;
    EXPECT_EQ(saved.Profile->CurrentLevel(), LastLevelOfChapterZero + 1);
    EXPECT_EQ(saved.Profile->SoftCurrency(), Coins + reward);

    EXPECT_TRUE(MatchesGolden(analytics.Take(), Golden("chapter_end_visit.trace")));
    // Chapter 0's progress as the first visit showed it (11 of 12 levels), then complete.
    std::vector<float> progress;
    for (const auto& event : analytics.outlets->platform)
        if (event.name == "Meta_Progress" && event.payload)
            for (const auto& [key, value] : *event.payload)
                if (key == "progress") progress.push_back(std::stof(Analytics::SendGenericAnalyticsEventCommand::TextOf(value)));
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_NEAR(progress[0], 11.0f / 12, 0.01f);
    EXPECT_EQ(progress[1], 1.0f);
    ExpectNoErrorLogged();
}

} // namespace
} // namespace Client::Runtime::Testing
