/*
 * Runs the loading of lobby backgrounds, level backgrounds and chapter islands against fixture
 * themes, with a scripted command standing in for the real theme lookup. The fixture creates three
 * layer parents and wires them, with their state lists, into a load command, an update command and
 * a behavior tree. Stepping the driver moves the tree on, and the tests then compare the children
 * under the parents with the entries in the lists. A recurring rule is that an entry's position is
 * its chapter index, even when a chapter fails or finishes late.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/LoadChapterIslandCommand.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/SetLockedIslandGraphicsCommand.h"
#include "game/Sources/Runtime/System/AssetBundle/LoadChapterBackgroundsBehaviorTree.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/Lobby/LobbyThemes.h"

namespace Client::Runtime::Testing {
namespace {

// Chapter numbers start at 1 and the level ranges at 0: Chapters(2) gives "1" with levels 0 to 9
// and key "a", and "2" with levels 10 to 19 and key "b". There are three keys, so count must not
// exceed 3.
std::shared_ptr<ChaptersConfiguration> Chapters(int count) {
    std::string json = R"({"ChaptersOrder": {)";
    const char* keys[] = {"a", "b", "c"};
    for (int i = 0; i < count; ++i)
        json += (i ? "," : "") + std::string("\"") + std::to_string(i + 1) + R"(": {"LevelFrom": )" + std::to_string(i * 10) +
                R"(, "LevelTo": )" + std::to_string(i * 10 + 9) + R"(, "AssetBundleKey": ")" + keys[i] + "\"}";
    return std::make_shared<ChaptersConfiguration>(*ChaptersConfiguration::Parse(json + "}}"));
}

// What a layer parent holds: each child's name with "+" when active.
std::vector<std::string> Children(const Engine::GameObject& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.GetTransform().ChildCount(); ++i) {
        const Engine::GameObject& child = parent.GetTransform().GetChild(i).GetGameObject();
        // A destroyed object can still hang under its parent for a while, so it is left out of the
        // names.
        if (child.IsDestroyed()) continue;
        names.push_back(child.Name() + (child.ActiveSelf() ? "+" : ""));
    }
    return names;
}

std::vector<std::string> Listed(const BehaviorTree::StateList<Engine::Ref<Engine::GameObject>>& list) {
    std::vector<std::string> names;
    // Unlike Children, this keeps a place for an empty entry and writes it as "-", so a gap in the
    // list stays visible at its index.
    for (const auto& object : list.Value()) names.push_back(object ? object->Name() + (object->ActiveSelf() ? "+" : "") : "-");
    return names;
}

// The background scene's tree over three layer parents, fixture themes "a", "b", "c".
struct ChapterBackgroundsTest : Engine::Testing::EngineTest {
    // Declared before command, whose initialiser uses it.
    LobbyThemes themes;
    std::shared_ptr<ScriptedThemeCommand> command = std::make_shared<ScriptedThemeCommand>(themes);
    std::shared_ptr<CurrentIslandsBackgroundState> currentList = std::make_shared<CurrentIslandsBackgroundState>();
    std::shared_ptr<NextIslandBackgroundState> nextList = std::make_shared<NextIslandBackgroundState>();
    std::shared_ptr<LevelBackgroundState> levelList = std::make_shared<LevelBackgroundState>();
    Engine::GameObject* current = nullptr;
    Engine::GameObject* next = nullptr;
    Engine::GameObject* level = nullptr;
    int startActivityLoads = 0;

    ChapterBackgroundsTest() {
        // Registering a builder under this name lets the tree load the scene without real content,
        // and the counter shows how often that happened.
        runtime.Scenes().Registry().Register("StartActivityLoading", [this](Engine::SceneBuildContext& context) {
            ++startActivityLoads;
            context.CreateGameObject("StartActivityLoading");
        });
        // Done before the parents are created, so that there is an active scene when they are
        // made.
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Background"));
        for (const char* key : {"a", "b", "c"}) themes.Add(key);
        current = &Engine::GameObject::Create("CurrentIslands");
        next = &Engine::GameObject::Create("NextIsland");
        level = &Engine::GameObject::Create("Level");
    }

    // The three lists passed here are the fixture's own objects, so a test can read what the
    // command fills in. The configuration is shared as well, not copied.
    Engine::Ref<LoadChapterBackgroundsCommand> Command(std::shared_ptr<ChaptersConfiguration> chapters) {
        auto& load = Engine::GameObject::Create("Commands").AddComponent<LoadChapterBackgroundsCommand>();
        load.m_currentIslandsParent = current->GetTransform();
        load.m_nextIslandsParent = next->GetTransform();
        load.m_levelParent = level->GetTransform();
        load.m_getChapterAssetsCommand = command;
        load.m_currentIslandsBackgroundState = currentList;
        load.m_nextIslandsBackgroundState = nextList;
        load.m_levelBackgroundState = levelList;
        load.m_chaptersConfiguration = std::move(chapters);
        return load;
    }

    void StartTree(std::shared_ptr<ChaptersConfiguration> chapters) {
        const Engine::Ref<LoadChapterBackgroundsCommand> load = Command(chapters);
        auto& update = load->GetGameObject().AddComponent<UpdateBackgroundsCommand>();
        // Both commands must work on the same parents: one adds the backgrounds, the other removes
        // the placeholder and shows the first chapter.
        update.m_currentIslandsParent = current->GetTransform();
        update.m_nextIslandsParent = next->GetTransform();
        update.m_levelParent = level->GetTransform();
        auto& tree = StartedTree<LoadChapterBackgroundsBehaviorTree>(Engine::GameObject::Create("Tree"));
        // The tree's fields are filled after StartedTree has returned, but before the test steps
        // the driver for the first time.
        tree.m_loadChapterBackgroundsCommand = load;
        tree.m_updateBackgroundsCommand = update;
        tree.m_chaptersConfiguration = std::move(chapters);
    }
};

TEST_F(ChapterBackgroundsTest, OneChapterKeepsThePlaceholdersUntilTheChapterSetBringsMore) {
    const auto chapters = Chapters(1);
    StartTree(chapters);
    driver.Step(5);
    // With one chapter each parent holds just an active placeholder made from theme "a". It is no
    // chapter entry, so the list stays empty.
    EXPECT_EQ(Children(*current), (std::vector<std::string>{"LobbyBackground_a+"}));
    EXPECT_EQ(Children(*next), (std::vector<std::string>{"LobbyBackground_a+"}));
    EXPECT_EQ(Children(*level), (std::vector<std::string>{"LevelBackground_a+"}));
    EXPECT_TRUE(Listed(*currentList).empty());
    EXPECT_EQ(startActivityLoads, 1) << "the first activity loads while the set has one chapter";

    *chapters = *Chapters(3);
    // The new set was assigned into the existing object, not to the pointer, so the load command
    // and the tree, which hold that object, both see three chapters.
    driver.Step(5);
    // Three names and not four: the placeholder bore the same name as chapter 0's background, so a
    // leftover would show as a second "LobbyBackground_a".
    const std::vector<std::string> lobby{"LobbyBackground_a+", "LobbyBackground_b", "LobbyBackground_c"};
    EXPECT_EQ(Children(*current), lobby) << "placeholder destroyed, chapter 0 shown";
    EXPECT_EQ(Children(*next), lobby);
    EXPECT_EQ(Children(*level), (std::vector<std::string>{"LevelBackground_a+", "LevelBackground_b", "LevelBackground_c"}));
    EXPECT_EQ(Listed(*currentList), lobby);
    EXPECT_EQ(Listed(*nextList), lobby);
    EXPECT_EQ(Listed(*levelList).size(), 3u);
    // The activity was already loaded during the one-chapter phase and must not be loaded again
    // when the set grows.
    EXPECT_EQ(startActivityLoads, 1);
}

// The fixture already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
struct ChapterPacingTest : ChapterBackgroundsTest, ::testing::WithParamInterface<bool> {};

TEST_P(ChapterPacingTest, WhileALevelIsOpenEachChapterWaits1500Milliseconds) {
    const bool levelOpen = GetParam();
    // The presence of this scene is what counts as an open level, so it is created before the tree
    // starts.
    if (levelOpen) runtime.Scenes().CreateScene("Activity_Main");
    StartTree(Chapters(3));
    // Three waits of 1.5 seconds end at 4.5 seconds, so six seconds leave room for the last
    // chapter.
    driver.StepFor(std::chrono::seconds(6));
    // Theme "a" is asked for twice, first for the placeholder and then for chapter 0.
    ASSERT_EQ(command->asked, (std::vector<std::string>{"a", "a", "b", "c"}));
    const float step = levelOpen ? 1.5f : 0.0f;
    // Times are measured from the placeholder's request. With a level open, "b" at i = 2 is due
    // after 3 seconds; without one, the three requests follow within the tolerance.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR(command->times[i] - command->times[0], step * static_cast<float>(i), 0.05f) << i;
    EXPECT_EQ(Listed(*currentList), (std::vector<std::string>{"LobbyBackground_a+", "LobbyBackground_b", "LobbyBackground_c"}));
    EXPECT_EQ(startActivityLoads, 1);
}

INSTANTIATE_TEST_SUITE_P(Level, ChapterPacingTest, ::testing::Bool());

TEST_F(ChapterBackgroundsTest, AFailedChapterIsLoggedAndTheOthersAreStillBuiltInTheirPlaces) {
    command->failing = {"b"};
    StartTree(Chapters(3));
    driver.Step(10);
    EXPECT_TRUE(log->Contains("the theme b is broken"));
    EXPECT_TRUE(log->Contains("the backgrounds of chapter 1 failed"));
    // The failed chapter keeps its empty place, so "c" stays at index 2. The parent below has just
    // two children, because no object was made for "b".
    EXPECT_EQ(Listed(*currentList), (std::vector<std::string>{"LobbyBackground_a+", "-", "LobbyBackground_c"}));
    EXPECT_EQ(Listed(*levelList), (std::vector<std::string>{"LevelBackground_a+", "-", "LevelBackground_c"}));
    EXPECT_EQ(Children(*current), (std::vector<std::string>{"LobbyBackground_a+", "LobbyBackground_c"}));
    EXPECT_EQ(startActivityLoads, 1);
}

TEST_F(ChapterBackgroundsTest, AParentWithOneChildIsReportedAndTheOthersAreUpdated) {
    // Both children start inactive, so a "+" in the results can only come from the update.
    for (Engine::GameObject* parent : {current, next, level})
        for (const char* name : {"Placeholder", "Chapter0"}) Engine::GameObject::Create(name, &parent->GetTransform()).SetActive(false);
    // Destroyed immediately, so the parent is already down to one child when Execute counts them.
    Engine::Object::DestroyImmediate(&next->GetTransform().GetChild(1).GetGameObject());
    auto& update = Engine::GameObject::Create("Update").AddComponent<UpdateBackgroundsCommand>();
    update.m_currentIslandsParent = current->GetTransform();
    update.m_nextIslandsParent = next->GetTransform();
    update.m_levelParent = level->GetTransform();
    update.Execute();
    driver.Step();
    EXPECT_TRUE(log->Contains("Not enough children in NextIsland to perform the operation."));
    EXPECT_FALSE(log->Contains("Not enough children in CurrentIslands"));
    EXPECT_EQ(Children(*current), (std::vector<std::string>{"Chapter0+"}));
    // The parent that was short of children is left as it was: its placeholder is neither
    // destroyed nor activated.
    EXPECT_EQ(Children(*next), (std::vector<std::string>{"Placeholder"}));
    EXPECT_EQ(Children(*level), (std::vector<std::string>{"Chapter0+"}));
}

TEST_F(ChapterBackgroundsTest, IslandsKeepTheirChapterIndexWhateverOrderTheyLoadIn) {
    struct Case {
        const char* name;
        std::vector<std::string> failing;
        std::vector<std::string> held; // released last, in reverse order
        std::vector<std::string> islands;
    };
    const Case cases[] = {
        {"in order", {}, {}, {"Island_a", "Island_b", "Island_c"}},
        {"chapter 1's theme fails", {"b"}, {}, {"Island_a", "-", "Island_c"}},
        {"chapter 0 completes last", {}, {"a", "b"}, {"Island_a", "Island_b", "Island_c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto themeCommand = std::make_shared<ScriptedThemeCommand>(themes);
        themeCommand->failing = c.failing;
        // Indexing the map creates an entry for the key, which holds back its theme until Release
        // is called.
        for (const std::string& key : c.held) themeCommand->held[key];
        const auto chapters = Chapters(3);
        // A new parent with its own state for each case keeps the islands of earlier cases out of
        // the result.
        Engine::GameObject& parent = Engine::GameObject::Create("Islands");
        auto& islands = parent.AddComponent<IslandsState>();
        auto& load = parent.AddComponent<LoadChapterIslandCommand>();
        load.m_islandsParent = parent.GetTransform();
        load.m_islandsState = islands;
        load.m_getChapterAssetsCommand = themeCommand;
        load.m_chaptersConfiguration = chapters;
        // The loads are started together and their tasks kept, so that they can finish in another
        // order and a failure can be read from its own task.
        std::vector<Engine::Task<>> tasks;
        for (const auto& pair : *chapters->ChaptersOrder) tasks.push_back(load.Execute(pair, {}));
        // In the last case "c" is not held, then "b" is released and finally "a", so the chapters
        // complete in the reverse of their index order.
        for (auto key = c.held.rbegin(); key != c.held.rend(); ++key) themeCommand->Release(*key);
        driver.Step();
        // Only the task at index 1 may fault, and only in the case that makes "b" fail; the other
        // chapters must complete despite it.
        for (std::size_t i = 0; i < tasks.size(); ++i)
            EXPECT_EQ(tasks[i].IsFaulted(), i == 1 && !c.failing.empty()) << i;
        std::vector<std::string> names;
        for (const auto& island : islands.Value()) names.push_back(island ? island->Name() + (island->ActiveSelf() ? "+" : "") : "-");
        EXPECT_EQ(names, c.islands);
    }
}

TEST_F(ChapterBackgroundsTest, TheLockedIslandGraphicsAreAimedButNotPlayed) {
    // This local name hides the fixture's theme command, which plays no part in this test.
    auto& command = Engine::GameObject::Create("Locked").AddComponent<SetLockedIslandGraphicsCommand>();
    Engine::Ref<Effects::Tween::ImageColorEffect> effects[4];
    for (auto& effect : effects) effect = Engine::GameObject::Create("Effect").AddComponent<Effects::Tween::ImageColorEffect>();
    command.m_unlockedEffect = effects[0];
    command.m_lockedEffect = effects[1];
    command.m_fadeInEffect = effects[2];
    command.m_fadeOutEffect = effects[3];
    auto& first = Engine::GameObject::Create("Next").AddComponent<Engine::Image>();
    auto& second = Engine::GameObject::Create("Shown").AddComponent<Engine::Image>();
    // The command is handed game objects inside state properties and has to find the Image on each
    // of them itself.
    command.Execute(std::make_shared<BehaviorTree::StateProperty<Engine::Ref<Engine::GameObject>>>(first.GetGameObject()),
                    std::make_shared<BehaviorTree::StateProperty<Engine::Ref<Engine::GameObject>>>(second.GetGameObject()));
    EXPECT_EQ(effects[0]->m_image.Get(), &first);
    // The unlocked effect is aimed at the first object's image; the locked, fade-in and fade-out
    // effects share the second one's.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(effects[i]->m_image.Get(), &second) << i;
    for (const auto& effect : effects) EXPECT_FALSE(effect->IsPlaying());
}

} // namespace
} // namespace Client::Runtime::Testing
