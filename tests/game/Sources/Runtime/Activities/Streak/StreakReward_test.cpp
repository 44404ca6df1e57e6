/*
 * Checks the reward overlay over time: which chest and items it prepares, when it opens and pays,
 * and what the claim button does. Milestones sets up a joined streak, Open starts the show tree
 * for a milestone position counted from 0, and Ms moves the clock and the tree on together until
 * the tree ends. Claim runs the button's own tree, after which Ms must run again so that the show
 * tree can notice it. Payment belongs to the show tree, while the claim only reports and
 * dismisses.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/System/UI/TimeFormatterExtension.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakRewardScene.h"
#include "tests/game/Sources/Runtime/System/Haptic/HapticTest.h"

namespace Client::Runtime::Testing {
namespace {

using Strings = std::vector<std::string>;

struct StreakRewardTest : StreakFixture {
    Engine::Scene scene = runtime.Scenes().CreateScene("StreakPopup");
    // Held by pointer because its objects may be created only after the constructor body has made
    // the popup's scene the active one.
    std::unique_ptr<StreakRewardScene> overlay;
    BehaviorTree::NodePtr node;
    BehaviorTree::NodeStatus status = BehaviorTree::NodeStatus::Running;

    StreakRewardTest() {
        runtime.Scenes().SetActiveScene(scene);
        overlay = std::make_unique<StreakRewardScene>(*this);
    }
    // A joined streak of these milestones holding `wins`.
    void Milestones(const std::vector<std::pair<int, RewardsMap>>& milestones, int wins) {
        // The running number gives each streak a name of its own, so one test can set up several
        // without reusing an earlier one.
        StreakConfiguration c = Rotating("reward" + std::to_string(++streaks));
        c.WinStreak = {};
        for (const auto& [target, rewards] : milestones) c.WinStreak.Set(target, rewards);
        Running(c, wins);
    }
    // Starts a new run and ticks it once, without moving the clock. A node left from an earlier
    // run is simply replaced, not carried to its end.
    void Open(int position) {
        node = overlay->show->Execute(position);
        node->OnStart();
        status = node->Execute();
    }
    // Goes in steps of 10 ms, clock first and then the tree, and rounds a remainder up: 15 would
    // take two steps. It stops as soon as the tree is no longer running, so a finished node is not
    // executed again.
    void Ms(int milliseconds) {
        for (int t = 0; t < milliseconds && status == BehaviorTree::NodeStatus::Running; t += 10) {
            driver.Step(1, std::chrono::milliseconds(10));
            status = node->Execute();
        }
    }
    // Takes the button's tree through its whole life. It has to succeed on its first tick, as no
    // time passes in here.
    void Claim() {
        const BehaviorTree::NodePtr press = overlay->claim->Execute();
        press->OnStart();
        EXPECT_EQ(press->Execute(), BehaviorTree::NodeStatus::Success);
        press->OnEnd();
    }
    int streaks = 0;
};

TEST_F(StreakRewardTest, RewardsFanOutFromTheMiddle) {
    const Strings ids{"coins", "powerup_hammer", "powerup_hand", "powerup_shuffle", "infinite_life"};
    struct Case {
        int rewards;
        std::vector<int> bends;
    };
    // Items left of the middle bend to -1 and those right of it to 1. An odd number leaves one in
    // the middle with 0, so five give -1, -1, 0, 1, 1 and four have no 0.
    for (const Case& c : std::vector<Case>{{1, {0}}, {2, {-1, 1}}, {4, {-1, -1, 1, 1}}, {5, {-1, -1, 0, 1, 1}}}) {
        SCOPED_TRACE(c.rewards);
        RewardsMap rewards;
        for (int i = 0; i < c.rewards; ++i) rewards.Set(ids[static_cast<std::size_t>(i)], 10 + i);
        Milestones({{3, rewards}}, 3);
        Open(0);
        std::vector<int> bends;
        // The items are there right after the first tick, long before the overlay becomes visible.
        for (const auto& item : overlay->Items()) {
            bends.push_back(item->m_moveEffect->m_xOffsetMultiplier);
            EXPECT_EQ(item->m_rewardParent->GetTransform().Position(), (Engine::Vector3{3.0f, 4.0f, 0.0f})) << "from the fly-out start";
        }
        EXPECT_EQ(bends, c.bends);
    }
    // All four cases use the same overlay, so the children add up to 12, though only the last five
    // are still switched on.
    EXPECT_EQ(overlay->rewardsParent->ChildCount(), 1 + 2 + 4 + 5) << "earlier items are kept, switched off";
}

TEST_F(StreakRewardTest, TheChestKindFollowsTheMilestonesPlace) {
    struct Case {
        std::vector<int> targets;
        int position;
        int kind;
    };
    // The last milestone gets chest 2, and so does a single one, although it is also the first.
    // Among five milestones, position 1 still has chest 0 and position 2 has chest 1.
    for (const Case& c : std::vector<Case>{{{3, 6, 10}, 2, 2}, {{4}, 0, 2}, {{1, 2, 3, 4, 5}, 1, 0}, {{1, 2, 3, 4, 5}, 2, 1}}) {
        SCOPED_TRACE(c.position);
        std::vector<std::pair<int, RewardsMap>> milestones;
        for (int target : c.targets) milestones.emplace_back(target, RewardsMap{{"coins", target}});
        // Holding as many wins as the last target means that each milestone of the case has been
        // reached.
        Milestones(milestones, c.targets.back());
        Open(c.position);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(overlay->chests[static_cast<std::size_t>(k)]->ActiveSelf(), k == c.kind) << k;
    }
}

TEST_F(StreakRewardTest, AmountsAndIconsOfEachKindOfReward) {
    Milestones({{3, RewardsMap{{"coins", 50}, {"infinite_life", 3600}, {"powerup_medium", 2}, {"mystery", 1}}}}, 3);
    // Drops what the setup logged, so the one error counted at the end comes from the reward
    // without an icon.
    log->Clear();
    Open(0);
    const auto items = overlay->Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->m_amount->GetText(), "x50");
    EXPECT_EQ(items[0]->m_icon->GetSprite(), overlay->icons->Find("coins"));
    EXPECT_EQ(items[1]->m_amount->GetText(), TimeFormatterExtension::TimeToHoursOrMinutes(3600));
    EXPECT_EQ(items[2]->m_amount->GetText(), "x2");
    EXPECT_EQ(items[2]->m_icon->GetSprite(), overlay->icons->Find("powerup_hammer")) << "a booster class shows its booster";
    EXPECT_EQ(items[3]->m_icon->GetSprite(), nullptr) << "no icon, no sprite";
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
}

TEST_F(StreakRewardTest, TheRewardIsPaidBeforeTheClaimButtonWhichOnlyReportsAndDismisses) {
    // Four wins reach milestone 3 but not 6, so only the 30 coins may be paid, not the 60.
    Milestones({{3, RewardsMap{{"coins", 30}, {"powerup_hammer", 1}}}, {6, RewardsMap{{"coins", 60}}}}, 4);
    const int coins = profile->SoftCurrency();
    Open(0);
    // The overlay opens after about 1500 ms: it is still off at 1490 and on at 1510.
    Ms(1490);
    EXPECT_FALSE(overlay->overlay->ActiveSelf());
    EXPECT_TRUE(overlay->trace->empty());
    Ms(20);
    EXPECT_TRUE(overlay->overlay->ActiveSelf());
    // The chest's effect is completed before it is played, and the sound follows the play.
    EXPECT_EQ(*overlay->trace, (Strings{"open0.complete", "open0", "sound:ChestOpening"}));
    Ms(150);
    // At about 1660 ms no item has appeared yet. The first is there by 1740 and the second by
    // 1960, together with the payment.
    EXPECT_EQ(overlay->trace->size(), 3u);
    EXPECT_EQ(profile->SoftCurrency(), coins);
    Ms(80);
    EXPECT_EQ(overlay->trace->size(), 4u) << "the first item 200 ms after the chest";
    Ms(220);
    EXPECT_EQ(*overlay->trace, (Strings{"open0.complete", "open0", "sound:ChestOpening", "appear", "appear"}));
    EXPECT_EQ(profile->SoftCurrency(), coins + 30) << "paid while the overlay is up";
    // The flag beside the first milestone's rewards tells that they are claimed, before the button
    // has been touched.
    EXPECT_TRUE((*Record().Rewards())[0].second);
    EXPECT_EQ(overlay->counter->Value(), coins + 30);
    EXPECT_EQ(Sent("Currency_Transaction").size(), 1u);
    // Three more seconds change nothing: the tree does not time out, and no interaction is
    // reported without a press.
    Ms(3000);
    EXPECT_EQ(status, BehaviorTree::NodeStatus::Running) << "waits for the claim button";
    EXPECT_TRUE(overlay->interactions->sent.empty());

    Claim();
    Ms(20);
    EXPECT_EQ(status, BehaviorTree::NodeStatus::Success);
    EXPECT_FALSE(overlay->overlay->ActiveSelf());
    ASSERT_EQ(overlay->interactions->sent.size(), 1u);
    EXPECT_EQ(overlay->interactions->sent[0].ScreenName, "Streak_Popup");
    EXPECT_EQ(overlay->interactions->sent[0].ScreenElement, "ClaimReward");
    EXPECT_FALSE(overlay->interactions->sent[0].GameMode.has_value());
    EXPECT_EQ(profile->SoftCurrency(), coins + 30) << "paid once";
}

TEST_F(StreakRewardTest, WithNothingLeftToClaimTheOverlayPaysNothingAndStillWaits) {
    Milestones({{3, RewardsMap{{"coins", 30}}}}, 3);
    // The claim is recorded before the overlay opens, so there is nothing to pay. The overlay
    // still runs its full course and needs the button to end.
    Record().SetStreakRewardClaimed(3);
    const int coins = profile->SoftCurrency();
    Open(0);
    Ms(3000);
    EXPECT_TRUE(overlay->overlay->ActiveSelf());
    EXPECT_EQ(status, BehaviorTree::NodeStatus::Running);
    EXPECT_EQ(profile->SoftCurrency(), coins);
    Claim();
    Ms(20);
    EXPECT_EQ(status, BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(profile->SoftCurrency(), coins);
}


// The haptics service over the recording plug-in, with two rows of the reward type.
struct StreakRewardHapticTest : StreakRewardTest {
    // Two rows share the reward type with presets 4 and 7, and a row of another type stands before
    // them. The preset played thus shows both that the type is matched and which of its rows is
    // taken.
    Engine::ScopedResourceCatalogue resources{{{"HapticsConfiguration", R"({"Entries": [
        {"Type": "CollectCoins", "Clip": "None", "FallbackHapticPreset": 3},
        {"Type": "GetLTEReward", "Clip": "None", "FallbackHapticPreset": 4},
        {"Type": "GetLTEReward", "Clip": "None", "FallbackHapticPreset": 7}]})"}}};
    std::shared_ptr<Haptic::LinuxHapticsPlugin> plugin = std::make_shared<Haptic::LinuxHapticsPlugin>();
    std::shared_ptr<Haptic::Testing::TestGameServer> server = std::make_shared<Haptic::Testing::TestGameServer>(runtime.Settings());

    StreakRewardHapticTest() {
        Engine::GameObject& object = Engine::GameObject::Create("HapticService");
        // The object stays off while the library, plug-in and server are filled in, so the service
        // does not become active before it has what it needs.
        object.SetActive(false);
        auto& library = object.AddComponent<Haptic::DefaultHapticClipsLibrary>();
        library.m_clips = Haptic::DefaultHapticClipsLibrary::BuiltInClips();
        auto& haptics = object.AddComponent<Haptic::HapticService>();
        haptics.m_hapticClipsLibrary = library;
        haptics.m_plugin = plugin;
        haptics.m_gameServer = server;
        object.SetActive(true);
        // The plain overlay scene leaves these two fields alone; only this fixture gives the show
        // tree a haptic and its configuration.
        overlay->show->m_playOneShotHaptic = std::make_shared<Haptic::PlayOneShotHaptic>();
        overlay->show->m_hapticsConfigurationProvider = std::make_shared<HapticsConfigurationProvider>();
    }
};

TEST_F(StreakRewardHapticTest, TheGrantPlaysTheFirstRewardHaptic) {
    Milestones({{3, RewardsMap{{"coins", 30}}}}, 3);
    const int coins = profile->SoftCurrency();
    Open(0);
    // At 1600 ms the chest is open, but the only item is due about 200 ms after it, so nothing is
    // paid yet.
    Ms(1600);
    EXPECT_EQ(profile->SoftCurrency(), coins) << "not before the items appear";
    // Forgets earlier calls, so the list compared below holds only what was played from here to
    // 1800 ms, the span in which the payment falls.
    plugin->ClearCalls();
    Ms(200);
    EXPECT_EQ(profile->SoftCurrency(), coins + 30);
    EXPECT_EQ(plugin->Calls(), Strings{"PlayPreset 4"}) << "the first row of its type";
}

} // namespace
} // namespace Client::Runtime::Testing
