/*
 * Checks where the player's figure is placed on the streak path, which avatar and idle animation
 * it gets, and how far the camera may travel. The path has to be created first, because the place
 * command puts the figure on the jump point of an entry in the shared list of points. Streak
 * record, profile and end state are set before the command runs, since it reads them as it
 * executes. The camera part needs no figure: it works on the list of points and on plain heights.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Streak/Path/CreateStreakPlayerCommand.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakCameraRange.h"
#include "tests/game/Sources/Runtime/Activities/Streak/StreakPathScene.h"

namespace Client::Runtime::Testing {
namespace {

// Counts its plays; ends at once.
class StreakPlayerCountingEffect final : public Effects::Effect<> {
public:
    int plays = 0;
    Engine::Task<> PlayAsync() override {
        ++plays;
        co_return;
    }
    void Complete() override {}
    bool IsPlaying() const override { return false; }
    float Duration() const override { return 0; }
    // The copy takes over the count reached so far and then counts on its own, so plays of a clone
    // do not show up in the original.
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakPlayerCountingEffect>(*this); }
};

struct StreakPlayerTest : StreakPathScene {
    std::shared_ptr<AvatarsCollection> avatars = std::make_shared<AvatarsCollection>();
    Engine::Ref<StreakPlayerView> player;
    Engine::Ref<StreakPlayerCountingEffect> idle;
    Engine::Ref<StreakPlayerCountingEffect> balloon;
    Engine::Ref<IsStreakEndState> ended;
    Engine::Ref<CreateStreakPlayerCommand> place;

    StreakPlayerTest() {
        // The order matters: fox, at index 0, is the one shown when an id cannot be found, and
        // owl, at index 1, proves that a known id is looked up.
        for (const char* id : {"fox", "owl"})
            avatars->Avatars.push_back({id, Engine::Sprite::CreateRegularPolygon(4, 1.0f, 45.0f, id)});
        Engine::GameObject& figure = Engine::GameObject::Create("StreakPlayer");
        player = figure.AddComponent<StreakPlayerView>();
        player->m_avatar = Child(figure, "Avatar")->AddComponent<Engine::SpriteRenderer>();
        idle = Child(figure, "Idle")->AddComponent<StreakPlayerCountingEffect>();
        balloon = Child(figure, "IdleBaloon")->AddComponent<StreakPlayerCountingEffect>();
        // The view gets the same effect objects under their base type, so a play started by the
        // command is counted in the members the tests read.
        player->m_idleSkeleton = Engine::Ref<Effects::Effect<>>(idle.Get());
        player->m_idleBaloonSkeleton = Engine::Ref<Effects::Effect<>>(balloon.Get());
        Engine::GameObject& logic = Engine::GameObject::Create("Player");
        ended = logic.AddComponent<IsStreakEndState>();
        place = logic.AddComponent<CreateStreakPlayerCommand>();
        place->m_playerProfile = profile;
        place->m_streakPlayerView = player;
        place->m_streakPointsState = points;
        place->m_avatarsCollection = avatars;
        place->m_isStreakEndState = ended;
    }
    Engine::Vector3 JumpPointOf(int index) const { return Point(index).m_jumpPoint->Position(); }
};

TEST_F(StreakPlayerTest, TheFigureStandsOnTheShownProgressOrBelowTheTopWhenOffered) {
    struct Case {
        const char* what;
        bool joined;
        bool ended;
        int index;
        int balloonPlays;
    };
    // Progress 9 is held and 7 was shown last, so a joined or ended streak must use entry 7 and
    // play the balloon once. A streak only offered uses entry 9, one below the top target 10,
    // without the balloon.
    for (const Case& c : std::vector<Case>{{"joined", true, false, 7, 1}, {"ended", false, true, 7, 1}, {"offered", false, false, 9, 0}}) {
        SCOPED_TRACE(c.what);
        points->Clear();
        // The figure and its effects live through all cases, so the count starts again for each.
        balloon->plays = 0;
        StreakConfiguration configuration = Rotating(std::string("player_") + c.what);
        // Drops the milestones the configuration came with, so that 3, 6 and 10 are the only
        // targets and 10 is the top.
        configuration.WinStreak = {};
        for (int target : {3, 6, 10}) configuration.WinStreak.Set(target, RewardsMap{{"coins", target}});
        Offer({configuration});
        service->GenerateNewStreak();
        if (c.joined) Record().Join();
        Record().SetProgress(9);
        Record().SetPrevProgress(7);
        ended->SetValue(c.ended);
        create->Execute();
        place->Execute();
        EXPECT_EQ(player->GetTransform().Position(), JumpPointOf(c.index));
        EXPECT_EQ(balloon->plays, c.balloonPlays);
        EXPECT_EQ(idle->plays, 0);
    }
}

TEST_F(StreakPlayerTest, AnAvatarTheCollectionLacksShowsItsFirst) {
    Running({3, 6, 10}, 2, 2);
    create->Execute();
    profile->SetAvatarId("owl");
    place->Execute();
    EXPECT_EQ(player->m_avatar->GetSprite(), avatars->Avatars[1].AvatarSprite);
    for (const char* id : {"none-such", ""}) {
        SCOPED_TRACE(id);
        profile->SetAvatarId(*id ? std::optional<std::string>(id) : std::nullopt);
        // Cleared for each id, so the single warning expected below belongs to this call.
        log->Clear();
        place->Execute();
        EXPECT_EQ(player->m_avatar->GetSprite(), avatars->Avatars[0].AvatarSprite);
        EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 1u);
        EXPECT_EQ(player->GetTransform().Position(), JumpPointOf(2)) << "the figure is placed all the same";
    }
}

TEST_F(StreakPlayerTest, TheCameraRangeAndTheHeightOfAProgress) {
    Running({3, 6, 10}, 0, 0);
    create->Execute();
    const float fy = F().y;
    // The expected heights fit 2.0 plus 1.7 per win plus 0.45 for each target strictly below the
    // progress. For 9 these targets are 3 and 6: 2.0 + 15.3 + 0.9 = 18.2. For 6 only target 3
    // counts, as a milestone does not add its own gap.
    EXPECT_NEAR(StreakCameraRange::HeightOfProgress(fy, 9, {3, 6, 10}), fy + 18.2f, 1e-4f);
    EXPECT_NEAR(StreakCameraRange::HeightOfProgress(fy, 6, {3, 6, 10}), fy + 2.0f + 10.2f + 0.45f, 1e-4f) << "only targets below";
    EXPECT_NEAR(StreakCameraRange::HeightOfProgress(fy, 0, {3, 6, 10}), fy + 2.0f, 1e-4f);
    const StreakCameraRange range = StreakCameraRange::Of(*points);
    EXPECT_NEAR(range.lowY, fy + 6.8f, 1e-4f);
    // The upper end is the height of the last milestone, 10.
    EXPECT_NEAR(range.highY, fy + 19.45f, 1e-4f);
    EXPECT_EQ(range.Clamp(-100.0f), range.lowY);
    EXPECT_EQ(range.Clamp(100.0f), range.highY);

    points->Clear();
    Running(std::vector<int>{2}, 0, 0);
    create->Execute();
    const StreakCameraRange shortPath = StreakCameraRange::Of(*points);
    // Two wins reach 2.45 + 3.4 = 5.85, below the lower end of 6.8, so the ends of the range
    // cross. std::clamp is undefined for such bounds; here the lower end has to win for whatever
    // height is asked.
    ASSERT_GT(shortPath.lowY, shortPath.highY) << "a path of 2 wins is 5.85 high";
    for (float y : {-100.0f, 0.0f, 100.0f}) EXPECT_EQ(shortPath.Clamp(y), shortPath.lowY);
}

} // namespace
} // namespace Client::Runtime::Testing
