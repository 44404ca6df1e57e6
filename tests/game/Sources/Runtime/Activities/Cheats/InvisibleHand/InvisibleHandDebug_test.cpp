/*
 * Drives the hand items of the debug menu over a running level and checks their effect on the
 * state of play. Each test starts a level through the fixture, acts through Set and Invoke on
 * HandTab, then reads the count, the slots and the override from root->Play. Forcing a hand only
 * records a name and a flag; the refresh that follows consumes them, so the order of the calls
 * decides what a test sees. A refresh spans several frames, which is why the tests go through
 * RefreshBanks and compare only once play is idle.
 */
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/InvisibleHandDebug.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsStackView.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/InvisibleHand/DebugInfoRun.h"

namespace Client::Cheats::Testing {
namespace {

struct InvisibleHandDebugTest : DebugInfoRunTest {
    // "Refresh banks" through the menu, run until the new hand is shown.
    void RefreshBanks() {
        // The item only starts the refresh, so the helper keeps running until play is idle again.
        // A fatal assertion here leaves this helper alone, and the calling test goes on to its own
        // checks.
        Invoke(HandTab, "Refresh banks");
        ASSERT_TRUE(RunUntil([&] { return root->Play->Idle(); })) << "the refresh never ended";
    }
    Runtime::OverrideNextHandOptions Override() const { return root->Play->OverrideNextHand->Value(); }
    // The placeholder keeps a hand that was never named apart from one whose name is an empty
    // string.
    std::string LastHand() const { return root->Play->LastHand->Value().value_or("(none)"); }
};

// A journey level whose hands at the counts 0 and 3 are set, so a refresh shows which count
// the hand was dealt at.
nlohmann::ordered_json LevelWithSetHands() {
    nlohmann::ordered_json level = Runtime::Testing::EndToEndTest::JourneyLevel(1);
    // The keys are counts and each string is one slot's stack, bottom first. The two hands share
    // no stack, so the chips shown tell which count was used.
    level["PredefinedHandBRC"] = {{"0", {"a", "bb", "aba"}}, {"3", {"aab", "b", "ba"}}};
    return level;
}

TEST_F(InvisibleHandDebugTest, ARefreshDealsANewHandWithoutCountingIt) {
    // A refresh lowers the count, deals at the lowered count and counts the new hand again. From 4
    // it deals the hand set for 3 and ends at 4; from 1 it deals the hand for 0 and ends at 1.
    // From 0 the count can't go lower, so the hand for 0 is dealt and the count ends at 1.
    const struct {
        int before;
        int after;
        std::vector<std::string> hand; // the slots' chips, bottom first
    } cases[] = {{4, 4, {"aab", "b", "ba"}}, {1, 1, {"a", "bb", "aba"}}, {0, 1, {"a", "bb", "aba"}}};
    PlayWithDebugInfo(LevelWithSetHands());
    for (const auto& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.before));
        Set(HandTab, "Set BRC value", c.before);
        ASSERT_EQ(root->Play->Brc->Value(), c.before);
        // The old chips are collected before the refresh, because afterwards the slots list only
        // the new ones.
        std::vector<Engine::Ref<Runtime::ChipView>> old;
        for (const auto& slot : root->Play->Slots)
            for (const auto& chip : slot->ChipsStackView()->Chips()) old.push_back(chip);
        ASSERT_FALSE(old.empty());

        RefreshBanks();
        EXPECT_EQ(root->Play->Brc->Value(), c.after);
        // The menu row must follow the count too, not keep the number typed into it before the
        // refresh.
        EXPECT_EQ(Get(HandTab, "Set BRC value"), Velostra::DebugMenu::Value(c.after));
        std::vector<std::string> shown;
        std::vector<Engine::Ref<Runtime::ChipView>> dealt;
        for (const auto& slot : root->Play->Slots) {
            EXPECT_TRUE(slot->GetGameObject().ActiveSelf()) << "every slot shows its new stack";
            std::u16string chips;
            for (const auto& chip : slot->ChipsStackView()->Chips()) {
                // Chips() runs from the top chip down, so putting each one at the front gives the
                // bottom-first order of the cases: b, a, a becomes "aab".
                chips.insert(chips.begin(), chip->ChipColor());
                dealt.push_back(chip);
            }
            shown.push_back(Runtime::ChipText::ToUtf8(chips));
        }
        EXPECT_EQ(shown, c.hand) << "the old chips are gone and the hand is the one of the lowered count";
        // A chip object may serve again in the new hand, and a ref may have become empty. Neither
        // is a leftover, so only old chips that still exist and were not dealt again must be
        // inactive.
        for (const auto& chip : old)
            if (chip && std::find(dealt.begin(), dealt.end(), chip) == dealt.end()) {
                EXPECT_FALSE(chip->GetGameObject().ActiveInHierarchy()) << "an old chip left on the screen";
            }
    }
    ExpectNoErrorLogged();
}

TEST_F(InvisibleHandDebugTest, AForcedHandIsUsedOnceOrForEveryHandUntilReset) {
    for (const bool forAll : {false, true}) {
        SCOPED_TRACE(forAll ? "for all banks" : "once");
        // The level is started in the first pass only. The second pass plays on in it, which works
        // because the one-time override is gone by then.
        if (!root) PlayWithDebugInfo(JourneyLevel(1));
        Set(HandTab, "Override for all banks", forAll);
        Invoke(HandTab, "Set evil hand");
        EXPECT_EQ(Override(), (Runtime::OverrideNextHandOptions{std::string("evil"), forAll}));
        EXPECT_EQ(root->Play->NextHandDebugInfo->Value(), std::optional<std::string>("evil"));

        RefreshBanks();
        EXPECT_EQ(LastHand(), "evil");
        if (!forAll) {
            // A used one-time override returns to the default options, with no name set at all,
            // unlike the reset further down.
            EXPECT_EQ(Override(), Runtime::OverrideNextHandOptions{}) << "dropped after one hand";
            continue;
        }
        RefreshBanks();
        EXPECT_EQ(LastHand(), "evil") << "kept for the next hand";
        EXPECT_EQ(Override(), (Runtime::OverrideNextHandOptions{std::string("evil"), true}));

        Invoke(HandTab, "Reset next hand");
        // Reset leaves a present but empty name and doesn't touch the flag, so "for all banks"
        // stays on.
        EXPECT_EQ(Override(), (Runtime::OverrideNextHandOptions{std::string(), true}));
        EXPECT_EQ(root->Play->NextHandDebugInfo->Value(), std::optional<std::string>(""));
    }
}

TEST_F(InvisibleHandDebugTest, EveryForcedNameReachesTheOverride) {
    const struct {
        const char* action;
        const char* name;
    } cases[] = {{"Set good hand", "good"},       {"Set bad hand", "bad"},         {"Set random hand", "random"},
                 {"Set fair hand", "fair"},       {"Set savior hand", "savior"},   {"Set evil hand", "evil"},
                 {"Set variety hand", "variety"}, {"Set nasty hand", "nasty"},     {"Set new color hand", "new_color"},
                 {"Reset next hand", ""}};
    PlayWithDebugInfo(JourneyLevel(1));
    // All the actions run in one level without a refresh between them, so each must replace the
    // name before it. The reset comes last and has to replace "new_color" with an empty name that
    // is still present.
    for (const auto& c : cases) {
        Invoke(HandTab, c.action);
        EXPECT_EQ(Override().NextHandValue, std::optional<std::string>(c.name)) << c.action;
    }
}

} // namespace
} // namespace Client::Cheats::Testing
