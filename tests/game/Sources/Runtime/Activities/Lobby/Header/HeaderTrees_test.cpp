/*
 * Runs the header's lives and name trees on real scene objects and reads what their labels show. A
 * change in the profile reaches a runner, the runner runs its tree, and the tree fills the view,
 * so the tests step a frame between a change and its check. Components are added and wired while
 * their object is inactive, and the object is activated last. The profile, the configuration and
 * the clock come from the shared base fixture.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Lives/PlayerLivesView.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/PlayerNameView.h"
#include "game/Sources/Runtime/Activities/Shared/Profile/ProfileChangedRunners.h"
#include "game/Sources/Runtime/Activities/Shared/Lives/ShowPlayerLivesBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/ShowPlayerNameBehaviorTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/Activities/Lobby/Header/ProfileTreeTest.h"

namespace Client::Runtime::Testing {
namespace {

namespace BTE = BehaviorTree::Engine;

// The header's lives view with its fill tree (cache off) run at each change of the lives and
// of the infinite-lives flag, as the lobby sets them.
struct PlayerLivesViewTest : ProfileTreeTest {
    // Declared before the other members because they are created under its transform, and members
    // are initialised in order of declaration.
    Engine::GameObject& root = Engine::GameObject::Create("Lives");
    Engine::TextLabel& count = Label("LivesText");
    Engine::TextLabel& timer = Label("TimerText");
    Engine::GameObject& infinite = Engine::GameObject::Create("Infinite", &root.GetTransform());
    Engine::GameObject& refill = Engine::GameObject::Create("Refill", &root.GetTransform());

    Engine::TextLabel& Label(const std::string& name) {
        return Engine::GameObject::Create(name, &root.GetTransform()).AddComponent<Engine::TextLabel>();
    }
    template <typename TRunner>
    void Runner(BTE::ComponentBehaviorTree<>& tree) {
        // Both runners are given the same tree, so a change of either value refills the whole
        // view. Each one gets a run instruction component of its own.
        auto& runner = root.AddComponent<TRunner>();
        runner.m_playerProfile = profile;
        runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
        runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&root.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    }
    void Start() {
        root.SetActive(false); // woken once set, as a scene's objects are
        auto& view = root.AddComponent<PlayerLivesView>();
        view.m_livesText = Engine::Ref<Engine::TextLabel>(&count);
        view.m_timerText = Engine::Ref<Engine::TextLabel>(&timer);
        view.m_infiniteLivesView = Engine::Ref<Engine::GameObject>(&infinite);
        view.m_restoreLivesButton = Engine::Ref<Engine::GameObject>(&refill);
        auto& tree = StartedTree<ShowPlayerLivesBehaviorTree>(root);
        tree.m_disableCache = true;
        tree.m_playerLivesView = Engine::Ref<PlayerLivesView>(&view);
        tree.m_playerProfile = profile;
        tree.m_gameConfigurationProvider = configuration;
        Runner<PlayerLivesChangedRunner>(tree);
        Runner<PlayerInfiniteLivesChangedRunner>(tree);
        // Comes after all the wiring, so nothing wakes with an empty reference.
        root.SetActive(true);
        // The first test expects "5/5" without touching the lives after Start, so the first fill
        // must be done within these two frames.
        Frames(2);
    }
    // What the view shows: the count or the timer's text, "+" with the refill button, "∞" with
    // the infinite sign.
    std::string Shown() const {
        // A hidden object adds nothing even if its label still holds text, so one string checks
        // both visibility and content. With 3 of 5 lives it is "3/5 +"; with infinite lives the
        // count and the button drop out, leaving for example "[00:59:05] inf".
        std::string shown;
        if (count.GetGameObject().ActiveSelf()) shown += count.GetText();
        if (timer.GetGameObject().ActiveSelf()) shown += "[" + timer.GetText() + "]";
        if (refill.ActiveSelf()) shown += " +";
        if (infinite.ActiveSelf()) shown += " inf";
        return shown;
    }
};

TEST_F(PlayerLivesViewTest, TheCountFollowsTheLives) {
    profile->SetPlayerLives(5);
    Start();
    EXPECT_EQ(Shown(), "5/5");
    // Below the maximum of 5 the refill button joins the count; going back to 5 has to hide it
    // again.
    profile->SetPlayerLives(3);
    Frames(1);
    EXPECT_EQ(Shown(), "3/5 +");
    profile->SetPlayerLives(4);
    Frames(1);
    EXPECT_EQ(Shown(), "4/5 +");
    profile->SetPlayerLives(5);
    Frames(1);
    EXPECT_EQ(Shown(), "5/5");
}

TEST_F(PlayerLivesViewTest, InfiniteLivesShowTheirCountdownInTheFriendlyFormat) {
    struct Case {
        Engine::TimeSpan left;
        const char* shown;
    };
    // A span of a day or more reads in days and hours, while one under an hour reads as a padded
    // clock.
    const Case cases[] = {
        {Engine::TimeSpan(1, 2, 0, 0), "[1d 2h] inf"},
        {Engine::TimeSpan(0, 59, 5), "[00:59:05] inf"},
    };
    profile->SetPlayerLives(2);
    Start();
    for (const Case& c : cases) {
        // The next frame's now plus the time left.
        profile->SetInfiniteLivesDueTime(clock->UtcNow().AddSeconds(0.01) + c.left);
        // Set after the due time, because the change of this flag is what runs the tree and the
        // run needs the new time. The extra 0.01 s above makes up for the 10 ms frame that
        // follows; without it 59:05 would already read a second less.
        profile->SetHasInfiniteLives(true);
        Frames(1);
        EXPECT_EQ(Shown(), c.shown);
        // Brings the count and the button back, and makes the next row's true a real change again.
        profile->SetHasInfiniteLives(false);
        Frames(1);
        EXPECT_EQ(Shown(), "2/5 +");
    }
}

// A name with markup reads as typed.
TEST_F(ProfileTreeTest, TheNameShowsAsTyped) {
    Engine::GameObject& object = Engine::GameObject::Create("Name");
    object.SetActive(false);
    auto& label = object.AddComponent<Engine::TextLabel>();
    // With rich text on, the label would take tags in a name as formatting, which is the case the
    // test is after.
    label.SetRichTextEnabled(true);
    auto& view = object.AddComponent<PlayerNameView>();
    view.m_nameText = Engine::Ref<Engine::TextLabel>(&label);
    auto& tree = StartedTree<ShowPlayerNameBehaviorTree>(object);
    tree.m_playerNameView = Engine::Ref<PlayerNameView>(&view);
    tree.m_playerProfile = profile;
    // Wired by hand, since the Runner helper belongs to the lives fixture and this test uses only
    // the base one.
    auto& runner = object.AddComponent<PlayerNameChangedRunner>();
    runner.m_playerProfile = profile;
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&object.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    object.SetActive(true);
    Frames(1);
    // No name has been set yet, so this is the name the fixture's profile comes with, shown by the
    // first run.
    EXPECT_EQ(label.ShownText(), "Player 1");
    // A closed pair, a tag left open, the tag that itself turns parsing off, and a letter outside
    // ASCII. ShownText is compared because it is the text after markup handling that must equal
    // the name.
    for (const char* name : {"<b>Bob</b>", "a<color=red>b", "<noparse>x</noparse>", "Zoë"}) {
        profile->SetPlayerName(name);
        Frames(1);
        EXPECT_EQ(label.ShownText(), name);
    }
}

} // namespace
} // namespace Client::Runtime::Testing
