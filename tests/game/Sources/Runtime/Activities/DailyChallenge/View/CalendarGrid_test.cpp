#include <string>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/CalendarGrid.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector2;

// A page with its own header child and the grid: 100 x 50 cells, 10 apart, the first row 30
// below the top.
struct CalendarGridTest : Engine::Testing::EngineTest {
    GameObject* page = nullptr;
    GameObject* header = nullptr;
    CalendarGrid* grid = nullptr;

    CalendarGridTest() {
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Calendar"));
        page = &GameObject::Create<Engine::RectTransform>("Page");
        header = &GameObject::Create<Engine::RectTransform>("WeekDays", &page->GetTransform());
        Rect(*header).SetAnchoredPosition({5, 5});
        page->SetActive(false);
        grid = &page->AddComponent<CalendarGrid>();
        grid->m_header = Engine::Ref<GameObject>(header);
        grid->m_cellSize = {100, 50};
        grid->m_spacing = {10, 10};
        grid->m_headerHeight = 30;
    }
    static Engine::RectTransform& Rect(GameObject& object) { return dynamic_cast<Engine::RectTransform&>(object.GetTransform()); }
    GameObject& Add(const std::string& name) { return GameObject::Create<Engine::RectTransform>(name, &page->GetTransform()); }
    // The centre of slot `slot` (row-major, seven to a row), from the page's top-left corner.
    static Vector2 Slot(int slot) { return {static_cast<float>(slot % 7) * 110 + 50, -(30 + static_cast<float>(slot / 7) * 60 + 25)}; }
};

// Blanks and cells fill the rows in child order, seven to a row, the header skipped wherever it
// is; a child without a rectangle keeps no slot.
TEST_F(CalendarGridTest, ChildrenAfterTheHeaderFillRowsOfSeven) {
    Add("stub");
    GameObject::Create("NoRect", &page->GetTransform());
    for (int day = 1; day <= 8; ++day) Add("day" + std::to_string(day));
    page->SetActive(true);

    EXPECT_EQ(Rect(*header).AnchoredPosition(), (Vector2{5, 5})) << "the page's own child is not a cell";
    for (int slot = 0; slot < 9; ++slot) {
        GameObject& child = page->GetChild(slot == 0 ? 1 : slot + 2);
        SCOPED_TRACE(child.Name());
        Engine::RectTransform& rect = Rect(child);
        EXPECT_EQ(rect.AnchorMin(), (Vector2{0, 1}));
        EXPECT_EQ(rect.AnchorMax(), (Vector2{0, 1}));
        EXPECT_EQ(rect.SizeDelta(), (Vector2{100, 50}));
        EXPECT_EQ(rect.AnchoredPosition(), Slot(slot));
    }
}

// The page is filled after it was switched on (as the window does): the next frame arranges
// the new children.
TEST_F(CalendarGridTest, CellsAddedAfterTheGridWokeAreArrangedByTheNextFrame) {
    page->SetActive(true);
    for (int day = 1; day <= 9; ++day) Add("day" + std::to_string(day));
    driver.Step();
    EXPECT_EQ(Rect(page->GetChild(9)).AnchoredPosition(), Slot(8)) << "day 9 opens the second row";
    EXPECT_EQ(Rect(page->GetChild(7)).AnchoredPosition(), Slot(6)) << "day 7 ends the first";
}

} // namespace
} // namespace Client::Runtime::Testing
