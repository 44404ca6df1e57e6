/*
 * Checks which daily-challenge level is chosen for a date. The fixture puts a month of 31 levels
 * and a tutorial list into one registry, and the tests change the date, the tutorials, the profile
 * or the registry before asking. The choice object is rebuilt for each question, so what carries
 * over between answers lies in the registry, the profile and the date state.
 */
#include "game/Sources/Runtime/Configuration/DailyChallengeLevelChoice.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"

namespace Client::Runtime {
namespace {

// Numbering starts at 1, as in m_1 to m_31, so the number in a month id equals the day; a count of
// 0 gives an empty array.
std::string Levels(const std::string& id, int count) {
    Engine::Json list = Engine::Json::array();
    for (int i = 1; i <= count; ++i) list.push_back({{"Id", id + "_" + std::to_string(i)}, {"Colors", {"a", "b"}}});
    return Engine::Json{{"Levels", list}}.dump();
}

// The two daily-challenge providers over one registry, a profile and the chosen day.
struct DailyChallengeLevelChoiceTest : ::testing::Test {
    Engine::ScopedLogCapture log;
    std::shared_ptr<DownloadedConfigurations> registry = std::make_shared<DownloadedConfigurations>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<DailyChallengeDateState> date = std::make_shared<DailyChallengeDateState>();

    DailyChallengeLevelChoiceTest() {
        date->SetValue(Engine::DateTime(2026, 5, 3, 18, 0, 0, Engine::DateTimeKind::Local));
        const std::string month = R"({"Id": "may", "LevelsConfiguration": )" + Levels("m", 31) + "}";
        registry->Register(std::make_shared<const DailyChallengeConfiguration>(*DailyChallengeConfiguration::Parse(month)));
        Tutorials(0);
    }
    // A later registration takes the place of the earlier one: the constructor installs an empty
    // list, and Tutorials(2) then brings t_1 and t_2.
    void Tutorials(int count) {
        const std::string text = R"({"TutorialLevelsConfiguration": )" + Levels("t", count) + "}";
        registry->Register(
            std::make_shared<const DailyChallengeGeneralConfiguration>(*DailyChallengeGeneralConfiguration::Parse(text)));
    }
    // The day is a parameter rather than the member, so that a test can pass null.
    DailyChallengeLevelChoice Choice(std::shared_ptr<DailyChallengeDateState> day) {
        return DailyChallengeLevelChoice(std::make_shared<DailyChallengeConfigurationProvider>(registry),
                                         std::make_shared<DailyChallengeGeneralConfigurationProvider>(registry), profile,
                                         std::move(day));
    }
    std::string Chosen() {
        const auto level = Choice(date).GetLevelConfiguration();
        // A missing level and a level without an id give different strings, so a failure shows
        // which it was.
        return level ? level->Id().value_or("<null>") : "none";
    }
};

TEST_F(DailyChallengeLevelChoiceTest, TheDayInTheDateStateChoosesFromTheProvidersAndTheProfile) {
    EXPECT_EQ(Chosen(), "m_3");
    date->SetValue(Engine::DateTime(2026, 5, 20, 9, 0, 0, Engine::DateTimeKind::Local));
    EXPECT_EQ(Chosen(), "m_20") << "the date is read at each choice";

    // A first tutorial day is recorded in the profile and chosen again for that day.
    Tutorials(2);
    // With tutorials available the 20th gets the first of them instead of m_20, and asking again
    // does not move on to t_2.
    EXPECT_EQ(Chosen(), "t_1");
    EXPECT_EQ(profile->DailyChallengeData()->TutorialLevels.size(), 1u);
    EXPECT_EQ(Chosen(), "t_1");
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(DailyChallengeLevelChoiceTest, AMissingPieceGivesNoLevelAndNamesIt) {
    EXPECT_EQ(Choice(nullptr).GetLevelConfiguration(), nullptr);
    EXPECT_TRUE(log->Contains("DailyChallengeDateState is missing"));
    profile->SetDailyChallengeData(nullptr);
    EXPECT_EQ(Chosen(), "none");
    EXPECT_TRUE(log->Contains("the profile's DailyChallengeData is missing"));
}

TEST_F(DailyChallengeLevelChoiceTest, BeforeTheStartUpDownloadTheProvidersRefuse) {
    // Choice builds its providers from this member, so an empty registry here undoes the
    // constructor's registrations.
    registry = std::make_shared<DownloadedConfigurations>();
    EXPECT_THROW(Chosen(), Engine::InvalidOperationError);
}

} // namespace
} // namespace Client::Runtime
