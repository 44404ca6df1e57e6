/*
 * Checks when the checker shows a pinned copy of the player's row at the top or bottom of the
 * list. The fixture wires the checker to a scroll view and two hidden copies and hands it the
 * player's row through SetPlayer. A test then moves the row and steps a frame, after which the
 * checker's state and the visible copy can be compared.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardPinPlayerChecker.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

// A stand-in list: a 400 × 400 view, the player's row (400 × 50) placed by hand as a scroll
// would, and the two pinned copies.
struct PinCheckerTest : Engine::Testing::EngineTest {
    Engine::Ref<LeaderboardPinPlayerChecker> checker;
    Engine::Ref<Engine::RectTransform> row;
    Engine::Ref<LeaderboardLeagueItemView> top;
    Engine::Ref<LeaderboardLeagueItemView> bottom;

    // The object must have been created with a RectTransform; otherwise the reference cast throws
    // std::bad_cast.
    static Engine::RectTransform& Rect(Engine::GameObject& object, Engine::Vector2 size) {
        auto& rect = dynamic_cast<Engine::RectTransform&>(object.GetTransform());
        rect.SetSizeDelta(size);
        return rect;
    }
    PinCheckerTest() {
        Engine::GameObject& list = Engine::GameObject::Create<Engine::RectTransform>("List");
        Rect(list, {400, 400});
        auto& scroll = list.AddComponent<Engine::ScrollRect>();
        Engine::GameObject& playerRow = Engine::GameObject::Create<Engine::RectTransform>("PlayerRow", &list.GetTransform());
        row = Rect(playerRow, {400, 50});
        auto& rowView = playerRow.AddComponent<LeaderboardLeagueItemView>();
        rowView.Fill(std::make_shared<LeagueLeaderboardPlayerModel>(7, 120, true, nullptr));
        const auto copy = [&](const char* name) {
            Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>(name, &list.GetTransform());
            // Both copies start hidden, so one seen active later was switched on by the checker.
            object.SetActive(false);
            return Engine::Ref<LeaderboardLeagueItemView>(&object.AddComponent<LeaderboardLeagueItemView>());
        };
        top = copy("TopPinned");
        bottom = copy("BottomPinned");
        auto& pin = Engine::GameObject::Create("Pin").AddComponent<LeaderboardPinPlayerChecker>();
        pin.m_scrollRect = scroll;
        pin.m_topPinnedRow = top;
        pin.m_bottomPinnedRow = bottom;
        checker = pin;
        // This frame passes while the checker has its view and copies but no player yet.
        driver.Step(1);
        auto item = std::make_shared<BehaviorTree::StateProperty<Engine::Ref<LeaderboardLeagueItemView>>>(
            Engine::Ref<LeaderboardLeagueItemView>(&rowView));
        // SetPlayer only returns a tree node, so the fixture starts and executes it by hand, as a
        // running tree would.
        auto node = checker->SetPlayer(item);
        node->OnStart();
        node->Execute();
    }
    // The row at height y from the view's centre, one frame.
    void RowAt(float y) {
        // The view reaches from -200 to 200 and the row 25 to each side of y, so some of the row
        // is in view while y is between -225 and 225. The checker needs the frame to notice the
        // new height.
        row->SetAnchoredPosition({0, y});
        driver.Step(1);
    }
    bool TopShown() { return top->GetGameObject().ActiveSelf(); }
    bool BottomShown() { return bottom->GetGameObject().ActiveSelf(); }
};

TEST_F(PinCheckerTest, SetPlayerFillsBothCopiesWithThePlayersRow) {
    EXPECT_TRUE(checker->m_init);
    EXPECT_EQ(top->Model().Position, 7);
    EXPECT_EQ(bottom->Model().Score, 120);
}

// Above the view the top copy pins; a jump to below in one frame keeps it; in view (also
// partly) unpins; below pins the bottom copy.
TEST_F(PinCheckerTest, ARowScrolledFromAboveToBelowStaysPinnedToTheTopUntilInView) {
    RowAt(0);
    EXPECT_FALSE(TopShown() || BottomShown());
    RowAt(1000);
    EXPECT_EQ(checker->State(), LeaderboardPlayerPinState::Top);
    EXPECT_TRUE(TopShown());
    EXPECT_FALSE(BottomShown());
    // State() follows the row's present side, while the visible copy stays as first pinned until
    // the row has been in view. That is why the state is Bottom here with the top copy still
    // shown.
    RowAt(-1000);
    EXPECT_EQ(checker->State(), LeaderboardPlayerPinState::Bottom);
    EXPECT_TRUE(TopShown()) << "still pinned to the top";
    EXPECT_FALSE(BottomShown());
    RowAt(-210); // its top edge 15 units inside the view's bottom edge
    EXPECT_EQ(checker->State(), LeaderboardPlayerPinState::None);
    EXPECT_FALSE(TopShown() || BottomShown());
    EXPECT_FALSE(checker->m_isPinned);
    // The row was in view just before, which ended the old pin, so the side is chosen afresh: its
    // top edge at -275 is below -200, and the bottom copy appears.
    RowAt(-300);
    EXPECT_TRUE(BottomShown());
    EXPECT_FALSE(TopShown());
}

} // namespace
} // namespace Client::Runtime
