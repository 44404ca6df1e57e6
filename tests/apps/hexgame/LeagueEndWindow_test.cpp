/*
 * Plays the end of a league in a real window and checks two screens in turn, the reward panel and
 * then the next league. The profile and the league data are made so that the league is already
 * over when it is opened, and hiding the panel's content lets the flow go on to the second screen.
 * Texts are looked up in the draw list; trophies and the medal are checked by taking a rectangle
 * from that list and searching the captured picture there for a colour.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardScene.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeaderboardLeagueRewardPanelView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueEndLook.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueOutcomeViews.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "tests/apps/hexgame/LeagueWindow.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;

// True when a pixel within `margin` of `area` (the draw list's coordinates, y up) is within 30
// of `want`.
bool SeenAround(const Engine::PixelImage& image, Engine::Rect area, Engine::Color want, int margin) {
    const Engine::Color32 colour = static_cast<Engine::Color32>(want);
    // The margin widens the rectangle on all four sides: x = 100, width 20 and margin 5 scan
    // columns 95 to 124.
    for (int x = static_cast<int>(area.x) - margin; x < static_cast<int>(area.x + area.width) + margin; ++x)
        for (int y = static_cast<int>(area.y) - margin; y < static_cast<int>(area.y + area.height) + margin; ++y) {
            // A widened or partly hidden rectangle can reach past the picture, so such positions
            // are skipped before a pixel is read.
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            if (Hexgame::Testing::ColourDistance(image.At(x, image.height - 1 - y), colour) <= 30) return true;
        }
    return false;
}

// Where `image` was drawn in the last frame; none when it was not.
std::optional<Engine::Rect> DrawnAt(const Hexgame::Testing::WindowRun& run, const Engine::Ref<Engine::Image>& image) {
    // The command is matched by the address of the image's game object, and the first match wins.
    // The list is that of the last frame, so ask before stepping further if the result is to fit a
    // picture already taken.
    for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
        if (image && c.object == &image->GetGameObject()) return c.Bounds();
    return std::nullopt;
}

// As bytes the two colours are (205, 127, 50) and (192, 200, 216). Their channel differences add
// up to 13 + 73 + 166 = 252, far beyond the tolerance of 30, so the trophies can be told apart.
constexpr Engine::Color Bronze{0xcd / 255.0f, 0x7f / 255.0f, 0x32 / 255.0f, 1};
constexpr Engine::Color Silver{0xc0 / 255.0f, 0xc8 / 255.0f, 0xd8 / 255.0f, 1};

// The league's end in a real window for the winner of an ended "bronze": the reward panel
// with its amount, claim and bronze trophy, then, the panel closed, the next-league screen with
// the place, "Silver", its silver trophy and the gold medal.
TEST(HexgameWindow, TheLeagueEndShowsTheRewardThenTheNextLeague) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(540, 960);
    ASSERT_TRUE(run.ok);
    auto profile = std::make_shared<PlayerProfile>("Hexplorer");
    profile->LeagueSetId = "main";
    profile->SetLeagueId(std::string("bronze"));
    // Eight days back against a duration of seven days: the league ended a day ago, which is what
    // brings up the end screens.
    profile->SetLeagueStartDate(Engine::DateTime::UtcNow() - Engine::TimeSpan::FromDays(8));
    profile->LeagueUnlocked = true;
    profile->LeagueTutorialShown = true;
    auto leagues = std::make_shared<LeaguesConfiguration>();
    leagues->Version = LeaguesConfiguration::AcceptedVersion;
    leagues->DisplayedBotsCountAbovePlayer = 3;
    leagues->DisplayedBotsCountBelowPlayer = 3;
    LeaguesSetConfiguration set;
    // The order matters: "silver" follows "bronze" in the set and is the league the second screen
    // must name.
    for (const auto& [id, name] : {std::pair{"bronze", "Bronze"}, std::pair{"silver", "Silver"}}) {
        LeagueLeaderboardConfiguration league;
        league.LeagueId = id;
        league.LeagueName = name;
        league.LeagueSize = 15;
        league.LeagueTopPlaces = 3;
        league.LeagueBottomPlaces = 3;
        league.LeagueTimeDuration = 7 * 24 * 3600;
        // Only place 1 has a reward here, and its 300 coins are the "x300" looked for on the
        // panel.
        league.LeaguePlaceRewards.Set(1, RewardsMap{{"coins", 300}});
        set.Leagues.push_back(league);
    }
    leagues->LeaguesSet.Set("main", set);
    profile->SetLeagueScore(150);
    // Opened only after the profile and the configuration are complete, with a table made for
    // place 1, which lies within the top 3 places of the league.
    Hexgame::Testing::OpenLeague(run, profile, leagues, Hexgame::Testing::LeagueTable(1));
    run.driver.Step(240);

    const auto panelShot = run.Shoot("league_reward_panel.png");
    ASSERT_TRUE(panelShot);
    for (const char* text : {LeagueEndLook::RewardTitle, "Bronze", "x300", LeagueEndLook::ClaimText})
        EXPECT_NE(run.DrawnText(text), nullptr) << text;
    const auto panelTrophy = DrawnAt(run, run.runtime.Scenes().FindObjectOfType<LeaderboardLeagueRewardPanelView>(true)->m_trophyIcon);
    // Kept apart from the colour check, so that a trophy missing from the draw list and one drawn
    // in another colour give different messages.
    ASSERT_TRUE(panelTrophy) << "the trophy is not drawn";
    EXPECT_TRUE(SeenAround(*panelShot, *panelTrophy, Bronze, 0)) << "the bronze trophy is not drawn";

    // Closed as the claim closes it; the end check goes on to the outcome.
    run.runtime.Scenes().FindObjectOfType<LeaderboardLeagueRewardPanelView>(true)->m_content->SetActive(false);
    // Gives the running flow frames in which to notice the hidden content and bring up the next
    // screen.
    run.driver.Step(30);
    const auto image = run.Shoot("league_next_league.png");
    ASSERT_TRUE(image);
    for (const char* text : {LeagueEndLook::NextLeagueTitle, "Silver", "1", LeagueEndLook::MoveUpText, LeagueEndLook::StayText})
        EXPECT_NE(run.DrawnText(text), nullptr) << text;
    // The gold medal behind the place, under its caption.
    const Engine::DrawCommand* caption = run.DrawnText(LeagueEndLook::PlaceCaption);
    ASSERT_NE(caption, nullptr);
    Engine::Rect area = caption->Bounds();
    // With y counted upwards, subtracting moves the area down, below the caption. A caption at y =
    // 500 with height 20 gives an area from 460 to 480, and the 40 added around it below makes the
    // scan run from 420 to 519.
    area.y -= 2 * area.height;
    const Engine::Color32 gold = static_cast<Engine::Color32>(Engine::Color{1.0f, 0.82f, 0.25f, 1});
    bool seen = false;
    for (int x = static_cast<int>(area.x - 40); x < static_cast<int>(area.x + area.width + 40) && !seen; ++x)
        for (int y = static_cast<int>(area.y - 40); y < static_cast<int>(area.y + area.height + 40) && !seen; ++y) {
            // The 40 pixels added on each side may leave the picture, so positions outside it are
            // passed over.
            if (x < 0 || y < 0 || x >= image->width || y >= image->height) continue;
            const Engine::Color32 at = image->At(x, image->height - 1 - y);
            seen = std::abs(at.r - gold.r) + std::abs(at.g - gold.g) + std::abs(at.b - gold.b) <= 30;
        }
    EXPECT_TRUE(seen) << "the gold medal is not drawn around the place";
    const auto nextTrophy = DrawnAt(run, run.runtime.Scenes().FindObjectOfType<LeaderboardLeagueNextLeagueView>(true)->m_nextTrophyIcon);
    ASSERT_TRUE(nextTrophy) << "the next league's trophy is not drawn";
    EXPECT_TRUE(SeenAround(*image, *nextTrophy, Silver, 0)) << "the silver trophy is not drawn";
    // A single bronze-like pixel fails this, so the margin stays 0 and nothing drawn beside the
    // icon is counted.
    EXPECT_FALSE(SeenAround(*image, *nextTrophy, Bronze, 0)) << "the running league's trophy is drawn for the next";
}

} // namespace
} // namespace Hexgame
