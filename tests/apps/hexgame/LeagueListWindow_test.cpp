#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardScene.h"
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

// The league screen over the rows for a player "Hexplorer" in 6th place of 15 in the silver
// league of three, with 100 points and the avatar given; drawn once its moves are over.
void OpenSixthOfFifteen(Hexgame::Testing::WindowRun& run, LeagueRows rows, std::optional<std::string> avatarId = {}) {
    auto profile = std::make_shared<PlayerProfile>("Hexplorer");
    profile->SetAvatarId(std::move(avatarId));
    profile->LeagueSetId = "main";
    profile->SetLeagueId(std::string("silver"));
    profile->SetLeagueStartDate(Engine::DateTime::UtcNow());
    profile->LeagueUnlocked = true;
    profile->LeagueTutorialShown = true;
    auto leagues = std::make_shared<LeaguesConfiguration>();
    leagues->Version = LeaguesConfiguration::AcceptedVersion;
    leagues->DisplayedBotsCountAbovePlayer = 3;
    leagues->DisplayedBotsCountBelowPlayer = 3;
    LeaguesSetConfiguration set;
    for (const char* id : {"bronze", "silver", "gold"}) {
        LeagueLeaderboardConfiguration league;
        league.LeagueId = id;
        league.LeagueSize = 15;
        league.LeagueTopPlaces = 3;
        league.LeagueBottomPlaces = 3;
        league.LeagueTimeDuration = 7 * 24 * 3600;
        set.Leagues.push_back(league);
    }
    leagues->LeaguesSet.Set("main", set);
    profile->SetLeagueScore(100);
    Hexgame::Testing::OpenLeague(run, profile, leagues, std::move(rows));
    run.driver.Step(200);
}

// The league screen in a real window for a player in 6th place of 15: the title, the
// countdown, the rows around the player with the player's row in its own colour.
TEST(HexgameWindow, TheLeagueListShowsThePlayersRow) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(540, 960);
    ASSERT_TRUE(run.ok);
    OpenSixthOfFifteen(run, Hexgame::Testing::LeagueTable(6));

    const auto image = run.Shoot("league_list.png");
    ASSERT_TRUE(image);
    for (const char* text : {"League", "Hexplorer", "Rival 5", "Rival 9", "100", "6"})
        EXPECT_NE(run.DrawnText(text), nullptr) << text;
    // The player's row in its own blue around the name.
    const Engine::DrawCommand* name = run.DrawnText("Hexplorer");
    ASSERT_NE(name, nullptr);
    const Engine::Rect area = name->Bounds();
    const Engine::Color32 blue = static_cast<Engine::Color32>(Engine::Color{0.24f, 0.46f, 0.78f, 1});
    bool seen = false;
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width) && !seen; ++x)
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height) && !seen; ++y) {
            const Engine::Color32 at = image->At(x, image->height - 1 - y);
            seen = std::abs(at.r - blue.r) + std::abs(at.g - blue.g) + std::abs(at.b - blue.b) <= 30;
        }
    EXPECT_TRUE(seen) << "the player's row is not drawn in its colour";
}

// The avatar drawn in the row of the name: the "Avatar" image whose box is level with the name.
const Engine::DrawCommand* AvatarOfRow(const Hexgame::Testing::WindowRun& run, const std::string& name) {
    const Engine::DrawCommand* label = run.DrawnText(name);
    if (!label) return nullptr;
    const Engine::Rect row = label->Bounds();
    for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands) {
        if (c.kind != Engine::DrawCommand::Kind::Polygon || c.source != "Avatar") continue;
        const float middle = c.Bounds().center().y;
        if (middle >= row.y && middle <= row.y + row.height) return &c;
    }
    return nullptr;
}

// The share of the picture's opaque texels that the screenshot shows in their own colour at
// the middle of their cell of the drawn box.
double ShareDrawn(const Engine::Sprite& picture, const Engine::Rect& box, const Engine::PixelImage& shot) {
    const std::shared_ptr<const Engine::PixelImage> texels = picture.GetTexture()->Pixels();
    const Engine::Rect uv = picture.UvRect();
    int opaque = 0;
    int matching = 0;
    for (int py = 0; py < texels->height; ++py)
        for (int px = 0; px < texels->width; ++px) {
            const Engine::Color32 want = texels->At(px, py);
            if (want.a < 255) continue;
            const float u = (static_cast<float>(px) + 0.5f) / static_cast<float>(texels->width);
            const float v = 1.0f - (static_cast<float>(py) + 0.5f) / static_cast<float>(texels->height);
            if (u < uv.xMin() || u > uv.xMax() || v < uv.yMin() || v > uv.yMax()) continue;
            const float x = box.x + (u - uv.xMin()) / uv.width * box.width;
            const float y = box.y + (v - uv.yMin()) / uv.height * box.height;
            ++opaque;
            const Engine::Color32 at = shot.At(static_cast<int>(x), shot.height - 1 - static_cast<int>(y));
            if (Hexgame::Testing::ColourDistance(at, want) <= 40) ++matching;
        }
    return opaque == 0 ? 0.0 : static_cast<double>(matching) / opaque;
}

// Mended: every row's avatar was a blank square. Each row draws the picture of the avatar its
// model names, the player's from the profile; a row naming none, or one the collection lacks,
// draws the collection's default (its first).
TEST(HexgameWindow, TheLeagueRowsDrawTheirAvatars) {
    HEX_REQUIRE_WINDOW();
    Hexgame::Testing::WindowRun run(540, 960);
    ASSERT_TRUE(run.ok);
    LeagueRows rows = Hexgame::Testing::LeagueTable(6);
    const struct {
        const char* name;
        const char* named; // the bot's avatar id (the player's: the profile's)
        const char* drawn;
    } cases[] = {
        {"Hexplorer", "avatar_02", "avatar_02"},
        {"Rival 5", "avatar_03", "avatar_03"},
        {"Rival 9", "avatar_05", "avatar_05"},
        {"Rival 7", "", "avatar_01"},
        {"Rival 8", "gone", "avatar_01"},
    };
    for (const auto& row : rows)
        for (const auto& c : cases)
            if (row->BotSaveModel && row->BotSaveModel->Name == c.name) row->BotSaveModel->AvatarId = c.named;
    OpenSixthOfFifteen(run, rows, "avatar_02");
    const std::shared_ptr<AvatarsCollection> avatars = run.runtime.ApplicationContext().Resolve<AvatarsCollection>();

    const auto image = run.Shoot("league_list_avatars.png");
    ASSERT_TRUE(image);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::DrawCommand* drawn = AvatarOfRow(run, c.name);
        ASSERT_NE(drawn, nullptr) << "no avatar level with the name";
        const AvatarData* expected = avatars->Find(c.drawn);
        ASSERT_TRUE(expected && expected->AvatarSprite);
        EXPECT_EQ(drawn->image, expected->AvatarSprite->GetTexture()->Pixels());
        EXPECT_GE(ShareDrawn(*expected->AvatarSprite, drawn->Bounds(), *image), 0.9);
    }
    // Told apart by their pixels: a row drawing the default does not pass for a named one.
    const AvatarData* other = avatars->Find("avatar_03");
    EXPECT_LT(ShareDrawn(*other->AvatarSprite, AvatarOfRow(run, "Rival 7")->Bounds(), *image), 0.9);
}

} // namespace
} // namespace Hexgame
