#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeaderboardLeagueTrophyCollection.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Render/Texture.h"
#include "engine/Storage/Resources.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

struct LeagueTrophiesTest : Engine::Testing::EngineTest {};

// The colour most pixels of the picture have, ignoring clear ones.
Engine::Color32 MainColour(const Engine::Sprite& sprite) {
    auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(sprite.GetTexture());
    std::map<std::tuple<int, int, int>, int> counts;
    for (int x = 0; x < texture->Width(); ++x)
        for (int y = 0; y < texture->Height(); ++y)
            if (const auto pixel = static_cast<Engine::Color32>(texture->GetPixel(x, y)); pixel.a == 255) ++counts[{pixel.r, pixel.g, pixel.b}];
    std::tuple<int, int, int> best{};
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) best = colour, most = count;
    return {static_cast<std::uint8_t>(std::get<0>(best)), static_cast<std::uint8_t>(std::get<1>(best)),
            static_cast<std::uint8_t>(std::get<2>(best)), 255};
}

// Every league of the built-in leagues configuration has its own trophy, each in its metal's
// colour, so no screen of a built-in league draws an empty trophy.
TEST_F(LeagueTrophiesTest, EveryBuiltInLeagueHasItsOwnPicture) {
    const auto configuration = nlohmann::ordered_json::parse(*Engine::Resources::LoadText("LeaguesConfiguration"));
    std::vector<std::string> leagues;
    for (const auto& [setId, set] : configuration.at("LeaguesSet").items())
        for (const auto& league : set.at("Leagues")) leagues.push_back(league.at("LeagueId").get<std::string>());
    ASSERT_FALSE(leagues.empty());

    const auto trophies = LeaderboardLeagueTrophyCollection::BuiltIn();
    std::set<const Engine::Sprite*> pictures;
    for (const std::string& league : leagues) {
        const LeaderboardLeagueTrophyData* trophy = trophies->Find(league);
        ASSERT_NE(trophy, nullptr) << league;
        ASSERT_NE(trophy->TrophySprite(), nullptr) << league;
        EXPECT_EQ(trophy->TrophySprite()->GetRect().width, 16) << league;
        pictures.insert(trophy->TrophySprite().get());
    }
    EXPECT_EQ(pictures.size(), leagues.size()) << "one picture per league";
    EXPECT_EQ(MainColour(*trophies->Find("bronze")->TrophySprite()), (Engine::Color32{0xcd, 0x7f, 0x32, 255}));
    EXPECT_EQ(MainColour(*trophies->Find("silver")->TrophySprite()), (Engine::Color32{0xc0, 0xc8, 0xd8, 255}));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

// The first entry of an id counts; a league without a trophy, or without a picture, or no
// collection at all gives no picture and a warning naming the league.
TEST_F(LeagueTrophiesTest, TheFirstEntryCountsAndAMissingOneIsWarned) {
    const auto trophies = LeaderboardLeagueTrophyCollection::Parse(R"({"Trophies": [
        {"TrophyId": "a", "TrophySprite": {"Palette": {"r": "#ff0000"}, "Pixels": ["r"]}},
        {"TrophyId": "a", "TrophySprite": {"Palette": {"g": "#00ff00"}, "Pixels": ["g"]}},
        {"TrophyId": "bare"}]})");
    ASSERT_EQ(trophies->Trophies().size(), 3u);
    EXPECT_EQ(trophies->Find("a"), &trophies->Trophies()[0]);
    EXPECT_EQ(LeaderboardLeagueTrophyCollection::SpriteOf(trophies.get(), "a", "Test"), trophies->Trophies()[0].TrophySprite());
    const LeaderboardLeagueTrophyCollection* none = nullptr;
    for (const LeaderboardLeagueTrophyCollection* collection : {static_cast<const LeaderboardLeagueTrophyCollection*>(trophies.get()), none})
        for (const char* league : {"gold", "bare"}) {
            log->Clear();
            EXPECT_EQ(LeaderboardLeagueTrophyCollection::SpriteOf(collection, league, "Test"), nullptr) << league;
            EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 1u) << league;
        }
}

// Bad data never throws: it is logged, and what reads is kept.
TEST_F(LeagueTrophiesTest, BadDataIsLoggedAndLeftOut) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"not json", "[", {}},
        {"no list", R"({"Trophies": {}})", {}},
        {"not an object", R"([1])", {}},
        {"an entry without id", R"({"Trophies": [{"TrophySprite": {}}, 3, {"TrophyId": 5}, {"TrophyId": "b"}]})", {"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        std::vector<std::string> ids;
        const auto trophies = LeaderboardLeagueTrophyCollection::Parse(c.text); // held: the loop reads its list
        for (const auto& trophy : trophies->Trophies()) ids.push_back(trophy.TrophyId());
        EXPECT_EQ(ids, c.ids);
        EXPECT_GE(log->Count(Engine::LogLevel::Error), 1u);
    }
}

} // namespace
} // namespace Client::Runtime
