#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/CheckChapterCompleteBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowParatroopersCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowUpdatedHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/LobbyScene.h"
#include "game/Sources/Runtime/Activities/Lobby/States/LobbyComponentStates.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/State/BackgroundStates.h"
#include "packages/effects/Tween/ColorTweenEffect.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

constexpr const char* CurrentChapter = CheckChapterCompleteBehaviorTree::CurrentChapterKey;
constexpr const char* PreviousProgress = ShowUpdatedHexidentsCommand::PreviousProgressKey;

// The lobby of the built-in chapters (Meadow 0–11, Farmyard 12–22, Orchard 23–33), entered with
// the player at a level and a stored "current_chapter"; every frame until the chapter view is
// ready records the sounds started and the chapter names written.
struct ChapterCompletionTest : EndToEndTest {
    std::vector<std::string> sounds;
    std::vector<std::string> names;
    std::vector<long> heard;
    bool sawUnlocked = false;
    bool readyWhileUnlocking = false;
    bool offerAsked = false; // the chapter-completed offer waited for a creative

    void EnterAt(int level, std::optional<int> storedChapter, float storedProgress = 0.0f) {
        App<PlayerProfile>()->SetCurrentLevel(level);
        if (storedChapter) Game().Settings().SetInt(CurrentChapter, *storedChapter);
        Game().Settings().SetFloat(PreviousProgress, storedProgress);
        // The game's sound player, as the start-up loads it.
        Scenes().AssetCatalogue().LoadSceneAsync(BootstrapScenes::SystemAudio);
        ASSERT_TRUE(RunUntil([&] { return Loaded(BootstrapScenes::SystemAudio); }));
        EnterLobby([&] { Record(); });
        ASSERT_TRUE(RunUntil([&] {
            Record();
            return Ready();
        })) << "the chapter view never became ready";
    }
    Engine::Ref<CheckChapterCompleteBehaviorTree> Check() { return Scenes().FindObjectOfType<CheckChapterCompleteBehaviorTree>(); }
    bool Ready() {
        const auto ready = Scenes().FindObjectOfType<LobbyInitChapterReadyState>();
        return ready && ready->Value();
    }
    void Record() {
        const auto player = Scenes().FindObjectOfType<PlayOneShotEffect>();
        if (player && player->m_audioSourceEffect)
            for (const auto& shot : player->m_audioSourceEffect->OneShots())
                if (shot.clip && std::find(heard.begin(), heard.end(), shot.id) == heard.end()) {
                    heard.push_back(shot.id);
                    sounds.push_back(shot.clip->Name());
                }
        if (const auto check = Check(); check && check->m_chapterUnlockedEffect && check->m_chapterUnlockedEffect->IsPlaying()) {
            sawUnlocked = true;
            readyWhileUnlocking = readyWhileUnlocking || Ready();
        }
        if (const auto check = Check(); check && check->m_loadChapterCompletedOfferCommand)
            offerAsked = offerAsked || check->m_loadChapterCompletedOfferCommand->ListensForCreatives();
        if (const auto check = Check(); check && check->m_chapterNameText) {
            const std::string& text = check->m_chapterNameText->GetText();
            if (!text.empty() && (names.empty() || names.back() != text)) names.push_back(text);
        }
    }
    // "Meta_Progress" as (chapter, progress); the fixed members checked on the way.
    std::vector<std::pair<std::string, float>> MetaProgress() {
        std::vector<std::pair<std::string, float>> found;
        for (const auto& event : analytics.outlets->platform) {
            if (event.name != "Meta_Progress") continue;
            EXPECT_EQ(event.argumentType, std::optional<std::string>("chapter"));
            EXPECT_EQ(event.gameType, std::optional<std::string>("Journey"));
            EXPECT_EQ(event.screenName, std::optional<std::string>("Lobby"));
            float progress = -1.0f;
            if (event.payload)
                for (const auto& [key, value] : *event.payload)
                    if (key == "progress" && value.As<float>()) progress = *value.As<float>();
            found.emplace_back(event.argumentValue.value_or(""), progress);
        }
        return found;
    }
    int StoredChapter() { return Game().Settings().GetInt(CurrentChapter, -100); }
    std::vector<std::string> CelebrationSounds() {
        std::vector<std::string> picked;
        for (const auto& sound : sounds)
            if (sound == "HexidentCheering" || sound == "ChapterCompleted" || sound == "NewChapterUnlocked") picked.push_back(sound);
        return picked;
    }
};

struct ViewOnlyCase {
    const char* name;
    int level;
    std::optional<int> stored;
    int expectedStored;
    const char* label;
};
struct ChapterViewOnlyTest : ChapterCompletionTest, ::testing::WithParamInterface<ViewOnlyCase> {};

// Visits without a new chapter only draw the chapter view and store the chapter index.
TEST_P(ChapterViewOnlyTest, OnlyTheViewIsDrawn) {
    const ViewOnlyCase& visit = GetParam();
    EnterAt(visit.level, visit.stored);
    EXPECT_EQ(StoredChapter(), visit.expectedStored);
    EXPECT_TRUE(CelebrationSounds().empty());
    EXPECT_FALSE(offerAsked);
    EXPECT_EQ(names, std::vector<std::string>{visit.label});
    for (const auto& [chapter, progress] : MetaProgress()) EXPECT_LT(progress, 1.0f) << chapter;
}

INSTANTIATE_TEST_SUITE_P(Visits, ChapterViewOnlyTest,
                         ::testing::Values(ViewOnlyCase{"FirstVisitEver", 3, std::nullopt, 0, "Meadow "},
                                           ViewOnlyCase{"TheLevelMovedBack", 12, 2, 1, "Farmyard "},
                                           ViewOnlyCase{"AgainInTheSameChapter", 15, 1, 1, "Farmyard "}),
                         [](const auto& info) { return std::string(info.param.name); });

// Winning the last level of the first chapter: the full sequence once, in order, then the new
// chapter; the stored progress is reset and the chapter index stored.
TEST_F(ChapterCompletionTest, ANewChapterPlaysTheCompletionOnce) {
    EnterAt(12, 0, 0.9f);
    EXPECT_EQ(CelebrationSounds(), (std::vector<std::string>{"HexidentCheering", "ChapterCompleted", "NewChapterUnlocked"}));
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.front(), "Meadow ");
    EXPECT_EQ(names.back(), "Farmyard ");
    EXPECT_EQ(MetaProgress(), (std::vector<std::pair<std::string, float>>{{"Meadow", 1.0f}}));
    EXPECT_EQ(StoredChapter(), 1);
    EXPECT_TRUE(Game().Settings().HasKey(PreviousProgress));
    EXPECT_FLOAT_EQ(Game().Settings().GetFloat(PreviousProgress, -1.0f), 0.0f);
    EXPECT_TRUE(sawUnlocked);
    EXPECT_TRUE(offerAsked) << "the segment offer comes last";
    EXPECT_FALSE(readyWhileUnlocking) << "ready only once the unlocked effect is over";
    Frame();
    EXPECT_FALSE(eye.TextsReading("Farmyard ").empty()) << eye.TextsDrawn();
    EXPECT_FALSE(eye.TextsReading("0").empty()) << "the new chapter's bar starts empty: " << eye.TextsDrawn();
    ExpectScreenIsUsable();
}

// Two chapters at once: one completion, of the chapter before the current one (the report
// names the chapter of the level before the current one).
TEST_F(ChapterCompletionTest, JumpingTwoChaptersCelebratesTheOneBefore) {
    EnterAt(23, 0, 0.5f);
    EXPECT_EQ(CelebrationSounds(), (std::vector<std::string>{"HexidentCheering", "ChapterCompleted", "NewChapterUnlocked"}));
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.front(), "Farmyard ");
    EXPECT_EQ(names.back(), "Orchard ");
    ASSERT_FALSE(MetaProgress().empty());
    EXPECT_EQ(MetaProgress().front(), (std::pair<std::string, float>{"Farmyard", 1.0f}));
    EXPECT_EQ(StoredChapter(), 2);
}

// A level outside every chapter: logged, chapter 1 drawn, -1 stored, the view ready.
TEST_F(ChapterCompletionTest, ALevelOutsideEveryChapterStoresMinusOne) {
    EnterAt(40, 0);
    EXPECT_EQ(StoredChapter(), -1);
    EXPECT_TRUE(log->Contains("No chapter holds level 40")) << "logged";
    EXPECT_EQ(names, std::vector<std::string>{"Meadow "});
    EXPECT_TRUE(CelebrationSounds().empty());
}

// A step of the completion that throws is logged with its number; the sequence goes on and
// the chapter view still becomes ready.
TEST_F(ChapterCompletionTest, AFailingStepIsLoggedAndTheViewStillBecomesReady) {
    EnterAt(3, 0);
    auto check = Check();
    ASSERT_TRUE(check);
    App<PlayerProfile>()->SetCurrentLevel(12);
    Game().Settings().SetInt(CurrentChapter, 0);
    Scenes().FindObjectOfType<LobbyInitChapterReadyState>()->SetValue(false);
    check->m_showHexidentsWithEffectCommand = {}; // the step's command is gone: it throws
    check->m_initChapterViewBehaviorTree->ClearCache();
    check->ClearCache();
    log->Clear();
    auto tree = check->Execute();
    tree->OnStart();
    auto status = BehaviorTree::NodeStatus::Running;
    for (int i = 0; i < 3000 && status == BehaviorTree::NodeStatus::Running; ++i) {
        status = tree->Execute();
        Record();
        Frame();
    }
    tree->OnEnd();
    EXPECT_EQ(status, BehaviorTree::NodeStatus::Success);
    EXPECT_TRUE(log->Contains("Chapter completion step 14 failed; going on.")) << "the step is named";
    EXPECT_FALSE(log->Contains("step 13 failed"));
    EXPECT_TRUE(Ready());
    EXPECT_EQ(StoredChapter(), 1);
    EXPECT_EQ(CelebrationSounds(), (std::vector<std::string>{"HexidentCheering", "ChapterCompleted", "NewChapterUnlocked"}));
}

// The chapter view run again with the locked look's effects placed: the unlocked one aims at
// island `first`, the locked one at island `second`.
void ExpectLockedLook(ChapterCompletionTest& test, int first, int second) {
    auto view = test.Check()->m_initChapterViewBehaviorTree;
    auto& unlocked = view->GetGameObject().AddComponent<Effects::Tween::ImageColorEffect>();
    auto& lockedLook = view->GetGameObject().AddComponent<Effects::Tween::ImageColorEffect>();
    view->m_setLockedIslandGraphicsCommand->m_unlockedEffect = unlocked;
    view->m_setLockedIslandGraphicsCommand->m_lockedEffect = lockedLook;
    view->ClearCache();
    auto tree = view->Execute();
    tree->OnStart();
    auto status = BehaviorTree::NodeStatus::Running;
    for (int i = 0; i < 600 && status == BehaviorTree::NodeStatus::Running; ++i) {
        status = tree->Execute();
        test.Frame();
    }
    tree->OnEnd();
    ASSERT_EQ(status, BehaviorTree::NodeStatus::Success);
    const auto islands = test.Scenes().FindObjectOfType<IslandsState>();
    ASSERT_TRUE(islands);
    const auto image = [&](int index) { return (*islands)[index]->GetComponent<Engine::Image>(); };
    ASSERT_TRUE(image(first));
    EXPECT_EQ(unlocked.m_image.Get(), image(first).Get());
    EXPECT_EQ(lockedLook.m_image.Get(), image(second).Get());
}

// In the first chapter the locked look is on the island after it.
TEST_F(ChapterCompletionTest, TheFirstChaptersLockedLookIsOnTheNextIsland) {
    EnterAt(3, 0);
    ExpectLockedLook(*this, 1, 0);
}

// In the last of several chapters it is on the island before it.
TEST_F(ChapterCompletionTest, TheLastChaptersLockedLookIsOnTheIslandBefore) {
    EnterAt(24, 2);
    ExpectLockedLook(*this, 1, 2);
}

struct ViewCase {
    const char* name;
    int level;
    int storedChapter;
    float storedProgress;
    std::optional<std::pair<std::string, float>> report;
    bool previousArrow;
    bool nextArrow;
};
struct ChapterViewTest : ChapterCompletionTest, ::testing::WithParamInterface<ViewCase> {};

// The chapter view reports grown progress only (the paratroopers' delay written with it) and
// sets the arrows for the first and the last chapter.
TEST_P(ChapterViewTest, ReportsGrownProgressAndSetsTheArrows) {
    const ViewCase& visit = GetParam();
    EnterAt(visit.level, visit.storedChapter, visit.storedProgress);
    const auto report = MetaProgress();
    const auto delay = Scenes().FindObjectOfType<LobbyHexidentsFlyDelayState>();
    ASSERT_TRUE(delay);
    if (visit.report) {
        ASSERT_EQ(report.size(), 1u);
        EXPECT_EQ(report[0].first, visit.report->first);
        EXPECT_FLOAT_EQ(report[0].second, visit.report->second);
        const auto drop = Scenes().FindObjectOfType<ShowParatroopersCommand>();
        EXPECT_DOUBLE_EQ(delay->Value(), static_cast<double>(drop->m_totalDelay) * 0.5 * 1000.0);
    } else {
        EXPECT_TRUE(report.empty());
        EXPECT_EQ(delay->Value(), 0.0);
    }
    EXPECT_EQ(Check()->m_previousButton->ActiveSelf(), visit.previousArrow);
    EXPECT_EQ(Check()->m_nextButton->ActiveSelf(), visit.nextArrow);
    EXPECT_TRUE(Check()->m_initChapterViewBehaviorTree->m_chapterProgressView->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Visits, ChapterViewTest,
                         ::testing::Values(ViewCase{"LastLevelOfAChapter", 11, 0, 0.0f, std::pair<std::string, float>{"Meadow", 11.0f / 12.0f}, false, true},
                                           ViewCase{"ProgressUnchanged", 3, 0, 0.25f, std::nullopt, false, true},
                                           ViewCase{"ProgressGrown", 15, 1, 0.0f, std::pair<std::string, float>{"Farmyard", 3.0f / 11.0f}, true, true},
                                           ViewCase{"LastChapter", 24, 2, 0.0f, std::pair<std::string, float>{"Orchard", 1.0f / 11.0f}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Client::Runtime::Testing
