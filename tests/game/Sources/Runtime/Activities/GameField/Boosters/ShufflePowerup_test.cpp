/*
 * Runs the shuffle booster end to end on a small board, from the button press through the dealt
 * hand to the counters, sounds, haptics and quest notices it leaves behind. Each test sets the
 * profile's stock and the configured hand before it starts the boosters, then presses the button
 * and lets frames run until the shuffle has settled. The hand is read through its slots, and the
 * pending override through the play state that the deal also uses.
 */
#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/GameField/Boosters/BoosterFixture.h"

namespace Client::Runtime::Testing {
namespace {

using C = FieldCoordinates;

// Nine open cells, x and y from 0 to 2, without chips, so drops from the hand have free places to
// go.
const std::vector<std::string> kShuffleBoard = {"pos:0.0", "pos:1.0", "pos:2.0", "pos:0.1", "pos:1.1", "pos:2.1",
                                                "pos:0.2", "pos:1.2", "pos:2.2"};

struct ShuffleTest : BoosterTest {
    // Counts the filled slots among the three of the hand; a slot whose stack was dropped holds no
    // chips and adds nothing.
    int StacksInHand() const {
        int stacks = 0;
        for (int slot = 0; slot < 3; ++slot) stacks += SlotChips(slot) > 0 ? 1 : 0;
        return stacks;
    }
    void Shuffle() {
        Press(BoosterType::Shuffle);
        SettleShuffle();
    }
};

// The shuffle by what is pending: the hand it deals, the override left for the hand after it,
// the refresh count and the record of the use.
TEST_F(ShuffleTest, TheShuffleDealsARandomHandAndLeavesTheOverrideForTheNextOne) {
    struct Case {
        const char* name;
        std::optional<std::string> pending;
        std::optional<std::string> invisibleHand;
        int refreshes;
        std::optional<std::string> overrideAfter;
    };
    const Case cases[] = {
        {"no override, the configured hand good", std::nullopt, "good", 1, "good"},
        {"a pending savior stays", "savior", "good", 4, "savior"},
        {"a pending other hand is replaced", "bad", "good", 2, "good"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewBoard();
        profile->SetShufflePowerupsNumber(3);
        // A fresh record for each case, set before the boosters start, so the count of one use
        // below does not add up over the loop.
        used = std::make_shared<UsedPowerups>();
        configuration->value->ShuffleInvisibleHand = c.invisibleHand;
        StartBoosters(kShuffleBoard, MakeHand({"aa", "bb", "cc"}));
        // Two of the three stacks are placed first. With one stack left, a count of three after
        // the shuffle shows that the whole hand was dealt anew.
        ASSERT_TRUE(drag->Drop(0, C{0, 0}));
        ASSERT_TRUE(drag->Drop(1, C{2, 2}));
        Settle();
        ASSERT_EQ(StacksInHand(), 1);
        // Set after the drops have settled and right before the press, so the shuffle is the first
        // to meet this override.
        if (c.pending) play->OverrideNextHand->SetValue({c.pending, false});
        play->Brc->SetValue(c.refreshes);
        Shuffle();
        EXPECT_EQ(StacksInHand(), 3) << "a full new hand";
        EXPECT_EQ(play->LastHand->Value(), std::optional<std::string>("random"));
        EXPECT_EQ(play->OverrideNextHand->Value().NextHandValue, c.overrideAfter);
        EXPECT_FALSE(play->OverrideNextHand->Value().OverrideForAllBanks);
        EXPECT_EQ(play->Brc->Value(), c.refreshes) << "a shuffle is no refresh";
        EXPECT_FALSE(play->UseShuffle->Value());
        EXPECT_EQ(profile->ShufflePowerupsNumber(), 2);
        EXPECT_EQ(used->Count(BoosterType::Shuffle), 1);
        ASSERT_FALSE(quests->Notifications().empty());
        EXPECT_EQ(quests->Notifications().back(), (std::pair<std::string, int>{"use_shuffle", 1}));
        EXPECT_EQ(sounds->Count(PlayOneShotEffectIds::SoundEffect::PowerUpApplying), 1);
        EXPECT_EQ(HapticsPlayed().back(), Haptic::HapticConfig::EntryType::UseShufflePowerUp);
    }
}

// The override the shuffle leaves is used once: the hand after the shuffled one is "good",
// the one after that is chosen as usual again.
TEST_F(ShuffleTest, TheConfiguredHandServesOneHandAfterTheShuffle) {
    profile->SetShufflePowerupsNumber(1);
    configuration->value->ShuffleInvisibleHand = "good";
    StartBoosters(kShuffleBoard, MakeHand({"a", "b", "c"}));
    Shuffle();
    // Emptying all three slots brings on the next deal. A refused drop is accepted if its slot
    // holds no chips.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(drag->Drop(i, C{i, 0}) || SlotChips(i) == 0);
    Settle();
    EXPECT_EQ(play->LastHand->Value(), std::optional<std::string>("good"));
    EXPECT_EQ(play->OverrideNextHand->Value().NextHandValue.value_or(""), "");
}

// Two shuffles count two uses; the button is not interactable while the new hand is dealt.
TEST_F(ShuffleTest, TwoShufflesCountTwoAndTheButtonWaitsForTheHand) {
    profile->SetShufflePowerupsNumber(2);
    StartBoosters(kShuffleBoard, MakeHand({"a", "b", "c"}));
    Press(BoosterType::Shuffle);
    bool blocked = false;
    // The use flag stays set while the shuffle runs. The bound of 200 frames ends the loop even if
    // the flag is not cleared.
    for (int i = 0; i < 200 && play->UseShuffle->Value(); ++i) {
        blocked = blocked || !bar->Shuffle.Button->Interactable();
        // The loop condition already holds the use flag true here, so an interactable button is
        // allowed in this loop only with all three slots filled.
        EXPECT_FALSE(bar->Shuffle.Button->Interactable() && play->UseShuffle->Value() && StacksInHand() < 3)
            << "interactable while the hand is dealt";
        Frame();
    }
    EXPECT_TRUE(blocked);
    SettleShuffle();
    EXPECT_TRUE(bar->Shuffle.Button->Interactable());
    Shuffle();
    EXPECT_EQ(used->Count(BoosterType::Shuffle), 2);
    EXPECT_EQ(profile->ShufflePowerupsNumber(), 0);
}

} // namespace
} // namespace Client::Runtime::Testing
