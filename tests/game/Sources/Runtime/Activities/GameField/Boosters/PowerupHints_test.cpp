#include <gtest/gtest.h>

#include "engine/Math/Random.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Boosters/BoosterFixture.h"

namespace Client::Runtime::Testing {
namespace {

const std::vector<std::string> kHintBoard = {"pos:0.0", "pos:1.0", "pos:2.0", "pos:0.1", "pos:1.1", "pos:2.1"};

// The choice among the unlocked boosters, the shuffle scripted: the most owned wins, the
// shuffle's order decides among equals.
TEST(PowerupHintChoice, TheMostOwnedUnlockedBoosterWinsAndTheShuffleBreaksTies) {
    struct Case {
        const char* name;
        int hammer, shuffle, hand;
        int unlockHand; // hammer and shuffle unlock at 1; the player plays level 10
        std::vector<double> draws;
        std::optional<BoosterType> chosen;
    };
    const Case cases[] = {
        // Three candidates take two draws: swap(2, k1), then swap(1, k2).
        {"2, 2, 1: the shuffle keeps the hammer first", 2, 2, 1, 1, {2, 1}, BoosterType::Hammer},
        {"2, 2, 1: the shuffle puts the shuffle first", 2, 2, 1, 1, {2, 0}, BoosterType::Shuffle},
        {"2, 2, 1: the hand first in the shuffle still loses", 2, 2, 1, 1, {0, 1}, BoosterType::Shuffle},
        {"all zero: whichever comes first", 0, 0, 0, 1, {0, 1}, BoosterType::Hand},
        {"all zero: the hammer first", 0, 0, 0, 1, {2, 1}, BoosterType::Hammer},
        {"the hand most owned but locked", 1, 0, 9, 11, {0}, BoosterType::Hammer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameConfiguration configuration;
        configuration.BoostersConfiguration.emplace();
        configuration.BoostersConfiguration->Set("Hammer", {1, 150, 1});
        configuration.BoostersConfiguration->Set("Shuffle", {1, 100, 1});
        configuration.BoostersConfiguration->Set("Hand", {1, 200, c.unlockHand});
        PlayerProfile profile("Player 1");
        profile.SetCurrentLevel(9);
        profile.SetHammerPowerupsNumber(c.hammer);
        profile.SetShufflePowerupsNumber(c.shuffle);
        profile.SetHandPowerupsNumber(c.hand);
        auto script = std::make_shared<Engine::ScriptedRandomSource>();
        for (double draw : c.draws) script->Add(draw);
        Engine::ScopedRandomSource scoped(script);
        EXPECT_EQ(PowerupHintsBehaviorTree::ChooseBooster(configuration, profile), c.chosen);
        EXPECT_FALSE(script->Failed()) << script->Failure();
        EXPECT_EQ(script->Remaining(), 0u);
    }
    GameConfiguration locked;
    locked.BoostersConfiguration.emplace();
    for (const char* name : {"Hammer", "Shuffle", "Hand"}) locked.BoostersConfiguration->Set(name, {1, 1, 20});
    PlayerProfile profile("Player 1");
    EXPECT_EQ(PowerupHintsBehaviorTree::ChooseBooster(locked, profile), std::nullopt);
}

struct HintsTest : BoosterTest {
    bool AnyHint() const { return bar->Hammer.Hint->IsPlaying() || bar->Shuffle.Hint->IsPlaying() || bar->Hand.Hint->IsPlaying(); }
    void NewHand() { play->Brc->SetValue(play->Brc->Value() + 1); }
};

// A hint after the cooldown of a new hand, none for the same hand again, and a new hand
// restarting the cooldown.
TEST_F(HintsTest, OneHintPerNewHandAfterTheCooldown) {
    profile->SetHammerPowerupsNumber(3);
    StartBoosters(kHintBoard, MakeHand({"a"}));
    NewHand();
    Run(4900);
    EXPECT_FALSE(AnyHint());
    Run(200);
    EXPECT_TRUE(bar->Hammer.Hint->IsPlaying());
    EXPECT_EQ(bar->Hints->m_lastBrc->Value(), play->Brc->Value());
    Run(600);
    bar->HintsRunner->Execute(); // a run without a new hand
    Run(5200);
    EXPECT_FALSE(AnyHint());

    NewHand();
    Run(3000);
    NewHand(); // restarts the cooldown
    Run(4000);
    EXPECT_FALSE(AnyHint());
    Run(1100);
    EXPECT_TRUE(bar->Hammer.Hint->IsPlaying());
}

// Below every unlock level no hint plays, yet the hand is taken as seen.
TEST_F(HintsTest, BelowEveryUnlockLevelNoHintButTheHandIsSeen) {
    for (const char* name : {"Hammer", "Shuffle", "Hand"}) configuration->value->BoostersConfiguration->Set(name, {1, 100, 30});
    StartBoosters(kHintBoard, MakeHand({"a"}));
    EXPECT_EQ(bar->Hints->m_lastBrc->Value(), -1);
    NewHand();
    Run(5200);
    EXPECT_FALSE(AnyHint());
    EXPECT_EQ(bar->Hints->m_lastBrc->Value(), play->Brc->Value());
}

// A shuffle raises the refresh count and takes it back: once this hand's hint has played, the
// shuffle brings no new one.
TEST_F(HintsTest, AShuffleAfterTheHandsHintPlaysNoNewOne) {
    profile->SetShufflePowerupsNumber(2);
    StartBoosters(kHintBoard, MakeHand({"a", "b", "c"}));
    NewHand();
    Run(5200);
    ASSERT_TRUE(bar->Shuffle.Hint->IsPlaying());
    Run(600);
    Press(BoosterType::Shuffle);
    Settle();
    Run(5500);
    EXPECT_FALSE(AnyHint());
}

} // namespace
} // namespace Client::Runtime::Testing
