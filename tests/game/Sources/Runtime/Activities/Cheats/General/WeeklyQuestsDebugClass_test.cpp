/*
 * Checks which quest of the week each of the six menu actions completes, and when the page refuses
 * to act. The fixture subscribes once to the profile's week object; MakeWeek then refills that
 * same object, so the pointer and the subscription stay good from one case to the next. Tests
 * build a week, press an action and compare the progress of the whole map, which also shows that
 * no other quest moved.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/WeeklyQuestsDebugClass.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/WeeklyQuests.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/General/ProgressPagesTest.h"

namespace Client::Cheats::Testing {
namespace {

const std::string WeeklyQuestsPage = "Client.Cheats.WeeklyQuestsDebugClass";

struct WeeklyQuestsPageTest : ProgressPagesTest {
    std::shared_ptr<Runtime::WeeklyQuests> week;
    int progressEvents = 0;
    Engine::Connection progressUpdated;

    WeeklyQuestsPageTest() {
        if (!profile->WeeklyQuests()) profile->SetWeeklyQuests(std::make_shared<Runtime::WeeklyQuests>());
        week = profile->WeeklyQuests();
        progressUpdated = week->QuestsProgressUpdated.Connect([this] { ++progressEvents; });
        Register<WeeklyQuestsDebugClass>();
    }

    // A week of `count` quests "q1" ... with targets 10, 20, ..., no progress.
    void MakeWeek(int count) {
        Runtime::OrderedMap<std::string, std::shared_ptr<Runtime::WeeklyQuestData>> quests;
        // Every quest gets a target of its own, so the progress alone tells which one was
        // completed: in a week of six, q1 ends at 10 and q6 at 60.
        for (int i = 1; i <= count; ++i)
            quests.Append("q" + std::to_string(i), std::make_shared<Runtime::WeeklyQuestData>("config_" + std::to_string(i), 10 * i, 1, ""));
        week->Set(std::move(quests), {}, Engine::Clock::Get().UtcNow().AddSeconds(7 * 24 * 3600), 0, {}, 1);
        // Reset after the week is filled, so that a test counts only the events raised by its own
        // presses.
        progressEvents = 0;
    }
    // Each quest's progress, in map order.
    std::vector<int> Progress() const {
        std::vector<int> progress;
        for (const auto& [id, quest] : week->Quests()) progress.push_back(quest->QuestProgress());
        return progress;
    }
};

TEST_F(WeeklyQuestsPageTest, FilesEveryItemAsDeclared) {
    EXPECT_EQ(Filed(WeeklyQuestsPage), (Lines{
                               "WEEKLYQUESTS | - | CompleteQuest1 | Complete quest 1 |  | action",
                               "WEEKLYQUESTS | - | CompleteQuest2 | Complete quest 2 |  | action",
                               "WEEKLYQUESTS | - | CompleteQuest3 | Complete quest 3 |  | action",
                               "WEEKLYQUESTS | - | CompleteQuest4 | Complete quest 4 |  | action",
                               "WEEKLYQUESTS | - | CompleteQuest5 | Complete quest 5 |  | action",
                               "WEEKLYQUESTS | - | CompleteQuest6 | Complete quest 6 |  | action",
                           }));
}

// Quest N is the entry at position 7 - N: quest 1 the last of six, quest 6 the first. The
// quest reaches its target through the week, which reports the progress; nothing is claimed.
TEST_F(WeeklyQuestsPageTest, QuestNCompletesTheQuestAtPositionSevenMinusN) {
    // Row n - 1 belongs to CompleteQuest n. CompleteQuest1 goes to position 7 - 1 = 6, which is q6
    // with target 60, so the first row has 60 in its last column; CompleteQuest6 goes to position
    // 1 and gives q1 its 10.
    const std::vector<std::vector<int>> expected = {
        {0, 0, 0, 0, 0, 60}, {0, 0, 0, 0, 50, 0}, {0, 0, 0, 40, 0, 0},
        {0, 0, 30, 0, 0, 0}, {0, 20, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0},
    };
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("quest " + std::to_string(n));
        MakeWeek(6);
        Press(WeeklyQuestsPage + ".CompleteQuest" + std::to_string(n));
        EXPECT_EQ(Progress(), expected[static_cast<std::size_t>(n - 1)]);
        // MakeWeek zeroes the count in each round, so this is one event for each press and not a
        // running total.
        EXPECT_EQ(progressEvents, 1);
        for (const auto& [id, quest] : week->Quests()) EXPECT_FALSE(quest->Claimed()) << id;
    }
}

// Positions count from the start of the map, so a seventh quest is never reached.
TEST_F(WeeklyQuestsPageTest, AWeekOfSevenQuestsKeepsThePositions) {
    MakeWeek(7);
    Press(WeeklyQuestsPage + ".CompleteQuest1");
    // Quest 1 still lands on the sixth entry, q6 with 60. Counting back from the end of the map
    // would have picked q7 and its 70.
    EXPECT_EQ(Progress(), (std::vector<int>{0, 0, 0, 0, 0, 60, 0}));
}

// CompleteQuest6 maps to position 1, which a week of five does have, yet it is refused just like
// CompleteQuest1, whose position 6 is missing. The condition is the size of the week, not whether
// the wanted entry exists. Each press logs one error, hence the two.
TEST_F(WeeklyQuestsPageTest, AWeekOfFewerThanSixQuestsIsLoggedAndLeftAlone) {
    MakeWeek(5);
    log->Clear();
    Press(WeeklyQuestsPage + ".CompleteQuest1");
    Press(WeeklyQuestsPage + ".CompleteQuest6");
    EXPECT_EQ(Progress(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(progressEvents, 0);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log->Contains("the week holds 5 quests"));
}

} // namespace
} // namespace Client::Cheats::Testing
