/*
 * Checks how gems get into the stacks of a hand, first through the static placement function alone
 * and then through Execute on a rig built from JSON settings. HandOf and Texts turn short strings
 * into a hand and back, so that an expected result reads as one line of text. The tests that call
 * Execute script the random numbers, which makes the number and order of draws part of what they
 * check. Board, counters and rule settings have to be in place before Execute runs.
 */
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/BankStackInjectCommand.h"

#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/GameField/InvisibleHand/HandFixture.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime {
namespace {

using namespace HandTest;
using TestSupport::ScopedScriptedRandom;

TEST(BankStackInjectCommand, ChangeBankStackPlacesTheGemByPosition) {
    struct Case {
        std::string stack; // bottom first
        int position;
        char gem;
        std::string expected;
    };
    // Position 0 puts the gem on top. For rrbb, positions 1, 2 and 4 land between the two runs,
    // while 3, 5 and 9 land at the bottom. A full stack holds six chips and stays at six: rrbbbb
    // at 1 keeps its top run bbbb and loses the r just below it, giving rxbbbb.
    const std::vector<Case> cases = {
        {"rrbb", 0, 'x', "rrbbx"},   {"rrbb", 1, 'x', "rrxbb"},     {"rrbb", 2, 'x', "rrxbb"},
        {"rrbb", 5, 'x', "xrrbb"},   {"rrbb", 4, 'x', "rrxbb"},     {"aaaa", 4, 'x', "xaaaa"},
        {"rrbb", 3, 'x', "xrrbb"},   {"caabb", 3, 'x', "cxaabb"}, {"axaa", 3, 'v', "axvaa"},
        {"aaa", 3, 'x', "xaaa"},     {"aaxa", 2, 'v', "aaxva"},     {"", 1, 'x', "x"},
        {"rrbbbb", 0, 'x', "rrbbbx"}, // a full stack: the chip at the index is written over
        {"rrbbbb", 1, 'x', "rxbbbb"},
        {"aaaaax", 2, 'v', "aaaaav"}, // one past the top of a full stack: the top chip is written over
        {"rrbb", 9, 'x', "xrrbb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stack + " at " + std::to_string(c.position));
        EXPECT_EQ(Text(BankStackInjectCommand::ChangeBankStack(Chips(c.stack), static_cast<Chip>(c.gem), c.position)),
                  c.expected);
    }
}

// Slots are numbered from 0 in list order, and each string is read bottom first.
Hand HandOf(std::initializer_list<const char*> stacks) {
    Hand hand;
    int slot = 0;
    for (const char* s : stacks) hand.Append(slot++, Chips(s));
    return hand;
}

// A space follows each stack, the last one included, so expected strings must end in a space.
std::string Texts(const Hand& hand) {
    std::string all;
    for (const auto& [slot, chips] : hand) all += Text(chips) + " ";
    return all;
}

Json RuleWith(int stop, int selection, int bank) {
    Json j = InjectionsJson();
    j["BankStackInjections"]["rule"]["StopItemsGeneration"] = stop;
    j["BankStackInjections"]["rule"]["MixedObjectsSelection"] = selection;
    j["BankStackInjections"]["rule"]["MixedObjectsBank"] = bank;
    return j;
}

// The kind advances from stack to stack: w, v, x. The position in that rotation outlives Execute,
// so both calls must go to the same rig; the fourth stack, alone in the second hand, wraps round
// to w.
TEST(BankStackInjectCommand, RotationRunsStarHeartGemAcrossHands) {
    Rig rig(Level(R"(, "TargetGems": 5, "TargetHeartGems": 5, "TargetStarGems": 5)"), TuningJson(), PatternsJson(),
            RuleWith(0, 1, 0));
    // Each stack: the chance draw, the count draw, one position draw.
    ScopedScriptedRandom random({0.5, 0, 0, 0.5, 0, 0, 0.5, 0, 0, 0.5, 0, 0});
    EXPECT_EQ(Texts(rig.Inject->Execute(HandOf({"a", "b", "c"}), *rig.BoardModel)), "aw bv cx ");
    EXPECT_EQ(Texts(rig.Inject->Execute(HandOf({"a"}), *rig.BoardModel)), "aw ");
}

// Only the last rule value differs from the rotation test above: MixedObjectsBank is 1 instead of
// 0, and all three stacks get w.
TEST(BankStackInjectCommand, DeniedKeepsTheFirstKindForTheWholeHand) {
    Rig rig(Level(R"(, "TargetGems": 5, "TargetHeartGems": 5, "TargetStarGems": 5)"), TuningJson(), PatternsJson(),
            RuleWith(0, 1, 1));
    ScopedScriptedRandom random({0.5, 0, 0, 0.5, 0, 0, 0.5, 0, 0});
    EXPECT_EQ(Texts(rig.Inject->Execute(HandOf({"a", "b", "c"}), *rig.BoardModel)), "aw bw cw ");
}

TEST(BankStackInjectCommand, BoardBankStopsOnceBoardAndHandCoverTheMissingGems) {
    Rig rig(Level(R"(, "TargetGems": 3)"), TuningJson(), PatternsJson(), RuleWith(2, 1, 0));
    // The board holds two x and the target is 3, so the gem put into the first stack makes 2 + 1 =
    // 3 and the other two stacks stay as they were.
    rig.BoardModel = Board({{0, 0, "xa"}, {0, 1, "bx"}});
    ScopedScriptedRandom random({0.5, 0, 0}); // only the first stack draws
    EXPECT_EQ(Texts(rig.Inject->Execute(HandOf({"a", "b", "c"}), *rig.BoardModel)), "ax b c ");
}

TEST(BankStackInjectCommand, HandsOutsideTheRuleComeBackUnchangedWithoutDraws) {
    struct Case {
        std::string name;
        std::string level;
        int brc;
        int brcMin, brcMax;
    };
    const std::vector<Case> cases = {
        {"no gem goals", "", 0, 0, -1},
        {"below InjectBRCMin", R"(, "TargetGems": 3)", 1, 2, -1},
        {"above InjectBRCMax", R"(, "TargetGems": 3)", 5, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json rules = InjectionsJson();
        rules["BankStackInjections"]["rule"]["InjectBRCMin"] = c.brcMin;
        rules["BankStackInjections"]["rule"]["InjectBRCMax"] = c.brcMax;
        Rig rig(Level(c.level), TuningJson(), PatternsJson(), rules);
        rig.Brc->SetValue(c.brc);
        ScopedScriptedRandom random; // any draw fails the test
        const Hand hand = HandOf({"ab", "c"});
        EXPECT_EQ(rig.Inject->Execute(hand, *rig.BoardModel), hand);
    }
}

// The level asks for a rule called "missing". A gem still arrives, which shows that the name falls
// back to a rule instead of switching the injection off.
TEST(BankStackInjectCommand, AnUnknownRuleNameUsesTheFirstRule) {
    Rig rig(Level(R"(, "TargetGems": 3, "BankStackInjection": "missing")"));
    ScopedScriptedRandom random({0.5, 0, 0});
    EXPECT_EQ(Texts(rig.Inject->Execute(HandOf({"a"}), *rig.BoardModel)), "ax ");
}

TEST(BankStackInjectCommand, TheChanceFollowsTheComplexPowerAndIsClamped) {
    // Target 4, none collected, 6 on the board: base -0.5; power 2 gives 0.25 * cos(2 pi) = 0.25,
    // clamped to the maximum 0.2.
    Json rules = InjectionsJson();
    rules["BankStackInjections"]["rule"]["InjectChancePower"] = 2.0;
    rules["BankStackInjections"]["rule"]["InjectChanceMin"] = 0.0;
    rules["BankStackInjections"]["rule"]["InjectChanceMax"] = 0.2;
    Rig rig(Level(R"(, "TargetGems": 4)"), TuningJson(), PatternsJson(), rules);
    rig.BoardModel = Board({{0, 0, "xxxxxx"}});
    // The first stack draws 0.21, which is above 0.2, so it gets no gem and uses up no further
    // numbers. The second draws exactly 0.2, which still counts as a hit, and then takes its count
    // and position draws. Without the clamp, 0.21 would have passed against 0.25.
    ScopedScriptedRandom random({0.21, 0.2, 0, 0});
    EXPECT_EQ(Texts(rig.Inject->Execute(HandOf({"a", "b"}), *rig.BoardModel)), "a bx ");
}

} // namespace
} // namespace Client::Runtime
