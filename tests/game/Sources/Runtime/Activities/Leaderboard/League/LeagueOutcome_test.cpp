/*
 * Checks which end-of-league outcome a place leads to, by passing hand-filled Standing values to
 * OutcomeOf(), with no scene or profile.
 */
#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaguePlace.h"

namespace Client::Runtime::LeaguePlace {
namespace {

// LeagueSize 30, top 5, bottom 5 in the lowest, a middle and the top league; a league of 6
// where both zones hold place 2.
TEST(LeagueOutcome, TheZonesAndTheLeaguesPlaceInItsSetChooseTheScreen) {
    struct Case {
        int place;
        bool lowest;
        bool highest;
        int size;
        Outcome outcome;
    };
    // Relegation starts at the size less the bottom places: 30 - 5 = 25, so in a middle league 24
    // stays and 25 goes down. In the lowest league 25 has nowhere to go and stays. In the league
    // of 6, place 2 is in both zones and promotion wins.
    for (const Case c : {Case{1, true, false, 30, Outcome::NextLeague}, Case{6, true, false, 30, Outcome::NotEnoughRank},
                         Case{25, true, false, 30, Outcome::NotEnoughRank}, Case{5, false, false, 30, Outcome::NextLeague},
                         Case{24, false, false, 30, Outcome::NotEnoughRank}, Case{25, false, false, 30, Outcome::Relegation},
                         Case{1, false, true, 30, Outcome::TopLeague}, Case{24, false, true, 30, Outcome::TopLeague},
                         Case{30, false, true, 30, Outcome::Relegation}, Case{2, false, false, 6, Outcome::NextLeague}}) {
        Standing standing;
        standing.place = c.place;
        standing.size = c.size;
        standing.topPlaces = 5;
        standing.bottomPlaces = 5;
        standing.lowestLeague = c.lowest;
        standing.highestLeague = c.highest;
        // Names are compared, so a failure prints the outcome in words.
        EXPECT_EQ(OutcomeName(OutcomeOf(standing)), std::string(OutcomeName(c.outcome))) << c.place << " of " << c.size;
    }
}

} // namespace
} // namespace Client::Runtime::LeaguePlace
