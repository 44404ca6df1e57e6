/*
 * Sends swipes to the chapter swipe tree and checks the selected chapter after each. The swipe
 * tree and its two arrow trees share one selected state, so a move made by an arrow tree is read
 * back directly. Build must run before Run, because it creates the component that Run uses.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/SwipeChapterBehaviorTree.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

// The swipe tree over its two arrow trees and a chapter map of `count` chapters.
struct SwipeChapterTest : Engine::Testing::EngineTest {
    std::shared_ptr<SelectedChapterState> selected = std::make_shared<SelectedChapterState>();
    Engine::Ref<SwipeChapterBehaviorTree> swipe;

    // Gives every chapter ten levels: Build(2) yields "1" with levels 0 to 9 and "2" with 10 to
    // 19. The keys count from 1, whereas the selected chapter counts from 0.
    void Build(int count) {
        std::string chapters = R"({"ChaptersOrder":{)";
        for (int i = 0; i < count; ++i)
            chapters += (i ? "," : "") + ("\"" + std::to_string(i + 1) + "\":{\"LevelFrom\":" + std::to_string(i * 10) +
                                          ",\"LevelTo\":" + std::to_string(i * 10 + 9) + "}");
        chapters += "}}";
        auto configuration = std::make_shared<ChaptersConfiguration>(*ChaptersConfiguration::Parse(chapters));
        // The configuration is captured by value, so it outlives this function for as long as the
        // registered builder does.
        runtime.Scenes().Registry().Register("Swipe", [this, configuration](Engine::SceneBuildContext& context) {
            Engine::GameObject& object = context.CreateGameObject("Swipe");
            auto& next = object.AddComponent<ShowNextChapterBehaviorTree>();
            next.m_selectedChapterState = selected;
            next.m_chaptersConfiguration = configuration;
            auto& previous = object.AddComponent<ShowPreviousChapterBehaviorTree>();
            previous.m_selectedChapterState = selected;
            auto& tree = object.AddComponent<SwipeChapterBehaviorTree>();
            tree.m_disableCache = true;
            tree.m_showNextChapterBehaviorTree = next;
            tree.m_showPreviousChapterBehaviorTree = previous;
            tree.m_selectedChapterState = selected;
            tree.m_chaptersConfiguration = configuration;
            swipe = Engine::Ref<SwipeChapterBehaviorTree>(&tree);
        });
        runtime.Scenes().LoadSceneAsync("Swipe", Engine::LoadSceneMode::Additive);
        driver.Step(2);
        ASSERT_TRUE(swipe);
    }
    // A single tick is enough for a swipe to take effect; the status is not looked at, since the
    // selected chapter is what the tests judge.
    void Run(SwipeDirection direction) {
        auto tree = swipe->Execute(direction);
        tree->OnStart();
        tree->Execute();
        tree->OnEnd();
    }
};

// Left goes on, Right goes back, within the map; Up and Down and swipes past either end do
// nothing; with one chapter nothing moves at all.
TEST_F(SwipeChapterTest, SwipesMoveWithinTheMapOnly) {
    Build(3);
    struct Step {
        SwipeDirection direction;
        int selected;
    };
    // `selected` is the value after the step, and the state carries over from one step to the
    // next. With three chapters the indexes run from 0 to 2: Right at 0 and the second Left at 2
    // stay put, and the last Right goes from 2 to 1.
    const Step steps[] = {{SwipeDirection::Right, 0}, {SwipeDirection::Left, 1}, {SwipeDirection::Up, 1},  {SwipeDirection::Left, 2},
                          {SwipeDirection::Left, 2},  {SwipeDirection::Down, 2}, {SwipeDirection::Right, 1}};
    for (const Step& step : steps) {
        Run(step.direction);
        EXPECT_EQ(selected->Value(), step.selected) << Engine::Enum::ToString(step.direction);
    }
}

// Index 0 is both the first and the last chapter here, so both directions meet an end.
TEST_F(SwipeChapterTest, WithOneChapterNeitherSwipeMoves) {
    Build(1);
    for (const SwipeDirection direction : {SwipeDirection::Left, SwipeDirection::Right}) {
        Run(direction);
        EXPECT_EQ(selected->Value(), 0);
    }
}

} // namespace
} // namespace Client::Runtime::Testing
