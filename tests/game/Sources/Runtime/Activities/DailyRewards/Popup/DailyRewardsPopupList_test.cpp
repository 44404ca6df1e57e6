/*
 * Opens the popup on different ladders, records and permission states and checks what its views
 * show. A typical test scripts the provider, the permission or the record, calls Open, which runs
 * the initialisation, and then compares sprites, texts and active flags view by view. Tests with a
 * table of cases reuse one world, so they close the popup after each case to make the next opening
 * start from a newly built scene. Others keep it open and change the record or the clock to see
 * the views follow.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardItemState.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsItemTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/InitDailyRewardsTree.h"
#include "tests/game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsPopupWorld.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using namespace DailyRewardsPopup;

struct PopupListTest : DailyRewardsPopupWorld {
    // Reads the pictures from the scene's own item tree, so the popup must be open. Expected
    // sprites are then the very objects the views draw from, and comparing pointers is enough.
    const RewardsUiConfiguration& Pictures() { return *Item(0).GetComponent<DailyRewardsItemTree>()->m_rewardsUiConfiguration; }
    std::string ValueText(int view) { return View(view).RewardValueText()->GetText(); }
};

TEST_F(PopupListTest, ItemsAreListedByIdWithConnectorsBetweenTheVideoItems) {
    struct Case {
        const char* name;
        std::vector<int> ids; // in configuration order; 0 is the free item
        int shownViews;
        std::vector<int> arrowsOn; // views whose connector below is shown
    };
    // In the first case the ids sort to 0 to 5, but five views hold only items 0 to 4. View 4
    // still expects a connector, because video item 5 follows it in the ladder even though it has
    // no view. In the second case item 3 is the last video item, so the connectors stop at view 2.
    for (const Case& c : {Case{"one free and five video items on five views", {3, 0, 5, 1, 4, 2}, 5, {1, 2, 3, 4}},
                          Case{"the built-in ladder's size leaves the spare view alone", {2, 0, 3, 1}, 4, {1, 2}}}) {
        SCOPED_TRACE(c.name);
        std::vector<DailyRewardItemConfiguration> items;
        for (int id : c.ids) items.push_back(Coins(id, 100 + id, id == 0));
        SetLadder(items);
        Open();
        const bool free = c.ids.size() > 0 && std::find(c.ids.begin(), c.ids.end(), 0) != c.ids.end();
        for (int view = 0; view < DailyRewardsPopupScene::ItemViewCount; ++view) {
            SCOPED_TRACE(view);
            const bool shown = view < c.shownViews;
            EXPECT_EQ(Item(view).ActiveSelf(), shown);
            const bool arrow = std::find(c.arrowsOn.begin(), c.arrowsOn.end(), view) != c.arrowsOn.end();
            EXPECT_EQ(Shown(View(view).ArrowBottom()), arrow);
            if (!shown) {
                EXPECT_EQ(ValueText(view), "") << "a spare view is left as the scene made it";
                // Zero is also the free item's id, so this value alone would not tell a spare view
                // from a filled one; the empty text above does.
                EXPECT_EQ(Item(view).GetComponent<DailyRewardItemState>()->Value().RewardId, 0);
                continue;
            }
            // With a free item the ids start at 0 and match the view index: view 3 holds item 3,
            // whose amount is 103.
            const int id = free ? view : view + 1;
            EXPECT_EQ(Item(view).GetComponent<DailyRewardItemState>()->Value().RewardId, id);
            EXPECT_EQ(ValueText(view), std::to_string(100 + id));
        }
        Close();
    }
}

TEST_F(PopupListTest, TheRecordDrawsClaimedClaimableAndLockedItems) {
    struct Row {
        int view; // = the item's id
        bool activeBackground, button, locked, claimed;
        const char* arrow;
    };
    struct Case {
        int completed;
        std::vector<Row> rows;
    };
    SetRow(4);
    // Ids up to the completed one are claimed, the next is claimable and later ones are locked.
    // With 2 completed, items 1 and 2 are claimed, 3 has the button and 4 is locked. With 0
    // completed, item 1 has the button at once.
    for (const Case& c : {Case{2, {Row{1, false, false, false, true, "plain"}, Row{2, false, false, false, true, "from claimed"},
                                   Row{3, true, true, false, false, "towards claimable"}, Row{4, false, false, true, false, "none"}}},
                          Case{0, {Row{1, true, true, false, false, "towards claimable"}, Row{2, false, false, true, false, "plain"},
                                   Row{3, false, false, true, false, "plain"}}}}) {
        SCOPED_TRACE(c.completed);
        // A reset time in the future keeps the cycle running. Without a recorded cycle, opening
        // the popup would clear the completed id set on the next line.
        Record().AllRewardsResetAt = now + Engine::TimeSpan::FromHours(1);
        Record().SetCompletedRvRewardId(c.completed);
        Open();
        for (const Row& row : c.rows) {
            SCOPED_TRACE(row.view);
            const DailyRewardItemView& view = View(row.view);
            EXPECT_EQ(view.Background()->GetSprite(), row.activeBackground ? view.ActiveBackground() : view.InactiveBackground());
            EXPECT_EQ(Shown(view.CollectRvButtonObject()), row.button);
            EXPECT_EQ(Shown(view.CollectRvInactiveObject()), row.locked);
            EXPECT_EQ(Shown(view.CollectedView()), row.claimed);
            EXPECT_FALSE(Shown(view.FreeCollectButtonObject()));
            const std::string arrow = row.arrow;
            if (arrow == "none") {
                EXPECT_FALSE(Shown(view.ArrowBottom())) << "the last video item has no connector";
                continue;
            }
            const auto& sprite = view.ArrowBottom()->GetSprite();
            // The connector below a view depends on that view's item. With 2 completed, item 1 has
            // the blue arrow, item 2 borders the claimable item and has NextActiveArrow, and
            // claimable item 3 has PreviousActiveArrow.
            EXPECT_EQ(sprite, arrow == "plain" ? view.ArrowBlue() : arrow == "from claimed" ? view.NextActiveArrow() : view.PreviousActiveArrow());
        }
        // The free item is drawn by its own tree: available, with no video parts.
        EXPECT_TRUE(Shown(View(0).FreeCollectButtonObject()));
        EXPECT_FALSE(Shown(View(0).CollectRvButtonObject()));
        EXPECT_FALSE(Shown(View(0).ArrowBottom()));
        Close();
    }
}

TEST_F(PopupListTest, ARecordChangeRedrawsTheRowAndACycleEndClearsTheClaimedMarks) {
    SetRow(3);
    Record().AllRewardsResetAt = now + Engine::TimeSpan::FromHours(1);
    Open();
    ASSERT_TRUE(Shown(View(1).CollectRvButtonObject()));
    // The popup stays open here, so the new look can come only from the views reacting to the
    // record, not from a fresh initialisation.
    Record().SetCompletedRvRewardId(1);
    Frames(2);
    EXPECT_TRUE(Shown(View(1).CollectedView()));
    EXPECT_FALSE(Shown(View(1).CollectRvButtonObject()));
    EXPECT_TRUE(Shown(View(2).CollectRvButtonObject()));
    EXPECT_FALSE(Shown(View(2).CollectRvInactiveObject()));

    Record().SetCompletedRvRewardId(0); // the dispatcher's reset
    Frames(2);
    EXPECT_TRUE(Shown(View(1).CollectRvButtonObject()));
    EXPECT_FALSE(Shown(View(1).CollectedView())) << "no claimed mark over the button of a new cycle";
    EXPECT_TRUE(Shown(View(2).CollectRvInactiveObject()));
    EXPECT_FALSE(Shown(View(2).CollectedView()));
}

TEST_F(PopupListTest, EachKindOfRewardShowsItsPictureAndAmount) {
    // Lives are given in seconds and shown in the largest fitting unit: 3600 becomes "1h" and 1800
    // becomes "30m". Boosters show a count with an "x" in front, coins the bare number.
    SetLadder({Coins(0, 100, true), Booster(1, BoosterType::Hammer, 3), Life(2, 3600), Life(3, 1800), Coins(4, 1000)});
    Open();
    const RewardsUiConfiguration& pictures = Pictures();
    struct Case {
        int view;
        const char* text;
        std::shared_ptr<Engine::Sprite> picture;
    };
    // 100 coins are expected to take the band at index 1, and 1000 coins the last band.
    for (const Case& c : {Case{0, "100", pictures.CoinsConfig.at(1).Sprite}, Case{1, "x3", pictures.HammerBooster},
                          Case{2, "1h", pictures.InfinityLife}, Case{3, "30m", pictures.InfinityLife},
                          Case{4, "1000", pictures.CoinsConfig.back().Sprite}}) {
        SCOPED_TRACE(c.view);
        EXPECT_EQ(ValueText(c.view), c.text);
        // Two null sprites would compare equal, so a missing picture has to fail here first.
        ASSERT_TRUE(c.picture);
        EXPECT_EQ(View(c.view).RewardImage()->GetSprite(), c.picture);
    }
    // The comparisons above prove a choice of picture only if the candidates are different
    // sprites.
    EXPECT_NE(pictures.CoinsConfig.at(1).Sprite, pictures.CoinsConfig.back().Sprite);
    EXPECT_NE(pictures.HammerBooster, pictures.InfinityLife);
}

TEST_F(PopupListTest, ABoosterOfAnUnknownKindStopsOnlyItsOwnItem) {
    // Denied permission together with a set flag makes the checkbox step observable: if it runs,
    // the flag is cleared.
    permission->status = ScriptedPermission::Status::Denied;
    Record().IsNotificationsEnabled = true;
    // The value 7 is cast in because it names no known kind. It sits between valid items so that
    // the test can show that both the earlier and the later one are still drawn.
    SetLadder({Coins(0, 20, true), Coins(1, 50), Booster(2, static_cast<BoosterType>(7), 1), Coins(3, 70)});
    Open();
    EXPECT_TRUE(log->Contains("Undefined booster type 7 for daily rewards"));
    EXPECT_FALSE(Item(2).ActiveSelf());
    EXPECT_TRUE(Item(1).ActiveSelf());
    EXPECT_TRUE(Item(3).ActiveSelf());
    EXPECT_EQ(ValueText(3), "70");
    EXPECT_FALSE(Record().IsNotificationsEnabled) << "the checkbox step still runs";
}

TEST_F(PopupListTest, WithoutAConfigurationNothingIsListedAndTheReasonIsLogged) {
    struct Case {
        const char* name;
        std::shared_ptr<const DailyRewardsConfiguration> configuration;
        const char* line;
    };
    for (const Case& c : {Case{"null", nullptr, InitDailyRewardsTree::NullConfigurationText},
                          Case{"empty", DailyRewardsConfiguration::Empty(), InitDailyRewardsTree::EmptyConfigurationText}}) {
        SCOPED_TRACE(c.name);
        // The capture lasts for the whole test, so it is emptied to keep one case's message from
        // satisfying the next.
        log->Clear();
        permission->status = ScriptedPermission::Status::Denied;
        Record().IsNotificationsEnabled = true;
        provider->configuration = c.configuration;
        Open();
        EXPECT_TRUE(log->Contains(c.line));
        for (int view = 0; view < DailyRewardsPopupScene::ItemViewCount; ++view) EXPECT_FALSE(Item(view).ActiveSelf());
        // Permission is denied, so a checkbox step that ran would have cleared the flag; its
        // survival shows that initialisation stopped earlier.
        EXPECT_TRUE(Record().IsNotificationsEnabled) << "the checkbox step does not run";
        Close();
    }
}

TEST_F(PopupListTest, TheCheckboxIsClearedWithoutPushPermissionElseFollowsTheFlag) {
    using Status = ScriptedPermission::Status;
    struct Case {
        Status status;
        bool flag, flagAfter, checkmark;
    };
    SetRow(2);
    // Without a grant a set flag is cleared in the record itself, not just hidden on screen.
    // Provisional counts as a grant. The authorised case with a false flag shows that permission
    // alone does not switch the option on.
    for (const Case& c : {Case{Status::NotDetermined, true, false, false}, Case{Status::Denied, true, false, false},
                          Case{Status::Authorized, true, true, true}, Case{Status::Authorized, false, false, false},
                          Case{Status::Provisional, true, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.status));
        permission->status = c.status;
        Record().IsNotificationsEnabled = c.flag;
        Open();
        EXPECT_EQ(Record().IsNotificationsEnabled, c.flagAfter);
        EXPECT_EQ(Object(DailyRewardsPopupScene::CheckmarkObject)->ActiveSelf(), c.checkmark);
        Close();
    }
}

TEST_F(PopupListTest, OpeningCopiesTheTimeoutsAndRegistersThePopupsCoinsCounter) {
    SetLadder({Coins(0, 20, true), Coins(1, 50)}, 600, 5400);
    Open();
    const auto& init = *scenes.FindObjectOfType<InitDailyRewardsTree>(true);
    EXPECT_EQ(init.m_freeTimeoutState->Value(), 600);
    EXPECT_EQ(init.m_rvTimeoutState->Value(), 5400);
    // The counter is registered under the scene's name, which is the key a claim's coins view can
    // be looked up by while the popup is open.
    const auto counter = counters->Find(DailyRewardsPopupScene::Name);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->GetGameObject().Name(), DailyRewardsPopupScene::CoinsViewObject);
}

TEST_F(PopupListTest, TheFreeItemCountsDownAndComesBackWithinASecondOfItsCooldownsEnd) {
    SetRow(2);
    // Set before opening, so the item has to start in its cooldown look rather than switch to it
    // later.
    Record().SetFreeRewardResetAt(now + Engine::TimeSpan::FromSeconds(5));
    Open();
    const DailyRewardItemView& free = View(0);
    EXPECT_FALSE(Shown(free.FreeCollectButtonObject()));
    EXPECT_TRUE(Object(DailyRewardsPopupScene::ItemFreeTimerObject)->ActiveSelf());
    EXPECT_EQ(Text(DailyRewardsPopupScene::ItemFreeTimerTextObject), "00:00:05");
    EXPECT_EQ(free.Background()->GetSprite(), free.InactiveBackground());

    // After 3.5 seconds 1.5 remain, yet the label is expected to read 2, so it may trail the exact
    // remainder by part of a second.
    driver.StepFor(3500ms, 100ms);
    EXPECT_EQ(Text(DailyRewardsPopupScene::ItemFreeTimerTextObject), "00:00:02");
    EXPECT_FALSE(Shown(free.FreeCollectButtonObject()));
    // This brings the total to 6 seconds, one past the 5-second cooldown, which leaves room for
    // the last update to arrive.
    driver.StepFor(2500ms, 100ms);
    EXPECT_TRUE(Shown(free.FreeCollectButtonObject()));
    EXPECT_FALSE(Object(DailyRewardsPopupScene::ItemFreeTimerObject)->ActiveSelf());
    EXPECT_EQ(free.Background()->GetSprite(), free.ActiveBackground());
}

TEST_F(PopupListTest, TheCloseButtonReportsAndUnloadsThePopup) {
    SetRow(1);
    Open();
    Object(DailyRewardsPopupScene::CloseButtonObject)->GetComponent<Engine::Button>()->onClick.Invoke();
    const auto held = loader->IsSceneLoaded(DailyRewardsPopupScene::Name);
    // The press only starts the unload, so frames are run until the engine and the loader have
    // both let go of the scene. The limit of 20 turns a stuck unload into a failed expectation
    // instead of an endless loop.
    for (int frame = 0; frame < 20 && (IsOpen() || held->Check()); ++frame) Frames(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Interactions(), std::vector<std::string>{"Daily_Rewards/Close"});
}

} // namespace
} // namespace Client::Runtime::Testing
