/*
 * Runs three lobby behaviour trees on objects built by hand, without loading the lobby scene, and
 * checks what they leave behind: active arrows, fade states and switched-off trophy objects. Each
 * test creates the objects, fills the tree's public fields and only then lets the tree run. Most
 * runs go through Run, which ticks a tree together with the engine's frames; one test leaves the
 * start to a runner that reacts to tab changes. The fades take real engine time, so whether a tree
 * waited for one shows in IsPlaying and in the alpha.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/HideAddTrophyEffectBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/InitChapterButtonsBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/OnLobbyNavigationSwitchBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/LobbyNavigationChangedRunner.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/effects/Tween/CanvasGroupFadeEffect.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;

struct ChapterPanelTreesTest : Engine::Testing::EngineTest {
    // Ticks the tree a frame at a time until it ends.
    NodeStatus Run(const BehaviorTree::NodePtr& tree, int frames = 600) {
        // OnStart and OnEnd frame each run, so the same node can be run again afterwards.
        tree->OnStart();
        NodeStatus status = NodeStatus::Running;
        // The limit keeps a tree that never ends from hanging the test: after 600 ticks the status
        // is still Running and the caller's check for Success fails.
        for (int i = 0; i < frames && status == NodeStatus::Running; ++i) {
            status = tree->Execute();
            // No frame passes after the final tick, so the caller sees the state at the moment the
            // tree ended. A tree that ends on its first tick uses no engine time at all.
            if (status == NodeStatus::Running) driver.Step();
        }
        tree->OnEnd();
        return status;
    }
    // Each call makes its own object and canvas group, so the hide and show fades of one test
    // never write to the same alpha.
    Effects::Tween::CanvasGroupFadeEffect& Fade(const std::string& name, float from, float to) {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        auto& fade = object.AddComponent<Effects::Tween::CanvasGroupFadeEffect>();
        fade.m_canvasGroup = object.AddComponent<Engine::CanvasGroup>();
        fade.m_from = from;
        fade.m_to = to;
        // Short enough to be over within the 500 ms the tests step, yet long enough to be seen
        // playing after one frame.
        fade.SetDuration(0.3f);
        return fade;
    }
};

// The parse result is dereferenced unchecked, so the JSON must be valid.
std::shared_ptr<ChaptersConfiguration> Chapters(const char* json) {
    return std::make_shared<ChaptersConfiguration>(*ChaptersConfiguration::Parse(json));
}
// Both bounds belong to the chapter: level 9 is the last of this one, and in the next constant
// level 10 opens the second chapter.
constexpr const char* OneChapter = R"({"ChaptersOrder":{"1":{"LevelFrom":0,"LevelTo":9}}})";
constexpr const char* ThreeChapters =
    R"({"ChaptersOrder":{"1":{"LevelFrom":0,"LevelTo":9},"2":{"LevelFrom":10,"LevelTo":19},"3":{"LevelFrom":20,"LevelTo":29}}})";

// The arrows for the player's chapter: (chapters, level, arrows before) → arrows after.
TEST_F(ChapterPanelTreesTest, TheArrowsFollowThePlayersChapter) {
    // The before values differ from the after values wherever the tree has to write, so a tree
    // that does nothing fails every case. The one equal pair is the previous arrow in the first of
    // three chapters, which starts on and stays on.
    struct Case {
        const char* name;
        const char* chapters;
        int level;
        bool previousBefore, nextBefore;
        bool previousAfter, nextAfter;
    };
    for (const Case& test : std::vector<Case>{{"one chapter", OneChapter, 3, true, true, false, false},
                                              {"first of three: previous left as it was", ThreeChapters, 3, true, false, true, true},
                                              {"middle", ThreeChapters, 15, false, false, true, true},
                                              {"last", ThreeChapters, 25, false, true, true, false}}) {
        SCOPED_TRACE(test.name);
        Engine::GameObject& previous = Engine::GameObject::Create("Previous");
        Engine::GameObject& next = Engine::GameObject::Create("Next");
        previous.SetActive(test.previousBefore);
        next.SetActive(test.nextBefore);
        auto& tree = Engine::GameObject::Create("Buttons").AddComponent<InitChapterButtonsBehaviorTree>();
        tree.m_previousButton = previous;
        tree.m_nextButton = next;
        tree.m_chaptersConfiguration = Chapters(test.chapters);
        tree.m_playerProfile = std::make_shared<PlayerProfile>("player");
        tree.m_playerProfile->SetCurrentLevel(test.level);
        EXPECT_EQ(Run(tree.Execute()), NodeStatus::Success);
        EXPECT_EQ(previous.ActiveSelf(), test.previousAfter);
        EXPECT_EQ(next.ActiveSelf(), test.nextAfter);
    }
}

// The leaderboard tab hides the lobby's interface without waiting; the other tabs show it to
// the end of the effect. The runner runs the tree at every tab change.
TEST_F(ChapterPanelTreesTest, TheLeaderboardTabHidesTheInterface) {
    auto tab = std::make_shared<SelectedLobbyNavigationState>();
    auto& hide = Fade("Hide", 1.0f, 0.0f);
    auto& show = Fade("Show", 0.0f, 1.0f);
    Engine::GameObject& object = Engine::GameObject::Create("Navigation");
    // Inactive while the fields are filled, so the runner first becomes active with its state,
    // tree and run instruction in place.
    object.SetActive(false);
    auto& tree = object.AddComponent<OnLobbyNavigationSwitchBehaviorTree>();
    tree.m_selectedLobbyNavigationState = tab;
    tree.m_hideUi = Engine::Ref<Effects::Effect<>>(&hide);
    tree.m_showUi = Engine::Ref<Effects::Effect<>>(&show);
    auto& runner = object.AddComponent<LobbyNavigationChangedRunner>();
    runner.m_state = tab;
    runner.m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&tree);
    runner.m_runInstruction =
        Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction>(&object.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>());
    object.SetActive(true);

    tab->SetValue(LobbyNavigation::Leaderboard);
    driver.Step();
    EXPECT_TRUE(hide.IsPlaying());
    EXPECT_FALSE(show.IsPlaying());
    // 500 ms outlasts the 0.3 s fade, so the alpha must have reached its end value of 0.
    driver.StepFor(std::chrono::milliseconds(500));
    EXPECT_FLOAT_EQ(hide.m_canvasGroup->Alpha(), 0.0f);

    tab->SetValue(LobbyNavigation::Home);
    driver.Step();
    EXPECT_TRUE(show.IsPlaying());
    driver.StepFor(std::chrono::milliseconds(500));
    EXPECT_FALSE(show.IsPlaying());
    EXPECT_FLOAT_EQ(show.m_canvasGroup->Alpha(), 1.0f);
}

// The show branch waits for its effect; the hide branch does not.
TEST_F(ChapterPanelTreesTest, OnlyTheShowEffectIsAwaited) {
    auto tab = std::make_shared<SelectedLobbyNavigationState>();
    auto& hide = Fade("Hide", 1.0f, 0.0f);
    auto& show = Fade("Show", 0.0f, 1.0f);
    auto& tree = Engine::GameObject::Create("Navigation").AddComponent<OnLobbyNavigationSwitchBehaviorTree>();
    tree.m_selectedLobbyNavigationState = tab;
    tree.m_hideUi = Engine::Ref<Effects::Effect<>>(&hide);
    tree.m_showUi = Engine::Ref<Effects::Effect<>>(&show);
    tab->SetValue(LobbyNavigation::Leaderboard);
    // The tree is ticked by hand here, with no runner and no frame between, so Success on the
    // first tick can only mean that the fade was not waited for.
    auto node = tree.Execute();
    node->OnStart();
    EXPECT_EQ(node->Execute(), NodeStatus::Success) << "the hide effect is not awaited";
    node->OnEnd();
    tab->SetValue(LobbyNavigation::Shop);
    // The same node now takes the other branch, so the tab is read when the tree runs and not when
    // it is built. Run returns without another frame, so a fade that has already stopped at alpha
    // 1 proves the wait.
    EXPECT_EQ(Run(node), NodeStatus::Success);
    EXPECT_FALSE(show.IsPlaying());
    EXPECT_FLOAT_EQ(show.m_canvasGroup->Alpha(), 1.0f);
}

// Outside the lobby the trophy effects are finished and their objects switched off; in the
// lobby nothing is touched. Both succeed.
TEST_F(ChapterPanelTreesTest, TheTrophyEffectsAreCleanedUpOutsideTheLobby) {
    for (const std::string scene : {"GameField", "Lobby"}) {
        SCOPED_TRACE(scene);
        // The scene is made active before the tree runs, because the active scene is what differs
        // between the two rounds.
        ASSERT_TRUE(runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene(scene)));
        auto& sprite = Fade("Sprite", 0.0f, 1.0f);
        Engine::GameObject& trophy = Engine::GameObject::Create("Trophy");
        Engine::GameObject& text = Engine::GameObject::Create("Text");
        auto& tree = Engine::GameObject::Create("Hide").AddComponent<HideAddTrophyEffectBehaviorTree>();
        tree.m_trophySprites = {Engine::Ref<Effects::Effect<>>(&sprite)};
        tree.m_trophyEffect = trophy;
        tree.m_textEffect = text;
        // The effect has to be playing beforehand, otherwise its end could not be told from never
        // having started.
        sprite.Play();
        EXPECT_EQ(Run(tree.Execute()), NodeStatus::Success);
        // For "GameField" this is true, so the effect must have stopped and both objects be off;
        // for "Lobby" it is false, and all three must be as they were.
        const bool cleaned = scene != "Lobby";
        EXPECT_EQ(sprite.IsPlaying(), !cleaned);
        EXPECT_EQ(trophy.ActiveSelf(), !cleaned);
        EXPECT_EQ(text.ActiveSelf(), !cleaned);
    }
}

} // namespace
} // namespace Client::Runtime::Testing
