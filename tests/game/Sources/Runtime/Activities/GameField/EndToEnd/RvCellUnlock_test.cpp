#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/Screen.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/GameSceneApplicationQuitHandler.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Connection/CheckConnectionDispatcherScene.h"
#include "game/Sources/Runtime/System/Connection/CheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Input/ColliderTapRunner.h"
#include "game/Sources/Runtime/System/State/LevelUsageStates.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {
namespace {

std::filesystem::path Golden(const char* name) { return std::filesystem::path(__FILE__).parent_path() / name; }

// The ad manager as the player meets its rewarded video: shown at once, then open until the
// test closes it, with the reward earned or early, as the ad network reports the player's close.
class PlayersRewardedVideo final : public Engine::Testing::ScriptedAdManager {
public:
    SolVendar::Ads::AdShowResult ShowRewardedVideo(const std::string& placement,
                                                   const SolVendar::Ads::CustomAnalyticParams& custom = std::nullopt) override {
        Calls.push_back(Call{"rewarded", placement, custom});
        if (OnShow) OnShow();
        m_open.emplace();
        SolVendar::Ads::AdShowResult result;
        result.WasShown = true;
        result.Info = SolVendar::Ads::AdInfo{"test-unit", "test-network", placement, 0.0};
        result.Task = m_open->Task();
        return result;
    }
    bool Playing() const noexcept { return m_open.has_value(); }
    void Close(bool rewardEarned) {
        std::optional<Engine::TaskCompletionSource<bool>> open = std::exchange(m_open, std::nullopt);
        ASSERT_TRUE(open) << "no rewarded video is playing";
        open->SetResult(rewardEarned);
    }

    std::function<void()> OnShow; // runs as the video is asked for

private:
    std::optional<Engine::TaskCompletionSource<bool>> m_open;
};

// A journey level with rewarded-video locks in the real game-field scene, entered from the
// lobby; the cells are tapped through the scene's pointer input, the connectivity
// check asks the fixture's loopback site, and the rewarded video is the player's.
struct RvCellTest : EndToEndTest {
    static constexpr const char* ConnectivityErrorSuffix = " Check internet connection before showing rewarded video";
    static inline const FieldCoordinates FirstRv{0, 0}, SecondRv{2, 0}, Open{1, 1};

    std::shared_ptr<PlayersRewardedVideo> ads = std::make_shared<PlayersRewardedVideo>();
    Engine::Ref<GameFieldSceneRoot> root;

    RvCellTest() {
        Engine::Screen::SetSize(720, 1280);
        SolVendar::SDK::SetAds(ads);
        // The site closes each connection after its answer, so that stopping it does not wait
        // for the web client's idle connection to time out.
        Fakes::Answer up = Fakes::Answer::Reply(200, "");
        up.headers.emplace_back("Connection", "close");
        site.Default("HEAD", "/", std::move(up));
    }
    ~RvCellTest() override { SolVendar::SDK::SetAds(nullptr); }

    // Level 1: nine cells, (0,0) and (2,0) locked by rewarded video.
    static nlohmann::ordered_json RvLevel() {
        nlohmann::ordered_json level = JourneyLevel(1);
        level["Field"]["CellsString"] = {"pos:0.0;rv:True", "pos:1.0", "pos:2.0;rv:True", "pos:0.1", "pos:1.1",
                                         "pos:2.1",         "pos:0.2", "pos:1.2",         "pos:2.2"};
        return level;
    }

    // A week holding the two cell quests, far from their targets.
    void HoldCellQuests() {
        OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>> quests;
        quests.Set("unlock_tiles", std::make_shared<WeeklyQuestData>("tiles", 100, 10, "Open {n} tiles"));
        quests.Set("use_unlock_tile", std::make_shared<WeeklyQuestData>("rv_tiles", 100, 10, "Open {n} tiles by video"));
        App<PlayerProfile>()->WeeklyQuests()->Set(std::move(quests), {}, Engine::DateTime::UtcNow().AddDays(7), 1, {}, 0);
    }
    // The progress of "unlock_tiles" and "use_unlock_tile".
    std::pair<int, int> CellQuests() {
        const WeeklyQuests& week = *App<PlayerProfile>()->WeeklyQuests();
        return {(*week.Quests().Find("unlock_tiles"))->QuestProgress(), (*week.Quests().Find("use_unlock_tile"))->QuestProgress()};
    }

    // The RV level written, Play in the lobby, run until the level has appeared and is idle.
    void EnterRvLevel() {
        WriteJourneyStartingWith(RvLevel());
        EnterLobby();
        HoldCellQuests();
        PlayFromLobby();
        ASSERT_TRUE(RunUntil([&] {
            root = Scenes().FindObjectOfType<GameFieldSceneRoot>();
            return root && root->Play && root->Play->Appeared->Value() && root->Play->Idle();
        })) << "the level never appeared";
        ASSERT_EQ(root->Play->Level->Id(), std::optional<std::string>("e2e_1")) << "the scene plays the journey written";
        ASSERT_EQ(Cell(FirstRv)->LockType(), CellLockType::RV) << "the scene plays the level written";
        ASSERT_EQ(Cell(SecondRv)->LockType(), CellLockType::RV);
    }

    Engine::Ref<CellView> Cell(const FieldCoordinates& at) { return root->Board.fieldView->GetCell(at); }

    // A finger pressed and lifted over the cell's collider, seen through the camera its tap
    // runner watches.
    void Tap(const FieldCoordinates& at) {
        Engine::Ref<CellView> cell = Cell(at);
        ASSERT_TRUE(cell);
        Engine::Ref<ColliderTapRunner> runner = cell->GetGameObject().GetComponentInChildren<ColliderTapRunner>(true);
        ASSERT_TRUE(runner && runner->m_camera && runner->m_collider) << "the cell has no tap runner";
        const Engine::Vector3 screen = runner->m_camera->WorldToScreenPoint(runner->m_collider->GetTransform().Position());
        const Engine::Vector2 finger{screen.x, screen.y};
        input->MovePointer(finger);
        input->PressPointer(finger);
        Frame();
        input->ReleasePointer(finger);
        Frame();
    }

    int RewardedCalls() const {
        return static_cast<int>(std::count_if(ads->Calls.begin(), ads->Calls.end(), [](const auto& call) { return call.kind == "rewarded"; }));
    }

    Engine::GameObject& QuitHandlerObject() {
        Engine::Ref<GameSceneApplicationQuitHandler> handler = root->Parts.QuitHandler;
        if (!handler) throw Engine::InvalidOperationError("the scene has no quit handler");
        return handler->GetGameObject();
    }

    // The values of `key` in the payloads of the events named `name`, in order.
    std::vector<std::string> PayloadValues(const std::string& name, const std::string& key) const {
        std::vector<std::string> values;
        for (const auto& event : analytics.outlets->platform) {
            if (event.name != name || !event.payload) continue;
            for (const auto& [k, value] : *event.payload)
                if (k == key) values.push_back(Analytics::SendGenericAnalyticsEventCommand::TextOf(value));
        }
        return values;
    }

    // Errors logged, but for `allowed` (each allowed once at most).
    void ExpectNoErrorBut(std::vector<std::string> allowed = {}) {
        for (const auto& entry : log->Entries()) {
            if (entry.level > Engine::LogLevel::Error) continue;
            const auto expected = std::find(allowed.begin(), allowed.end(), entry.message);
            if (expected != allowed.end()) allowed.erase(expected);
            else ADD_FAILURE() << "error logged: " << entry.message;
        }
        for (const std::string& missing : allowed) ADD_FAILURE() << "not logged: " << missing;
    }
};

// Tapping the two RV cells with the site up and the video watched to its end: each tap sends
// the screen interaction ("ad_available"), checks the connection at the loopback site, plays
// the video with the quit handler off (a focus loss and return around the video reports
// nothing), opens the cell, adds one to the week's "unlock_tiles" and "use_unlock_tile", counts it
// and reports the RV cells left (balance 1, then 0). A tap on an open cell does nothing.
TEST_F(RvCellTest, WatchedVideosOpenTheTappedCellsOneAfterTheOther) {
    EnterRvLevel();
    const std::pair<int, int> questsBefore = CellQuests();
    site.ClearRequests();

    Tap(Open);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(site.Count("/"), 0u) << "a cell without an RV lock checks nothing";
    EXPECT_EQ(analytics.Named("Screen_Interaction").size(), 1u) << "only the lobby's Play";

    const FieldCoordinates cells[] = {FirstRv, SecondRv};
    for (int tap = 0; tap < 2; ++tap) {
        const FieldCoordinates at = cells[tap];
        std::size_t checksBeforeVideo = 0;
        ads->OnShow = [&] { checksBeforeVideo = site.Count("/"); };
        Tap(at);
        ASSERT_TRUE(RunUntil([&] { return ads->Playing(); }, 300)) << "tap " << tap << ": no video was shown";
        // The unlock's own check, then the video flow's.
        EXPECT_EQ(checksBeforeVideo, 2u) << "tap " << tap;
        EXPECT_FALSE(QuitHandlerObject().ActiveSelf()) << "tap " << tap << ": the quit handler is off while the video plays";
        EXPECT_EQ(Cell(at)->LockType(), CellLockType::RV) << "tap " << tap << ": still locked while the video plays";
        input->SetFocus(false);
        Frame();
        input->SetFocus(true);
        Frame();
        ads->Close(true);
        ASSERT_TRUE(RunUntil([&] { return Cell(at)->LockType() == CellLockType::None; }, 300)) << "tap " << tap << ": the cell stayed locked";
        EXPECT_TRUE(QuitHandlerObject().ActiveSelf()) << "tap " << tap << ": the quit handler is back on";
        EXPECT_EQ(App<UsedRvUnlockState>()->Value(), tap + 1);
        site.ClearRequests();
    }
    ads->OnShow = nullptr;
    EXPECT_FALSE(App<ConnectionLostState>()->Value());
    ASSERT_EQ(RewardedCalls(), 2);
    for (const auto& call : ads->Calls) {
        if (call.kind != "rewarded") continue;
        EXPECT_EQ(call.placement, "debug");
        ASSERT_TRUE(call.custom);
        EXPECT_EQ(call.custom->at("type"), Engine::Json("adtile_rv"));
    }

    EXPECT_EQ(CellQuests(), (std::pair<int, int>{questsBefore.first + 2, questsBefore.second + 2}));
    EXPECT_EQ(PayloadValues("Screen_Interaction", "details"), (std::vector<std::string>{"ad_available", "ad_available"}));
    EXPECT_EQ(PayloadValues("Item_Transaction", "balance"), (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(PayloadValues("Item_Transaction", "level"), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(PayloadValues("Item_Transaction", "subtype"), (std::vector<std::string>{"0", "0"}));
    EXPECT_TRUE(MatchesGolden(analytics.Take(), Golden("rv_cells_unlocked.trace")));
    ExpectNoErrorBut();
}

// A video the player closes before its end: the lock stays, nothing is counted and only the
// screen interaction is sent (the ad node logs the show as failed); a later tap with the video
// watched opens the cell.
TEST_F(RvCellTest, AVideoClosedEarlyKeepsTheLockUntilOneIsWatched) {
    EnterRvLevel();
    analytics.Take();
    const std::pair<int, int> questsBefore = CellQuests();
    Tap(FirstRv);
    ASSERT_TRUE(RunUntil([&] { return ads->Playing(); }, 300)) << "no video was shown";
    ads->Close(false);
    ASSERT_TRUE(RunUntil([&] { return QuitHandlerObject().ActiveSelf(); }, 300)) << "the quit handler stayed off";
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(Cell(FirstRv)->LockType(), CellLockType::RV);
    EXPECT_EQ(App<UsedRvUnlockState>()->Value(), 0);
    EXPECT_EQ(CellQuests(), questsBefore);
    EXPECT_FALSE(App<ConnectionLostState>()->Value());
    EXPECT_EQ(analytics.Take(), (std::vector<std::string>{"Screen_Interaction screen_element=rv_tile game=Journey screen=Game_Screen {details}"}));
    ExpectNoErrorBut({"ShowRewardedVideo failed"});

    Tap(FirstRv);
    ASSERT_TRUE(RunUntil([&] { return ads->Playing(); }, 300)) << "no video on the second tap";
    ads->Close(true);
    ASSERT_TRUE(RunUntil([&] { return Cell(FirstRv)->LockType() == CellLockType::None; }, 300));
    EXPECT_EQ(App<UsedRvUnlockState>()->Value(), 1);
    EXPECT_EQ(PayloadValues("Item_Transaction", "balance"), std::vector<std::string>{"1"});
}

// A tap without a connection: the site stopped (the check answers false) or an address the
// web layer refuses (the check throws and the unlock logs why). Either way ConnectionLostState
// is set once, no video is asked for, the lock stays and only the screen interaction is sent.
struct NoConnectionCase {
    const char* name;
    bool refusedAddress;
    friend void PrintTo(const NoConnectionCase& c, std::ostream* out) { *out << c.name; }
};
struct RvCellNoConnectionTest : RvCellTest, ::testing::WithParamInterface<NoConnectionCase> {};

TEST_P(RvCellNoConnectionTest, TheLockStaysAndTheConnectionIsReportedLost) {
    EnterRvLevel();
    // The start-up's dispatcher scene with the connection-lost popup.
    Scenes().LoadSceneAsync(CheckConnectionDispatcherScene::SceneName, Engine::LoadSceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return Loaded(CheckConnectionDispatcherScene::SceneName); }, 10));
    analytics.Take();
    std::string refused;
    if (GetParam().refusedAddress) {
        refused = site.Url("/").replace(0, 4, "ftp"); // ftp://127.0.0.1:<port>/
        CheckInternetConnectionCommand::CheckedUrl = refused;
    } else {
        site.Stop();
    }
    EXPECT_FALSE(App<ConnectionLostState>()->Value());
    int lostWrites = 0;
    Engine::Connection watch = App<ConnectionLostState>()->Changed.Connect([&] { ++lostWrites; });

    Tap(FirstRv);
    EXPECT_TRUE(RunUntil([&] { return lostWrites > 0; }, 300)) << "ConnectionLostState was never set";
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(App<ConnectionLostState>()->Value());
    EXPECT_EQ(lostWrites, 1);
    EXPECT_EQ(RewardedCalls(), 0) << "no video without a connection";
    EXPECT_EQ(Cell(FirstRv)->LockType(), CellLockType::RV);
    EXPECT_EQ(App<UsedRvUnlockState>()->Value(), 0);
    EXPECT_TRUE(QuitHandlerObject().ActiveSelf()) << "the quit handler was never turned off";
    EXPECT_EQ(analytics.Take(), (std::vector<std::string>{"Screen_Interaction screen_element=rv_tile game=Journey screen=Game_Screen {details}"}));

    // The popup as the player sees it over the level, closed with its button where it is drawn.
    EXPECT_TRUE(eye.Shows("No internet connection"));
    EXPECT_TRUE(eye.Shows("Check your connection and try again."));
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapText("OK"));
    Frame();
    EXPECT_FALSE(eye.Shows("No internet connection")) << "the popup stays after OK";
    EXPECT_EQ(Cell(FirstRv)->LockType(), CellLockType::RV);
    if (GetParam().refusedAddress)
        ExpectNoErrorBut({"The connectivity check cannot ask " + refused + ": the scheme \"ftp\" is not allowed" + ConnectivityErrorSuffix});
    else
        ExpectNoErrorBut();
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, RvCellNoConnectionTest,
                         ::testing::Values(NoConnectionCase{"SiteStopped", false}, NoConnectionCase{"RefusedAddress", true}),
                         [](const ::testing::TestParamInfo<NoConnectionCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Client::Runtime::Testing
