#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Ui/CanvasGroup.h"
#include "tests/game/Sources/Runtime/Activities/WinnersWheel/WinnersWheelRunFixture.h"

namespace Client::Runtime::Testing {
namespace {

using SpinRun = WinnersWheelRunTest;

// A full wheel spun where drawn: the drawn section comes to rest under the pointer, its reward
// is paid and shown, the spin is booked and reported, and the controls come back.
TEST_F(SpinRun, ASpinPaysTheDrawnSectionBooksItAndReportsIt) {
    Serve({Tier("first", 5, EightCoins(), 1, 1), Tier("rest", 6, EightCoins())});
    profile->SetCurrentLevel(12);
    Wheel().SetWinnersWheelProgress(5);
    const int coins = profile->SoftCurrency();
    Open();
    analytics.Take();
    ASSERT_TRUE(Spin({0, 3.5})); // variant 0, r = 3.5 of 8: section 3 (40 coins)
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(WinnersWheelScene::CollectText)); }, 2000));
    EXPECT_TRUE(eye.ShowsAt("Amount", "x40"));
    EXPECT_EQ(profile->SoftCurrency(), coins + 40) << "paid once, when the claim was built";
    EXPECT_EQ(Wheel().TotalSpinsCount, 1);
    EXPECT_EQ(Wheel().RewardId, -1);
    EXPECT_EQ(Wheel().WinnersWheelProgress(), 0);
    EXPECT_EQ(Wheel().LevelStartedAt, 12);
    EXPECT_TRUE(log->Contains("Reward: coins_ww_low x40"));
    ASSERT_TRUE(SpinEnded()) << "the controls come back once the reward has been shown";
    ASSERT_TRUE(eye.TapText(WinnersWheelScene::CollectText));
    Frame();
    // Settled: the wheel stands turned by section 3's angle, the message and bar read the model.
    EXPECT_NEAR(WheelAngle(), 135.0f, 0.5f);
    EXPECT_TRUE(eye.Shows("Win 6 more levels to Spin the Wheel!")) << "the tier of the next spin is in force";
    EXPECT_TRUE(eye.ShowsAt("ProgressText", "0 / 6"));
    EXPECT_FALSE(eye.Shows(WinnersWheelScene::CollectText));
    EXPECT_TRUE(Named("PopupArea")->GetComponent<Engine::CanvasGroup>()->Interactable());
    EXPECT_EQ(profile->SoftCurrency(), coins + 40);
    ExpectScreenIsUsable();
    const std::vector<std::string> expected{
        "Event_Complete event_id=first game=Journey screen=Winners_Wheel {type,level}",
        "Event_Start event_id=rest game=Journey screen=Winners_Wheel {type,level,subtype,progress}",
    };
    std::vector<std::string> ends;
    for (const auto& line : analytics.Take())
        if (line.rfind("Event_", 0) == 0) ends.push_back(line);
    EXPECT_EQ(ends, expected);
    EXPECT_EQ(analytics.Named("Screen_Interaction").back(),
              "Screen_Interaction screen_element=spin game=Journey screen=Winners_Wheel {target_score,reached_score}");
}

TEST_F(SpinRun, APendingSectionIsShownAgainWithoutADrawAndTwoSpinsWorthLeaveOne) {
    std::vector<WinnersWheelRewardConfig> sections = EightCoins();
    sections[5] = Section("powerup_medium", 2);
    Serve({Tier("tier", 5, sections)});
    Wheel().SetWinnersWheelProgress(10);
    Wheel().RewardId = 5;
    const int hammers = profile->HammerPowerupsNumber();
    Open();
    ASSERT_TRUE(Spin({0})); // the variant only
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(WinnersWheelScene::CollectText)); }, 2000));
    EXPECT_TRUE(eye.ShowsAt("Amount", "2")) << eye.TextsDrawn();
    EXPECT_EQ(profile->HammerPowerupsNumber(), hammers + 2);
    EXPECT_EQ(Wheel().WinnersWheelProgress(), 5);
    ASSERT_TRUE(SpinEnded()) << "the controls come back once the reward has been shown";
    ASSERT_TRUE(eye.TapText(WinnersWheelScene::CollectText));
    Frame();
    EXPECT_TRUE(eye.Shows(WinnersWheelScene::SpinText)) << "another spin is available at once";
}

TEST_F(SpinRun, NoDrawableSectionFailsBeforeAnythingMovesAndAKeptSectionWithoutIconStaysPending) {
    std::vector<WinnersWheelRewardConfig> zero{Section("coins_ww_low", 10, 0), Section("unknown_prize", 5, 0)};
    Serve({Tier("tier", 5, zero)});
    Wheel().SetWinnersWheelProgress(5);
    Open();
    ASSERT_TRUE(Spin({0})); // all weights 0: no number is drawn
    ASSERT_TRUE(SpinEnded(50));
    EXPECT_TRUE(log->Contains("Invalid reward id: -1"));
    EXPECT_EQ(Wheel().RewardId, -1);
    EXPECT_EQ(Wheel().TotalSpinsCount, 0);
    EXPECT_TRUE(Named("PopupArea")->GetComponent<Engine::CanvasGroup>()->Interactable()) << "the controls were never locked";

    Wheel().RewardId = 1; // a section without an icon
    Frame();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(WinnersWheelScene::SpinText)); }, 50));
    ASSERT_TRUE(Spin({0}));
    ASSERT_TRUE(SpinEnded(50));
    EXPECT_TRUE(log->Contains("Invalid reward name: unknown_prize"));
    EXPECT_EQ(Wheel().RewardId, 1) << "kept for the next spin";
    EXPECT_EQ(Wheel().WinnersWheelProgress(), 5);
}

// A kept section past the tier's sections (the configuration changed) is drawn anew; a
// section without its own win effect completes; a failing reward popup still pays once and
// books the spin, so the next spin draws anew.
TEST_F(SpinRun, ABrokenSpinStillPaysOnceAndBooksTheSpin) {
    Serve({Tier("tier", 2, EightCoins())});
    Wheel().SetWinnersWheelProgress(4);
    Wheel().RewardId = 12;
    const int coins = profile->SoftCurrency();
    Open();
    InWheel<SpinWinnersWheelBehaviorTree>()->m_winEffects.resize(2); // none for section 6
    Engine::Object::DestroyImmediate(Named("CoinsLow")); // the reward popup fails on it
    ASSERT_TRUE(Spin({0, 6.5})); // section 6 (70 coins)
    ASSERT_TRUE(SpinEnded());
    EXPECT_TRUE(log->Contains("the kept section 12 is not one of tier 'tier'"));
    EXPECT_TRUE(log->Contains("section 6 has no win effect"));
    EXPECT_EQ(profile->SoftCurrency(), coins + 70);
    EXPECT_EQ(Wheel().TotalSpinsCount, 1);
    EXPECT_EQ(Wheel().RewardId, -1);
    EXPECT_EQ(Wheel().WinnersWheelProgress(), 2);
    EXPECT_TRUE(Named("PopupArea")->GetComponent<Engine::CanvasGroup>()->Interactable());
}

} // namespace
} // namespace Client::Runtime::Testing
