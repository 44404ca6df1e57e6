/*
 * Checks how a streak title is spread over two lines of labels, and that two popup state flags do
 * not affect each other. The fixture wires four labels into the title command and reaches that
 * command through the view, as the title test does. Each line has a text label and a background
 * label, which must show the same text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Streak/States/StreakPopupStates.h"
#include "game/Sources/Runtime/Activities/Streak/Title/StreakTitleView.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

struct StreakTitleTest : Engine::Testing::EngineTest {
    Engine::Ref<StreakTitleView> view;
    Engine::Ref<Engine::TextLabel> labels[4];

    StreakTitleTest() {
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("StreakPopup"));
        Engine::GameObject& title = Engine::GameObject::Create("Title");
        auto& set = title.AddComponent<SetStreakTitleCommand>();
        const char* names[] = {"Title", "TitleBg", "TitleBottom", "TitleBottomBg"};
        for (int i = 0; i < 4; ++i) labels[i] = Engine::GameObject::Create(names[i], &title.GetTransform()).AddComponent<Engine::TextLabel>();
        set.m_title = labels[0];
        set.m_titleBg = labels[1];
        set.m_titleBottom = labels[2];
        set.m_titleBottomBg = labels[3];
        view = title.AddComponent<StreakTitleView>();
        view->m_set = set;
    }
};

// The first piece goes on top and the second below; further pieces are dropped, so "Super Win
// Streak" loses "Streak". Two spaces in a row produce an empty second piece, and the bottom line
// is then shown but blank. The cases run on the same labels, so the third also proves that a
// hidden bottom line comes back.
TEST_F(StreakTitleTest, TheTitleSplitsAtEverySpaceOntoTwoLines) {
    struct Case {
        const char* title;
        const char* top;
        bool bottomShown;
        const char* bottom;
    };
    const std::vector<Case> cases{
        {"Win Streak", "Win", true, "Streak"},
        {"Streak", "Streak", false, "Streak"}, // the bottom keeps what it showed, hidden
        {"Super Win Streak", "Super", true, "Win"},
        {"Win  Streak", "Win", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        view->Set()->Execute(c.title);
        EXPECT_EQ(labels[0]->GetText(), c.top);
        EXPECT_EQ(labels[1]->GetText(), c.top);
        for (int i : {2, 3}) {
            EXPECT_EQ(labels[i]->GetGameObject().ActiveSelf(), c.bottomShown);
            if (c.bottomShown) {
                EXPECT_EQ(labels[i]->GetText(), c.bottom);
            }
        }
    }
    EXPECT_EQ(SetStreakTitleCommand::SplitAtSpaces(""), std::vector<std::string>{""});
    // Spaces at either end yield empty pieces, and an empty title yields one empty piece, so there
    // is always a first piece for the top line.
    EXPECT_EQ(SetStreakTitleCommand::SplitAtSpaces(" a "), (std::vector<std::string>{"", "a", ""}));
}

// Both states sit on one object, so a value shared between them would show when just one is set.
TEST_F(StreakTitleTest, ThePopupStatesStartFalseAndAreSetApart) {
    Engine::GameObject& holder = Engine::GameObject::Create("States");
    auto& end = holder.AddComponent<IsStreakEndState>();
    auto& init = holder.AddComponent<IsStreakInitState>();
    EXPECT_FALSE(end.Value());
    EXPECT_FALSE(init.Value());
    end.SetValue(true);
    EXPECT_TRUE(end.Value());
    EXPECT_FALSE(init.Value());
}

} // namespace
} // namespace Client::Runtime::Testing
