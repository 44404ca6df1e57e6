/*
 * Checks the wheel's arithmetic and texts without a scene: drawing a section by weight, the angle
 * the wheel turns to, and how amounts and durations are written. The draws take their numbers from
 * a scripted random source, so each expected section follows from the weights and the number
 * given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/WinnersWheel/Popup/UpdateWinnerWheelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/Spin/ShowWinnersWheelRewardCommand.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/Spin/SpinWheelAction.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/Spin/SpinWinnersWheelBehaviorTree.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime {
namespace {

// The sections differ in weight only, so the result can depend on nothing but weights and
// position.
std::vector<WinnersWheelRewardConfig> Weighted(std::vector<float> weights) {
    std::vector<WinnersWheelRewardConfig> sections;
    for (float weight : weights) sections.emplace_back("coins_ww_low", 10, weight, 0, false);
    return sections;
}

// Weights add up from the left, and the first sum that reaches the number wins. With 3, 0, 1 the
// sums are 3, 3, 4: the number 3.0 gives section 0 and 3.2 gives section 2, so the empty range of
// section 1 is passed over.
TEST(WheelDraw, TheDrawnSectionIsTheFirstWhoseRangeHoldsTheNumberAndWeightZeroNeverWins) {
    struct Case {
        std::vector<float> weights;
        double r;
        int expected;
    } cases[] = {
        {{0, 5, 5}, 0.0, -1}, // a first section of weight 0 turns a draw of exactly 0 into -1
        {{0, 5, 5}, 0.1, 1},  {{0, 5, 5}, 5.0, 1}, {{0, 5, 5}, 5.1, 2}, {{0, 5, 5}, 10.0, 2},
        {{3, 1, 1}, 2.9, 0},  {{3, 1, 1}, 3.5, 1}, {{3, 0, 1}, 3.0, 0}, {{3, 0, 1}, 3.2, 2},
    };
    for (const Case& c : cases) {
        TestSupport::ScopedScriptedRandom random{c.r};
        EXPECT_EQ(SpinWinnersWheelBehaviorTree::GetRewardId(Weighted(c.weights))->Value(), c.expected) << "r = " << c.r;
    }
}

TEST(WheelDraw, AllZeroWeightsAndNoSectionsGiveMinusOneWithoutADraw) {
    TestSupport::ScopedScriptedRandom random; // no draw is expected
    EXPECT_EQ(SpinWinnersWheelBehaviorTree::GetRewardId(Weighted({0, 0, 0}))->Value(), -1);
    EXPECT_EQ(SpinWinnersWheelBehaviorTree::GetRewardId({})->Value(), -1);
}

// The value is computed on each read, so code that needs one result must read once and keep it.
// Here 1.0 falls within the first 5 and 9.0 beyond it.
TEST(WheelDraw, EveryReadDrawsAgain) {
    TestSupport::ScopedScriptedRandom random{1.0, 9.0};
    const auto draw = SpinWinnersWheelBehaviorTree::GetRewardId(Weighted({5, 5}));
    EXPECT_EQ(draw->Value(), 0);
    EXPECT_EQ(draw->Value(), 1);
}

TEST(WheelTurn, TheTurnEndsWithTheDrawnSectionWhereSectionZeroStands) {
    // Four full turns are 1440 degrees, and section 3 of 8 stands 3 * 45 = 135 from section 0, so
    // the wheel stops at -(1440 - 135). With no sections the turns remain and nothing is divided
    // by zero.
    EXPECT_FLOAT_EQ(SpinWheelAction::TargetZ(8, 3, 4), -1305.0f);
    EXPECT_NEAR(SpinWheelAction::TargetZ(7, 3, 4), -(1440.0 - 360.0 / 7 * 3), 1e-3);
    EXPECT_FLOAT_EQ(SpinWheelAction::TargetZ(0, 0, 4), -1440.0f);
}

// Durations are cut to whole units: 5400 seconds is one and a half hours and shows 1, and 59
// seconds shows 0m. The singular "hr" appears at exactly 3600.
TEST(WheelTexts, SectionAmountsOnTheWheel) {
    struct Case {
        const char* name;
        int amount;
        const char* text;
    } cases[] = {
        {"coins_ww_low", 50, "x50"},  {"powerup_low", 1, ""},       {"powerup_high", 2, "x2"},   {"infinite_life", 1800, "30m"},
        {"infinite_life", 3600, "1hr"}, {"infinite_life", 7200, "2hrs"}, {"infinite_life", 5400, "1hrs"}, {"infinite_life", 59, "0m"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateWinnerWheelBehaviorTree::GetAmountText({c.name, c.amount}), c.text) << c.name << " " << c.amount;
    EXPECT_EQ(UpdateWinnerWheelBehaviorTree::MissingText(3), "Win 3 more levels to Spin the Wheel!");
}

// This popup has its own wording, with a space and "mins", so the two formats are not
// interchangeable. Hours do not roll over into days: 90000 seconds stays 25 hrs.
TEST(WheelTexts, LivesDurationsOnTheRewardPopup) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{5400, "1 hrs"}, {3600, "1 hr"}, {1800, "30 mins"}, {90000, "25 hrs"}, {3599, "59 mins"}};
    for (const Case& c : cases) EXPECT_EQ(ShowWinnersWheelRewardCommand::FormatTime(c.seconds), c.text) << c.seconds;
}

} // namespace
} // namespace Client::Runtime
