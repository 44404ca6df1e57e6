/*
 * Runs the commands that fill a league row and its zone label on views of the loaded scene, and
 * reads the result from the images, texts and objects of those views. The fixtures load the scene
 * over a table of 30 with the player at 12, then take a list row from the scene's factory and a
 * row of the top panel. A test fills the same row several times, so each fill has to replace what
 * the last one left. The label also depends on the zone stored in the profile by the call before,
 * so there the order of calls decides the result.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RichText.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/ILeagueLeaderboardItemFactory.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/InitLeagueLeaderboardItemCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/ShowLeagueLeaderboardPlayerItemLabelCommand.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "tests/game/Sources/Runtime/Activities/Leaderboard/LeaderboardSceneWorld.h"

namespace Client::Runtime::Testing {
namespace {

// The scene's row template and a top-panel row, filled by their own commands.
struct LeagueRowTest : LeaderboardSceneWorld {
    Engine::Ref<LeaderboardLeagueItemView> row;
    Engine::Ref<LeaderboardLeagueItemView> top;

    LeagueRowTest() {
        Table(30, 12);
        Load();
        // The factory lives in the scene's own container, so Load() has to come first.
        row = runtime.Scenes()
                  .GetSceneByName(LeaderboardScene::Name)
                  .Container()
                  ->Resolve<ILeagueLeaderboardItemFactory>()
                  ->Create();
        top = Object("Top1")->GetComponent<LeaderboardLeagueItemView>();
        // A picture of each avatar's own, so that a row shows which one it took.
        const std::shared_ptr<Engine::Sprite> pictures[] = {Look::Shapes::Circle(), Look::Shapes::Star(), Look::Shapes::Diamond()};
        // The index wraps after three pictures: neighbours in the collection differ, while avatars
        // 0 and 3 would share one.
        for (std::size_t i = 0; i < avatars->Avatars.size(); ++i) avatars->Avatars[i].AvatarSprite = pictures[i % 3];
    }
    InitLeagueLeaderboardItemCommand& Init(const Engine::Ref<LeaderboardLeagueItemView>& view) {
        return *view->InitLeagueLeaderboardItemCommand();
    }
    // Places other than 1 and 2 read the third medal, so callers pass 1 to 3.
    bool Medal(int place) {
        InitLeagueLeaderboardItemCommand& init = Init(row);
        return (place == 1 ? init.m_medalTop1 : place == 2 ? init.m_medalTop2 : init.m_medalTop3)->ActiveSelf();
    }
};

TEST_F(LeagueRowTest, ARowTakesTheLookOfItsPlaceAndOfThePlayer) {
    // The tags show that the player's name is escaped before it reaches the rich text label, where
    // it would otherwise be read as markup.
    profile->SetPlayerName("<b>Me</b>");
    profile->SetAvatarId("av1");
    auto bot = std::make_shared<BotSaveModel>(BotSaveModel{"7", "Bot7", "av2", "a", 1, 0.5f});
    struct Case {
        const char* name;
        std::shared_ptr<LeagueLeaderboardPlayerModel> model;
        bool me;
        int medal; // 0: none
    };
    // One row is used for the three cases, so their order matters: place 2 lights a medal, place 4
    // has to put it out again, and place 1 lights a different one.
    for (const Case& c :
         {Case{"the player in place 2", std::make_shared<LeagueLeaderboardPlayerModel>(2, 40, true, nullptr), true, 2},
          Case{"a bot in place 4", std::make_shared<LeagueLeaderboardPlayerModel>(4, 30, false, bot), false, 0},
          Case{"a bot in place 1", std::make_shared<LeagueLeaderboardPlayerModel>(1, 90, false, bot), false, 1}}) {
        SCOPED_TRACE(c.name);
        InitLeagueLeaderboardItemCommand& init = Init(row);
        init.Execute(c.model);
        EXPECT_EQ(init.m_position->GetText(), std::to_string(c.model->Position));
        EXPECT_EQ(init.m_score->GetText(), std::to_string(c.model->Score));
        EXPECT_EQ(init.m_name->GetText(), c.me ? Engine::RichText::Escape("<b>Me</b>") : "Bot7");
        EXPECT_EQ(init.m_position->GetColor(), c.me ? init.m_isMePositionColor : init.m_regularPositionColor);
        // Being the player counts before the place: the player's own look comes first, then the
        // look of place 1, then the regular one. The font below follows the same order.
        const auto expectedBg = c.me ? init.m_isMeBg : c.model->Position == 1 ? init.m_firstBg : init.m_regularBg;
        EXPECT_EQ(init.m_background->GetSprite(), expectedBg);
        const auto expectedFont = c.me                     ? init.m_isMeFontMaterial
                                  : c.model->Position == 1 ? init.m_top1FontMaterial
                                                           : init.m_regularFontMaterial;
        EXPECT_EQ(init.m_name->GetMaterial(), expectedFont);
        // The three medals are read in each round, so one left lit by the round before fails the
        // test. A `medal` of 0 matches no place and asks for them to be off.
        for (int place = 1; place <= 3; ++place)
            EXPECT_EQ(Medal(place), place == c.medal) << "medal " << place;
        EXPECT_EQ(init.m_avatar->GetSprite(), avatars->Find(c.me ? "av1" : "av2")->AvatarSprite);
    }
}

TEST_F(LeagueRowTest, ATopPanelRowTakesOnlyTheFirstFiveSteps) {
    InitLeagueLeaderboardItemCommand& init = Init(top);
    // Place 1 changes the font of a list row, as the test above shows, so an unchanged material
    // here means that the top panel's row skips that step.
    const auto before = init.m_name->GetMaterial();
    init.Execute(std::make_shared<LeagueLeaderboardPlayerModel>(
        1, 90, false, std::make_shared<BotSaveModel>(BotSaveModel{"1", "Bot1", "av0", "a", 1, 0.5f})));
    EXPECT_EQ(init.m_background->GetSprite(), init.m_firstBg);
    EXPECT_EQ(init.m_name->GetText(), "Bot1");
    EXPECT_EQ(init.m_name->GetMaterial(), before) << "no font change above the top three";
}

// Mended: a missing avatar failed the whole fill, then left the image empty (a blank square).
// A row naming none, or one the collection lacks (with a warning), shows the default.
TEST_F(LeagueRowTest, ARowNamingNoAvatarOrAMissingOneShowsTheDefaultAndFillsTheRest) {
    const struct {
        const char* name;
        bool me;
        const char* avatarId; // the bot's; for the player's row the profile's (null: none)
        bool warned;
    } cases[] = {
        {"a bot naming none", false, "", false},
        {"a bot naming a missing one", false, "gone", true},
        {"the player naming none", true, nullptr, false},
        {"the player naming a missing one", true, "lost", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InitLeagueLeaderboardItemCommand& init = Init(row);
        // Cleared first, so the default picture seen below was set by this fill and is not left
        // over from the round before.
        init.m_avatar->SetSprite(nullptr);
        // For a bot's row the profile names no avatar, so a warning there can come only from the
        // bot's id.
        profile->SetAvatarId(c.me && c.avatarId ? std::optional<std::string>(c.avatarId) : std::nullopt);
        auto bot = c.me ? nullptr : std::make_shared<BotSaveModel>(BotSaveModel{"9", "Bot9", c.avatarId, "a", 1, 0.5f});
        init.Execute(std::make_shared<LeagueLeaderboardPlayerModel>(4, 30, c.me, bot));
        EXPECT_EQ(init.m_avatar->GetSprite(), avatars->Avatars.front().AvatarSprite);
        // Without this, a default avatar that had no picture itself would pass the line above with
        // a blank image.
        EXPECT_NE(init.m_avatar->GetSprite(), nullptr);
        // A null pointer must not be added to a std::string, so it is replaced before the text is
        // built. Naming no avatar is a normal state and gives no warning; naming one that cannot
        // be found does.
        EXPECT_EQ(Warned(std::string("no avatar '") + (c.avatarId ? c.avatarId : "") + "'"), c.warned);
        // The score is filled in too, so the missing avatar did not end the fill early.
        EXPECT_EQ(init.m_score->GetText(), "30");
    }
}

// The zone label of the template row: the place read from the table and the profile's score.
struct LeagueLabelTest : LeagueRowTest {
    ShowLeagueLeaderboardPlayerItemLabelCommand& Label() { return *row->ShowLeagueLeaderboardPlayerItemLabelCommand(); }
    bool Played() { return Label().m_tooltip->ActiveSelf(); }
    // Hides the tooltip before the call, so Played() tells whether this entry showed it and not an
    // earlier one. The score for the place is set up before Execute(), which ranks the player by
    // it.
    void Enter(int place) {
        Label().m_tooltip->SetActive(false);
        ScoreFor(30, place);
        Label().Execute(place);
    }
};

TEST_F(LeagueLabelTest, TheLabelPlaysOncePerEntryButNeverForTheSetsEnds) {
    struct Step {
        const char* league;
        int place;
        const char* text; // "" : unchanged
        LeaderboardLeaguePlayerLocation band;
        bool played;
    };
    const char* promotion = "Promotion Zone (Top 5 players)";
    const char* demotion = "Demotion Zone (Bottom 5 players)";
    // The steps share one profile and one label. In silver, place 3 enters the promotion zone and
    // plays, 2 stays in it and is silent, 12 leaves it, and 4 enters it again and plays. Outside
    // the zones the text is left alone, so 12 still expects the promotion text.
    for (const Step s : {Step{"silver", 3, promotion, LeaderboardLeaguePlayerLocation::Promotion, true},
                         Step{"silver", 2, promotion, LeaderboardLeaguePlayerLocation::Promotion, false},
                         Step{"silver", 12, promotion, LeaderboardLeaguePlayerLocation::None, false},
                         Step{"silver", 4, promotion, LeaderboardLeaguePlayerLocation::Promotion, true},
                         Step{"silver", 27, demotion, LeaderboardLeaguePlayerLocation::Demotion, true},
                         Step{"silver", 28, demotion, LeaderboardLeaguePlayerLocation::Demotion, false},
                         Step{"top", 12, demotion, LeaderboardLeaguePlayerLocation::None, false},
                         Step{"top", 1, promotion, LeaderboardLeaguePlayerLocation::Promotion, false},
                         Step{"bronze", 12, promotion, LeaderboardLeaguePlayerLocation::None, false},
                         Step{"bronze", 29, demotion, LeaderboardLeaguePlayerLocation::Demotion, false}}) {
        SCOPED_TRACE(std::string(s.league) + " at " + std::to_string(s.place));
        Pin(s.league);
        Enter(s.place);
        EXPECT_EQ(Label().m_text->GetText(), s.text);
        // The zone is stored even where the tooltip stays hidden: "top" at 1 and "bronze" at 29
        // change both the text and the zone but do not play. A step at place 12 comes before each
        // of them, so their silence is not that of staying in one zone.
        EXPECT_EQ(profile->PrevLeaderboardLeaguePlayerLocation, s.band);
        EXPECT_EQ(Played(), s.played);
    }
}

TEST_F(LeagueLabelTest, AScrollOfTheListHidesTheTooltip) {
    Pin("silver");
    Enter(3);
    ASSERT_TRUE(Played());
    auto content = Object("LeagueListContent");
    // A cast to a reference throws if the type is wrong, so there is no null to test for.
    auto& rect = dynamic_cast<Engine::RectTransform&>(content->GetTransform());
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y + 120});
    // A frame has to run for the scroll to take effect on the tooltip.
    frames.Step(1);
    EXPECT_FALSE(Label().m_tooltip->ActiveSelf());
}

TEST_F(LeagueLabelTest, WithoutTheProfilesLeagueSetNothingChanges) {
    // No set has this id, so the zone cannot be worked out. Place 3 of silver would otherwise
    // store Promotion and play, as in the first label test.
    profile->LeagueSetId = "nowhere";
    Pin("silver");
    Enter(3);
    EXPECT_EQ(profile->PrevLeaderboardLeaguePlayerLocation, LeaderboardLeaguePlayerLocation::None);
    EXPECT_FALSE(Played());
    EXPECT_TRUE(Warned("nowhere"));
}

} // namespace
} // namespace Client::Runtime::Testing
