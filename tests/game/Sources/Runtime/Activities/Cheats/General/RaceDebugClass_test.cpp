#include "game/Sources/Runtime/Activities/Cheats/General/RaceDebugClass.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"
#include "tests/game/Sources/Runtime/Activities/Cheats/General/ProgressPagesTest.h"

namespace Client::Cheats::Testing {
namespace {

const std::string RacePage = "Client.Cheats.RaceDebugClass";

struct RacePageTest : ProgressPagesTest {
    RacePageTest() { Register<RaceDebugClass>(); }
    // The race's configuration comes with the live-operations answer, as at the start-up.
    void SetUp() override { MakeLiveOpsReady(); }

    // A started stage of racers 0 .. count - 1, `player` the player's key; no one finished.
    std::shared_ptr<Runtime::RaceStage> StartStage(int count, int player) {
        auto stage = std::make_shared<Runtime::RaceStage>();
        for (int key = 0; key < count; ++key) {
            auto racer = std::make_shared<Runtime::RacerData>();
            racer->IsPlayer = key == player;
            racer->CurrentRacePosition = count - key; // a standing that differs from every place asked for
            stage->Racers.Append(key, racer);
        }
        profile->RaceData = std::make_shared<Runtime::RaceData>();
        profile->RaceData->StageStarted = true;
        profile->RaceData->CurrentRaceStage = stage;
        return stage;
    }
    std::size_t ObjectiveEnds() const { return analytics.Named("Objective_End").size(); }
};

TEST_F(RacePageTest, FilesEveryItemAsDeclared) {
    EXPECT_EQ(Filed(RacePage), (Lines{
                               "RACE | - | Complete1st | Complete 1st |  | action",
                               "RACE | - | Complete2nd | Complete 2nd |  | action",
                               "RACE | - | Complete3rd | Complete 3rd |  | action",
                               "RACE | - | CompleteNoRewards | Complete no rewards |  | action",
                           }));
}

// The other racers in map order with the player put at the place asked for; the racer that
// stood there follows the listed ones. The stage then ends by its timer: finished, places
// given from the list, the objective's end sent.
TEST_F(RacePageTest, FinishingPutsThePlayerAtThePlaceAndEndsTheStage) {
    struct Case {
        const char* action;
        int player;
        std::vector<int> winners;
        int playerPlace;
    };
    const Case cases[] = {
        {"Complete1st", 0, {0, 2, 3, 4}, 1},       {"Complete2nd", 0, {1, 0, 3, 4}, 2},
        {"Complete3rd", 0, {1, 2, 0, 4}, 3},       {"CompleteNoRewards", 0, {1, 2, 3, 4}, 5},
        {"Complete2nd", 2, {0, 2, 3, 4}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + ", player " + std::to_string(c.player));
        const auto stage = StartStage(5, c.player);
        const std::size_t endsBefore = ObjectiveEnds();
        Press(RacePage + "." + c.action);
        EXPECT_EQ(stage->WinnersIds, c.winners);
        EXPECT_TRUE(profile->RaceData->StageFinished);
        EXPECT_EQ((*stage->Racers.Find(c.player))->MyPlace, c.playerPlace);
        EXPECT_EQ(ObjectiveEnds(), endsBefore + 1);
    }
}

TEST_F(RacePageTest, TheRacerDisplacedFromSecondPlaceComesLast) {
    const auto stage = StartStage(5, 0);
    Press(RacePage + ".Complete2nd");
    EXPECT_EQ((*stage->Racers.Find(2))->MyPlace, 5);
}

// Data that cannot take the finish: nothing is written and the stage runs on.
TEST_F(RacePageTest, AStageThatCannotTakeTheFinishIsLeftAlone) {
    struct Case {
        const char* what;
        int racers;
        int player;
        const char* action;
        const char* logged; // none: a silent precondition
    };
    const Case cases[] = {
        {"place beyond the other racers", 2, 0, "Complete2nd", "beyond the 1 other racers"},
        {"no player racer", 5, -1, "Complete1st", "no player racer"},
        {"no player racer, no rewards", 5, -1, "CompleteNoRewards", "no player racer"},
        {"stage not started", 5, 0, "Complete1st", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto stage = StartStage(c.racers, c.player);
        stage->WinnersIds = {7};
        if (!c.logged) profile->RaceData->StageStarted = false;
        const std::size_t endsBefore = ObjectiveEnds();
        log->Clear();
        Press(RacePage + "." + c.action);
        EXPECT_EQ(stage->WinnersIds, std::vector<int>{7});
        EXPECT_FALSE(profile->RaceData->StageFinished);
        EXPECT_EQ(ObjectiveEnds(), endsBefore);
        if (c.logged) {
            EXPECT_TRUE(log->Contains(c.logged));
        } else {
            EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
        }
    }
}

} // namespace
} // namespace Client::Cheats::Testing
