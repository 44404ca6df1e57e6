#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App/Application.h"
#include "game/Sources/Runtime/Activities/RateUs/RateUsPopupScene.h"
#include "game/Sources/Runtime/Activities/RateUs/RateUsPopupTrees.h"
#include "game/Sources/Runtime/Activities/RateUs/SelectStarBehaviorTree.h"
#include "game/Sources/Runtime/Activities/RateUs/StoreReview/RequestStoreReview.h"
#include "game/Sources/Runtime/Activities/RateUs/StoreReview/ScriptedReviewManager.h"
#include "game/Sources/Runtime/Activities/RateUs/StoreReview/StoreReviewService.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/RateUsConfiguration.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

struct RecordingUrlOpener final : Engine::IUrlOpener {
    std::vector<std::string> urls;
    void Open(const std::string& url) override { urls.push_back(url); }
};

// "RateUsPopup" over the lobby, opened by name as the feature order opens it, its stars and
// buttons pressed where they are drawn (the popup is modal: its backdrop covers the lobby, so
// its controls are checked by the taps that use them). The mail goes to the application's URL
// opener, the review to the scripted store. Thresholds: the mail up to 3 stars, the review from
// 5; one star lit at the opening.
struct RateUsPopupTest : EndToEndTest {
    std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();

    RateUsPopupTest() {
        RateUsConfiguration configuration;
        configuration.RedirectToEmailMinStarsCount = 3;
        configuration.RedirectToStoreMinStarsCount = 5;
        configuration.StartStarsCount = 1;
        App<DownloadedConfigurations>()->Register<RateUsConfiguration>(std::make_shared<const RateUsConfiguration>(configuration));
        Game().App().SetUrlOpener(opener);
    }
    std::shared_ptr<ScriptedReviewManager> Store() { return App<ScriptedReviewManager>(); }

    void Open() {
        App<BTE::Assets::ILoadSceneAsAssetCommand>()->Execute(RateUsPopupSceneName);
        ASSERT_TRUE(RunUntil([&] { return Loaded(RateUsPopupSceneName) && eye.Shows("Rate us"); }, 200))
            << "the rate-us popup never showed";
    }
    // The scene gone and the loader's table free of it.
    bool Closed() {
        return RunUntil([&] { return !Loaded(RateUsPopupSceneName) && !App<BTE::Assets::LoadedScenesState>()->Contains(RateUsPopupSceneName); }, 200);
    }
    // The lit stars, in order.
    std::vector<Engine::Ref<Engine::GameObject>> LitStars() {
        Engine::Ref<SelectStarBehaviorTree> select = Scenes().FindObjectOfType<SelectStarBehaviorTree>(true);
        return select ? select->m_stars : std::vector<Engine::Ref<Engine::GameObject>>{};
    }
    std::vector<bool> StarsOn() {
        std::vector<bool> on;
        for (const auto& star : LitStars()) on.push_back(star->ActiveSelf());
        return on;
    }
    ::testing::AssertionResult TapStar(int n) {
        const auto stars = LitStars();
        if (static_cast<int>(stars.size()) < n) return ::testing::AssertionFailure() << "no star " << n;
        return eye.TapObject(stars[static_cast<std::size_t>(n - 1)]->GetTransform().Parent()->GetGameObject());
    }
    // The Screen_Interaction lines of "Rate_Us" since the last take, with the "payload" value.
    std::vector<std::string> RateUsInteractions() {
        std::vector<std::string> lines;
        for (const auto& event : analytics.outlets->platform) {
            if (event.name != "Screen_Interaction" || event.screenName.value_or("") != "Rate_Us") continue;
            std::string line = event.argumentValue.value_or("") + " " + event.gameType.value_or("-");
            if (event.payload)
                for (const auto& [key, value] : *event.payload)
                    if (key == "payload") line += " " + Analytics::SendGenericAnalyticsEventCommand::TextOf(value);
            lines.push_back(line);
        }
        analytics.outlets->platform.clear();
        analytics.taken = 0;
        return lines;
    }
};

// Three stars open the support mail ("no_redirect"), four only close, five launch the store's
// review ("redirect"); each send marks the player as having rated and closes the popup.
TEST_F(RateUsPopupTest, TheScoreDecidesBetweenTheMailNothingAndTheStoreReview) {
    struct Case {
        int stars;
        const char* interaction;
        bool mail;
        bool review;
    };
    const std::vector<Case> cases{
        {3, "3_stars Journey no_redirect", true, false},
        {4, "4_stars Journey no_redirect", false, false},
        {5, "5_stars Journey redirect", false, true},
    };
    EnterLobby();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        App<PlayerProfile>()->RateUsUsed = false;
        opener->urls.clear();
        Store()->Launched.clear();
        RateUsInteractions();
        Open();
        EXPECT_EQ(StarsOn(), (std::vector<bool>{true, false, false, false, false})) << "one star lit at the opening";
        EXPECT_TRUE(eye.Shows("Do you enjoy the game?"));
        ASSERT_TRUE(TapStar(c.stars));
        ASSERT_TRUE(eye.TapText(RateUsPopupScene::SendText));
        ASSERT_TRUE(Closed()) << "the send left the popup open";
        EXPECT_TRUE(Store()->Launched.empty()) << "the review's launch waits 0.1 s";
        RunUntil([] { return false; }, 20);
        EXPECT_TRUE(App<PlayerProfile>()->RateUsUsed);
        EXPECT_EQ(RateUsInteractions(), (std::vector<std::string>{c.interaction}));
        if (c.mail) {
            // The support address with the default subject (the diagnostic body follows).
            ASSERT_EQ(opener->urls.size(), 1u);
            EXPECT_EQ(opener->urls[0].rfind("mailto:support@example.com?subject=Support%20request&body=", 0), 0u) << opener->urls[0];
        } else {
            EXPECT_TRUE(opener->urls.empty());
        }
        EXPECT_EQ(Store()->Launched.size(), c.review ? 1u : 0u);
    }
    EXPECT_TRUE(log->Contains("In-app review launch is done!"));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

// The second star after the fourth puts out stars three and four; closing without sending
// reports the close and leaves the player as not having rated.
TEST_F(RateUsPopupTest, AStarTapLightsTheStarsUpToItAndCloseSendsNothing) {
    EnterLobby();
    Open();
    ASSERT_TRUE(TapStar(4));
    EXPECT_EQ(StarsOn(), (std::vector<bool>{true, true, true, true, false}));
    ASSERT_TRUE(TapStar(2));
    EXPECT_EQ(StarsOn(), (std::vector<bool>{true, true, false, false, false}));
    ASSERT_TRUE(eye.TapText(RateUsPopupScene::CloseText));
    ASSERT_TRUE(Closed()) << "close left the popup open";
    EXPECT_FALSE(App<PlayerProfile>()->RateUsUsed);
    EXPECT_EQ(RateUsInteractions(), (std::vector<std::string>{"Close Journey"}));
    EXPECT_TRUE(opener->urls.empty());
}

// A launch before the store answered the advance request logs the missing information and is
// not retried when the answer comes.
TEST_F(RateUsPopupTest, ALaunchBeforeTheAdvanceAnswerLogsTheMissingInformationOnce) {
    EnterLobby();
    Store()->HoldRequests = true;
    Open();
    ASSERT_TRUE(TapStar(5));
    ASSERT_TRUE(eye.TapText(RateUsPopupScene::SendText));
    ASSERT_TRUE(Closed());
    RunUntil([] { return false; }, 20);
    EXPECT_TRUE(log->Contains("The in-app review information is missing"));
    Store()->AnswerRequests();
    RunUntil([] { return false; }, 50);
    EXPECT_TRUE(Store()->Launched.empty()) << "the launch was retried";
    EXPECT_TRUE(App<StoreReviewService>()->HasReviewInfo()) << "the late answer is kept for the next launch";
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
}

// A failed advance request is logged by its error's name and stores nothing; a failed launch
// is logged by its name and drops the information it used.
TEST_F(RateUsPopupTest, StoreErrorsAreLoggedByTheirNames) {
    EnterLobby();
    Store()->RequestError = ReviewErrorCode::NetworkError;
    Open();
    RunUntil([] { return false; }, 5);
    EXPECT_TRUE(log->Contains("NetworkError"));
    EXPECT_FALSE(App<StoreReviewService>()->HasReviewInfo());
    ASSERT_TRUE(eye.TapText(RateUsPopupScene::CloseText));
    ASSERT_TRUE(Closed());

    Store()->RequestError = ReviewErrorCode::None;
    Store()->LaunchError = ReviewErrorCode::StoreNotFound;
    Open();
    ASSERT_TRUE(TapStar(5));
    ASSERT_TRUE(eye.TapText(RateUsPopupScene::SendText));
    ASSERT_TRUE(Closed());
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(Store()->Launched.size(), 1u);
    EXPECT_TRUE(log->Contains("StoreNotFound"));
    EXPECT_FALSE(log->Contains("In-app review launch is done!"));
    EXPECT_FALSE(App<StoreReviewService>()->HasReviewInfo()) << "the used information is dropped";
}

// Ten openings leave one review service and no review object behind: nothing piles up over a
// session.
TEST_F(RateUsPopupTest, TenOpeningsLeaveOneReviewServiceAndNoReviewObjects) {
    EnterLobby();
    const std::shared_ptr<StoreReviewService> service = App<StoreReviewService>();
    for (int opening = 0; opening < 10; ++opening) {
        SCOPED_TRACE(opening);
        Open();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(eye.TapText(RateUsPopupScene::CloseText));
        ASSERT_TRUE(Closed());
    }
    EXPECT_EQ(App<StoreReviewService>(), service);
    EXPECT_FALSE(Scenes().FindObjectOfType<RequestStoreReview>(true)) << "a review object outlived its popup";
    for (const auto& root : Scenes().PersistentScene().GetRootGameObjects())
        EXPECT_FALSE(root->GetComponentInChildren<RequestStoreReview>(true)) << "a review object survives in " << root->Name();
    EXPECT_TRUE(service->HasReviewInfo());
}

} // namespace
} // namespace Client::Runtime::Testing
