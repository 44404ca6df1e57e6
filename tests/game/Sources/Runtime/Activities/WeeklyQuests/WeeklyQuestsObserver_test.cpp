/*
 * Sends progress notes to the observer by quest type and checks the profile's week and the
 * recorded analytics afterwards. Each test begins with the generated three-quest week, whose
 * objectives are 5 levels, 3 hammers and 4 levels in a row. Notes go in directly or through
 * behavior tree nodes, and both ways end in the same quest progress.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsFixture.h"

namespace Client::Runtime::Testing {
namespace {

using ::testing::HasSubstr;

struct WeeklyQuestsObserverTest : WeeklyQuestsFixture {
    // The base constructor has served the configuration by now, which the service needs to build
    // the week.
    WeeklyQuestsObserverTest() { service->GenerateNewWeek(); }
    // The week must hold the type, since the result of the lookup is dereferenced directly.
    int Progress(const std::string& type) { return (*Week().Quests().Find(type))->QuestProgress(); }
};

TEST_F(WeeklyQuestsObserverTest, ATypeTheWeekDoesNotHoldChangesNothing) {
    int updates = 0;
    Engine::Connection watch = Week().QuestsUpdated.Connect([&] { ++updates; });
    observer->Notify("use_hand", 1);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(outlets.platform.empty());
}

TEST_F(WeeklyQuestsObserverTest, AQuestCompletesOnceWithOneProgressReportAndIgnoresLaterNotes) {
    configuration.WeeklyQuests.Set("hammer", Template("use_hammer", 5, 20));
    Serve();
    // The week made in the constructor has the hammer at its former objective of 3. An empty week
    // in the profile lets the generation begin again with the first start list and the objective
    // of 5.
    profile->SetWeeklyQuests(std::make_shared<WeeklyQuests>());
    service->GenerateNewWeek();
    std::vector<int> seen;
    for (int n = 0; n < 4; ++n) {
        observer->Notify("use_hammer", 2);
        seen.push_back(Progress("use_hammer"));
    }
    // The third note passes the objective of 5 and the progress is kept at 6, not cut to 5; the
    // fourth meets a completed quest and adds nothing.
    EXPECT_EQ(seen, (std::vector<int>{2, 4, 6, 6}));
    const auto sent = Sent("Event_Progress");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], HasSubstr("Event_Progress | Id=hammer | Journey | Game_Screen"));
    EXPECT_THAT(sent[0], HasSubstr("type=\"WeeklyQuests\""));
    // 60 is the sum of the week's stars and 20 the stars of the hammer quest, not its progress of
    // 6.
    EXPECT_THAT(sent[0], HasSubstr("mission_objective=60 progress=20 objective_count=20"));
}

TEST_F(WeeklyQuestsObserverTest, TheRowQuestIsResetInTheJourneyAndUntouchedInTheDailyChallenge) {
    observer->Notify("complete_levels_in_row", 1);
    observer->Notify("complete_levels_in_row", 1);
    observer->Notify("complete_levels_in_row", 1);
    // A value of 0 is the reset: three of four are lost.
    observer->Notify("complete_levels_in_row", 0);
    EXPECT_EQ(Progress("complete_levels_in_row"), 0);
    observer->Notify("complete_levels_in_row", 1);
    gameMode->SetValue(GameMode::DailyChallenge);
    observer->Notify("complete_levels_in_row", 1);
    // Neither the 1 nor the 0 sent in the daily challenge counts, so the single level from the
    // journey remains.
    observer->Notify("complete_levels_in_row", 0);
    EXPECT_EQ(Progress("complete_levels_in_row"), 1);
    gameMode->SetValue(GameMode::Journey);
    for (int n = 0; n < 3; ++n) observer->Notify("complete_levels_in_row", 1);
    observer->Notify("complete_levels_in_row", 0);
    EXPECT_EQ(Progress("complete_levels_in_row"), 4) << "complete for the week";
    EXPECT_TRUE(outlets.platform.size() == 1u);
}

// The property changes from 1 to 2 after the node is made: read at run time the sum is 2 + 2 = 4,
// read at creation it would be 3. The objective of 5 is not reached, so completion does not
// interfere.
TEST_F(WeeklyQuestsObserverTest, TheNodesNotifyWithTheirValueOrThePropertyReadWhenTheyRun) {
    auto amount = std::make_shared<BehaviorTree::StateProperty<int>>(1);
    const auto fixed = observer->NotifyAsNode("complete_levels", 2);
    const auto read = observer->NotifyAsNode("complete_levels", amount);
    amount->SetValue(2);
    for (const auto& node : {fixed, read}) {
        node->OnStart();
        EXPECT_EQ(node->Execute(), BehaviorTree::NodeStatus::Success);
        node->OnEnd();
    }
    EXPECT_EQ(Progress("complete_levels"), 4);
}

} // namespace
} // namespace Client::Runtime::Testing
