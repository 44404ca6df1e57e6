/*
 * Checks the header's smaller pieces: the text of the life timer, the avatar, the coins counter
 * and the countdown to the next life. The avatar and the coins follow the profile through a runner
 * that runs their tree, and the tests switch that runner off to see whether it still listens. The
 * countdown has no runner; its tree refreshes as time passes, so its test steps enough 10 ms
 * frames to cover a refresh and moves the fake clock for longer waits.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Render/Sprite.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/PlayerAvatarView.h"
#include "game/Sources/Runtime/Activities/Shared/Profile/ProfileChangedRunners.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/ShowPlayerAvatarBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/ShowPlayerLivesTimerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/ShowSoftCurrencyBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/Avatars/ShowPlayerAvatarCommand.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/Activities/Lobby/Header/ProfileTreeTest.h"

namespace Client::Runtime::Testing {
namespace {

namespace BTE = BehaviorTree::Engine;

TEST(ShowPlayerLivesTimerText, WholePartsWithoutLeadingZeros) {
    struct Case {
        Engine::TimeSpan remaining;
        const char* text;
    };
    // The text shows two neighbouring units and drops the rest. 90 minutes become "1h 30m" and 26
    // hours "1d 2h"; a zero second part stays, as in "1d 0h". A negative span reads like zero, so
    // a due time already past never shows a minus sign.
    const Case cases[] = {
        {Engine::TimeSpan(0, 90, 0), "1h 30m"},     {Engine::TimeSpan(0, 59, 59), "59m 59s"}, {Engine::TimeSpan(26, 0, 0), "1d 2h"},
        {Engine::TimeSpan(0, 4, 5), "4m 5s"},       {Engine::TimeSpan(1, 0, 0), "1h 0m"},     {Engine::TimeSpan(24, 0, 0), "1d 0h"},
        {Engine::TimeSpan(0, 0, 0), "0m 0s"},       {Engine::TimeSpan(0, 0, -5), "0m 0s"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShowPlayerLivesTimerBehaviorTree::TimeLeftText(c.remaining), c.text) << c.remaining;
}

// The header's pieces on objects of the test scene, the avatars "a" and "b" with pictures of
// their own.
struct HeaderViewsTest : ProfileTreeTest {
    // Both pictures have the same shape, so the tests tell them apart by comparing pointers with
    // these members.
    std::shared_ptr<Engine::Sprite> pictureA = Engine::Sprite::CreateRegularPolygon(4, 1, 0, "a");
    std::shared_ptr<Engine::Sprite> pictureB = Engine::Sprite::CreateRegularPolygon(4, 1, 0, "b");
    std::shared_ptr<AvatarsCollection> avatars = std::make_shared<AvatarsCollection>();

    // The id "a" is listed twice with different pictures, so a search that took the last match
    // would show "a2" and fail the avatar test.
    HeaderViewsTest() { avatars->Avatars = {{"a", pictureA}, {"b", pictureB}, {"a", Engine::Sprite::CreateRegularPolygon(4, 1, 0, "a2")}}; }

    // Returns the runner so that a test can disable it and read the status of its last run.
    template <typename TRunner>
    TRunner& Runner(Engine::GameObject& object, BTE::ComponentBehaviorTree<>& tree) {
        auto& runner = object.AddComponent<TRunner>();
        runner.m_playerProfile = profile;
        runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
        runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&object.AddComponent<BTE::BehaviorTreeYieldInstruction>());
        return runner;
    }
};

// The first avatar with the profile's id (ordinal) shows; an unknown id fails the tree and
// keeps the picture; the avatar runner follows the id even while disabled.
TEST_F(HeaderViewsTest, TheAvatarFollowsTheProfileAndAnUnknownIdKeepsThePicture) {
    Engine::GameObject& object = Engine::GameObject::Create("Avatar");
    object.SetActive(false); // woken once set, as a scene's objects are
    auto& image = object.AddComponent<Engine::Image>();
    auto& command = object.AddComponent<ShowPlayerAvatarCommand>();
    command.m_avatarImage = Engine::Ref<Engine::Image>(&image);
    command.m_avatarsCollection = avatars;
    command.m_playerProfile = profile;
    auto& view = object.AddComponent<PlayerAvatarView>();
    // The tree reaches the picture in steps: it holds the view, the view holds the command, and
    // the command sets the image from the collection by the profile's id.
    view.m_showAvatarCommand = Engine::Ref<ShowPlayerAvatarCommand>(&command);
    auto& tree = object.AddComponent<ShowPlayerAvatarBehaviorTree>();
    tree.m_playerAvatarView = Engine::Ref<PlayerAvatarView>(&view);
    auto& runner = Runner<PlayerAvatarIdChangedRunner>(object, tree);
    object.SetActive(true);
    Frames(1);

    profile->SetAvatarId(std::string("a"));
    Frames(1);
    EXPECT_EQ(image.GetSprite(), pictureA) << "the first avatar of the id";
    // The runner stays disabled for the rest of the test, so the unknown ids below also arrive
    // through a disabled runner.
    runner.SetEnabled(false);
    profile->SetAvatarId(std::string("b"));
    Frames(1);
    EXPECT_EQ(image.GetSprite(), pictureB) << "the avatar runner listens while disabled";
    // Success is checked here so that the Failure expected below is known to come from the unknown
    // ids.
    EXPECT_EQ(runner.Status(), BehaviorTree::NodeStatus::Success);

    // "A" differs from a listed id only by case, so a search that ignored case would wrongly find
    // pictureA.
    for (const char* unknown : {"A", "c", ""}) {
        profile->SetAvatarId(std::string(unknown));
        Frames(1);
        EXPECT_EQ(image.GetSprite(), pictureB) << unknown;
        EXPECT_EQ(runner.Status(), BehaviorTree::NodeStatus::Failure) << unknown;
    }
    // With no id at all the command is called directly, without a frame in between, so its error
    // is seen here and not as a status of the tree. It must throw before it touches the image.
    profile->SetAvatarId(std::nullopt);
    EXPECT_THROW(command.Execute(), Engine::InvalidOperationError);
    EXPECT_EQ(image.GetSprite(), pictureB);
}

// The coins runner listens only while enabled; the label reads the coins as plain digits.
TEST_F(HeaderViewsTest, TheCoinsRunnerListensOnlyWhileEnabled) {
    Engine::GameObject& object = Engine::GameObject::Create("Coins");
    object.SetActive(false);
    auto& label = object.AddComponent<Engine::TextLabel>();
    auto& view = object.AddComponent<SoftCurrencyView>();
    view.m_coinsAmount = Engine::Ref<Engine::TextLabel>(&label);
    auto& tree = object.AddComponent<ShowSoftCurrencyBehaviorTree>();
    tree.m_softCurrencyView = Engine::Ref<SoftCurrencyView>(&view);
    tree.m_playerProfile = profile;
    auto& runner = Runner<SoftCurrencyChangedRunner>(object, tree);
    object.SetActive(true);
    Frames(1);
    profile->SetSoftCurrency(12345);
    Frames(1);
    EXPECT_EQ(label.GetText(), "12345");
    // The 7 set while disabled must leave "12345" in place. The test then sets 8 after enabling,
    // so it does not say whether enabling alone would catch up on a missed change.
    runner.SetEnabled(false);
    profile->SetSoftCurrency(7);
    Frames(1);
    EXPECT_EQ(label.GetText(), "12345");
    runner.SetEnabled(true);
    profile->SetSoftCurrency(8);
    Frames(1);
    EXPECT_EQ(label.GetText(), "8");
}

// The next-life countdown: hidden at the maximum within one refresh, shown one below with the
// whole interval counting down.
TEST_F(HeaderViewsTest, TheNextLifeCountdownShowsBelowTheMaximum) {
    Engine::GameObject& timer = Engine::GameObject::Create("Timer");
    auto& text = timer.AddComponent<Engine::TextLabel>();
    // The tree gets an object of its own, so hiding the timer object does not switch off the
    // object the tree runs on and the timer can be shown again.
    auto& tree = Started<ShowPlayerLivesTimerBehaviorTree>();
    tree.m_timer = Engine::Ref<Engine::GameObject>(&timer);
    tree.m_timerText = Engine::Ref<Engine::TextLabel>(&text);
    tree.m_playerProfile = profile;
    tree.m_gameConfigurationProvider = configuration;
    profile->SetPlayerLives(MaxLives);
    // Ten frames of 10 ms make 100 ms; the later checks step eleven, to be past a refresh whenever
    // the last one fell.
    Frames(10);
    EXPECT_FALSE(timer.ActiveSelf());

    profile->SetPlayerLives(MaxLives - 1);
    // Starts the interval at this moment, so the full 1800 s lie ahead. After about 0.1 s some
    // 1799.9 s remain, and whole seconds give "29m 59s".
    profile->SetPlayerLivesLastUpdateTime(clock->UtcNow());
    Frames(11);
    EXPECT_TRUE(timer.ActiveSelf());
    EXPECT_EQ(text.GetText(), "29m 59s") << "the interval less the refresh";
    // Moves 1500 s on, leaving a little under 300 s, which reads "4m 59s".
    clock->SetUtcNow(clock->UtcNow().AddSeconds(25 * 60));
    Frames(11);
    EXPECT_EQ(text.GetText(), "4m 59s");

    // Reaching the maximum in the middle of a countdown must hide the timer, although its interval
    // has not run out.
    profile->SetPlayerLives(MaxLives);
    Frames(11);
    EXPECT_FALSE(timer.ActiveSelf()) << "hidden within one refresh";
}

} // namespace
} // namespace Client::Runtime::Testing
