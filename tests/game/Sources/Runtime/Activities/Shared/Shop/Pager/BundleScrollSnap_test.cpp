/*
 * Drives a horizontal pager through real frames with a scripted pointer and checks which page it
 * settles on. The fixture builds the view, pages and dots, wires the pager, then steps one frame
 * so that its start-up code finds everything. A swipe sets the scroll position by hand between
 * press and release; the pager compares the two positions, picks a target page and glides there
 * over the following frames. Tests read the target index, the scroll position and the dots, and
 * cover renewed set-up, switching off mid-glide, and one or no page.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemDotView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/Pager/BundleScrollSnap.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

// The cast to a reference throws for an object created without a RectTransform, such as the dots'
// parent.
Engine::RectTransform& Rect(Engine::GameObject& object) { return dynamic_cast<Engine::RectTransform&>(object.GetTransform()); }

// A 900 wide scroll view over a content of pages, the dots in a row of their own, the pager on
// the view; the pointer is pressed and released anywhere, the scroll position set in between
// as a drag would leave it.
struct BundleScrollSnapTest : Engine::Testing::EngineTest {
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<Engine::Transform> content;
    Engine::Ref<Engine::Transform> dots;
    Engine::Ref<BundleScrollSnap> pager;

    // The page count is a parameter so that the fixtures for one page and for none can reuse the
    // whole set-up.
    explicit BundleScrollSnapTest(int pages = 3) {
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Pager"));
        runtime.SetInputSource(input);
        Engine::GameObject& view = Engine::GameObject::Create<Engine::RectTransform>("View");
        Rect(view).SetSizeDelta({900, 220});
        scroll = view.AddComponent<Engine::ScrollRect>();
        // With vertical movement and inertia off, the position changes only through the test's own
        // writes and the pager's glide.
        scroll->SetVertical(false);
        scroll->SetInertia(false);
        Engine::GameObject& made = Engine::GameObject::Create<Engine::RectTransform>("Content", &view.GetTransform());
        Engine::RectTransform& rect = Rect(made);
        // Anchors and pivot sit at the left edge, so the content extends to the right from the
        // view's left side as it gets wider.
        rect.SetAnchorMin({0, 0.5f});
        rect.SetAnchorMax({0, 0.5f});
        rect.SetPivot({0, 0.5f});
        rect.SetSizeDelta({0, 220});
        rect.SetAnchoredPosition({0, 0});
        scroll->SetContent(Engine::Ref<Engine::RectTransform>(&rect));
        content = Engine::Ref<Engine::Transform>(&rect);
        dots = Engine::Ref<Engine::Transform>(&Engine::GameObject::Create("Dots").GetTransform());
        for (int i = 0; i < pages; ++i) {
            AddPage();
            AddDot();
        }
        pager = view.AddComponent<BundleScrollSnap>();
        // These references have to be in place before the first step, because that is when the
        // pager sets itself up from them.
        pager->m_scrollRect = scroll;
        pager->m_contentTransform = content;
        pager->m_dotsParent = dots;
        driver.Step(); // Start: Init
    }

    Engine::GameObject& AddPage() {
        Engine::GameObject& page = Engine::GameObject::Create<Engine::RectTransform>("Page", content.Get());
        Rect(page).SetSizeDelta({600, 200});
        return page;
    }

    // Neither child is switched on or off here, so a fresh dot reads as '?' until the pager has
    // lit or dimmed it.
    BundleItemDotView& AddDot() {
        Engine::GameObject& dot = Engine::GameObject::Create("Dot", dots.Get());
        auto& view = dot.AddComponent<BundleItemDotView>();
        view.m_active = Engine::Ref<Engine::GameObject>(&Engine::GameObject::Create("Active", &dot.GetTransform()));
        view.m_passive = Engine::Ref<Engine::GameObject>(&Engine::GameObject::Create("Passive", &dot.GetTransform()));
        return view;
    }

    float Position() { return scroll->HorizontalNormalizedPosition(); }

    // Press with the view at `pressedAt`, release with it at `releasedAt`, then let it glide.
    void Swipe(float pressedAt, float releasedAt) {
        // The pointer's coordinates do not decide the page, only the two scroll positions do. The
        // frame after the press lets the pager note the first position before the second one
        // replaces it; without it both would look the same.
        scroll->SetHorizontalNormalizedPosition(pressedAt);
        input->PressPointer({100, 100});
        driver.Step();
        scroll->SetHorizontalNormalizedPosition(releasedAt);
        input->ReleasePointer({700, 300});
        driver.Step();
        Settle();
    }

    void Settle() {
        // The limit of 300 frames, five seconds at 60 per second, turns a glide that never ends
        // into a failed check instead of a hanging test.
        for (int i = 0; i < 300 && pager->IsScrolling(); ++i) driver.Step();
    }

    // Which dots show Active: one letter per dot ('A' active, 'P' passive, '?' neither or both).
    std::string Dots() {
        std::string shown;
        for (const auto& dot : dots->GetGameObject().GetComponentsInChildren<BundleItemDotView>(true)) {
            const bool active = dot->Active()->ActiveSelf(), passive = dot->Passive()->ActiveSelf();
            shown += active != passive ? (active ? 'A' : 'P') : '?';
        }
        return shown;
    }
};

// Page i of n sits at i / (n - 1) of the scroll range, so three pages give 0/2, 1/2 and 2/2.
TEST_F(BundleScrollSnapTest, ThreePagesSitAtZeroHalfAndOne) {
    EXPECT_EQ(pager->TotalPages(), 3);
    EXPECT_EQ(pager->PagePositions(), (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

TEST_F(BundleScrollSnapTest, AReleaseSnapsToThePageTheSwipeOrThePositionChooses) {
    struct Case {
        const char* name;
        int fromPage; // reached by swipes first
        float pressedAt, releasedAt;
        int page;
    };
    // A move of 0.06 counts as a swipe and goes one page on from the target, however long it is. A
    // move of 0.04 does not, and the nearest page wins: 0.27 is 0.23 away from the middle page but
    // 0.27 from the first. At 0.25 both are equally far and the lower index is taken.
    const Case cases[] = {
        {"0.06 right of the press: the next page", 0, 0.0f, 0.06f, 1},
        {"0.04 right: the nearest page, back to the first", 0, 0.0f, 0.04f, 0},
        {"0.04 from near the middle: the nearest page", 0, 0.23f, 0.27f, 1},
        {"a long swipe moves one page from the target only", 0, 0.0f, 0.9f, 1},
        {"0.06 left of the middle page: the previous page", 1, 0.5f, 0.44f, 0},
        {"left of the first page: clamped to it", 0, 0.0f, -0.06f, 0},
        {"right of the last page: clamped to it", 2, 1.0f, 1.06f, 2},
        {"halfway between two pages: the first of them", 0, 0.25f, 0.25f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A release at 0 without movement picks the nearest page, the first, and so undoes what
        // the previous case left behind.
        Swipe(0.0f, 0.0f);
        // Each of these moves 0.1, enough for one page: 0 to 0.1 settles at 0.5, then 0.5 to 0.6
        // settles at 1.
        for (int i = 0; i < c.fromPage; ++i) Swipe(Position(), Position() + 0.1f);
        ASSERT_EQ(pager->TargetPageIndex(), c.fromPage);
        Swipe(c.pressedAt, c.releasedAt);
        EXPECT_EQ(pager->TargetPageIndex(), c.page);
        // The glide has to end exactly on the page's position, not merely close to it, for this
        // comparison to hold.
        EXPECT_FLOAT_EQ(Position(), pager->PagePositions()[static_cast<std::size_t>(c.page)]);
        EXPECT_FALSE(pager->IsScrolling());
    }
}

TEST_F(BundleScrollSnapTest, TheViewGlidesAtScrollSpeedAndIgnoresThePointerMeanwhile) {
    scroll->SetHorizontalNormalizedPosition(0.0f);
    input->PressPointer({100, 100});
    driver.Step();
    scroll->SetHorizontalNormalizedPosition(0.1f);
    input->ReleasePointer({100, 100});
    driver.Step();
    ASSERT_TRUE(pager->IsScrolling());
    // Each frame of 1/60 s closes a quarter of what is left.
    const float before = Position();
    driver.Step();
    // The target is the middle page at 0.5. Starting from 0.2, for example, 0.3 is left and one
    // frame adds 0.075, giving 0.275.
    EXPECT_NEAR(Position(), before + (0.5f - before) * 0.25f, 0.002f);
    // A swipe back during the glide changes nothing.
    input->PressPointer({100, 100});
    driver.Step();
    input->ReleasePointer({100, 100});
    driver.Step();
    Settle();
    EXPECT_EQ(pager->TargetPageIndex(), 1);
    EXPECT_FLOAT_EQ(Position(), 0.5f);
}

TEST_F(BundleScrollSnapTest, TheDotsShowTheTargetPage) {
    EXPECT_EQ(Dots(), "???") << "untouched before the first release";
    Swipe(0.0f, 0.06f);
    EXPECT_EQ(Dots(), "PAP");
    Swipe(0.5f, 0.56f);
    EXPECT_EQ(Dots(), "PPA");
    // 0.04 back is too little for a swipe, and the last page is still the nearest, so the dots
    // stay.
    Swipe(1.0f, 0.96f);
    EXPECT_EQ(Dots(), "PPA");
}

TEST_F(BundleScrollSnapTest, ANewInitFindsTheNewDots) {
    Swipe(0.0f, 0.06f);
    ASSERT_EQ(Dots(), "PAP");
    for (int i = dots->ChildCount() - 1; i >= 0; --i) Engine::GameObject::Destroy(&dots->GetChild(i).GetGameObject());
    // The loop stops at index 1 and keeps the first page, which together with the one added below
    // makes two.
    for (int i = content->ChildCount() - 1; i >= 1; --i) Engine::GameObject::Destroy(&content->GetChild(i).GetGameObject());
    AddDot();
    AddDot();
    AddPage();
    // Init runs while the destroyed pages and dots are still children of their parents, so it has
    // to leave them out by itself.
    pager->Init();
    driver.Step(); // the old ones go at the end of the frame
    ASSERT_EQ(pager->TotalPages(), 2) << "pages being destroyed do not count";
    EXPECT_EQ(pager->PagePositions(), (std::vector<float>{0.0f, 1.0f}));
    Swipe(0.0f, 0.06f);
    EXPECT_EQ(pager->TargetPageIndex(), 1);
    EXPECT_EQ(Dots(), "PA");
}

TEST_F(BundleScrollSnapTest, ANewInitStartsOnTheFirstPage) {
    // Left on the last page, then set up again (the popup's offers shown anew with the first
    // dot lit): the view must show the first page, and a swipe go on from there.
    Swipe(0.0f, 0.06f);
    Swipe(0.5f, 0.56f);
    ASSERT_FLOAT_EQ(Position(), 1.0f);
    // The position is read right after Init with no frame in between, so the jump to the first
    // page is immediate and not a glide.
    pager->Init();
    EXPECT_FLOAT_EQ(Position(), 0.0f);
    EXPECT_EQ(pager->TargetPageIndex(), 0);
    Swipe(0.0f, 0.06f);
    EXPECT_EQ(pager->TargetPageIndex(), 1);
    EXPECT_EQ(Dots(), "PAP");
}

// Compares world positions, because matching scroll numbers alone would not show that a page is
// really in the middle. In a view 900 wide, a centred page of 600 leaves 150 free on each side,
// and the first and last page need that margin too.
TEST_F(BundleScrollSnapTest, ThePagesLieSideBySideSoEachPositionCentresItsPage) {
    const Engine::Vector3 centre = scroll->GetTransform().Position();
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        Swipe(0.0f, 0.0f);
        for (int i = 0; i < page; ++i) Swipe(Position(), Position() + 0.1f);
        ASSERT_EQ(pager->TargetPageIndex(), page);
        EXPECT_NEAR(content->GetChild(page).Position().x, centre.x, 0.5f);
    }
}

TEST_F(BundleScrollSnapTest, SwitchedOffMidGlideItAnswersTheNextSwipe) {
    scroll->SetHorizontalNormalizedPosition(0.0f);
    input->PressPointer({100, 100});
    driver.Step();
    scroll->SetHorizontalNormalizedPosition(0.1f);
    input->ReleasePointer({100, 100});
    driver.Step();
    ASSERT_TRUE(pager->IsScrolling());
    // The pager ignores the pointer while gliding, so a glide left marked as running after this
    // would make it deaf to later swipes.
    pager->GetGameObject().SetActive(false);
    driver.Step();
    pager->GetGameObject().SetActive(true);
    driver.Step();
    // The swipe starts wherever the view stopped, short of the middle page. It still leads to page
    // 2, because it counts from the target chosen before the switch-off and not from the nearest
    // page.
    Swipe(Position(), Position() + 0.06f);
    EXPECT_EQ(pager->TargetPageIndex(), 2);
    EXPECT_FLOAT_EQ(Position(), 1.0f);
}

// With one page the divisor n - 1 would be zero, so the lone page needs its own answer, position
// 0.
struct LonePageTest : BundleScrollSnapTest {
    LonePageTest() : BundleScrollSnapTest(1) {}
};

TEST_F(LonePageTest, ItSitsAtZeroAndSwipesSnapBack) {
    ASSERT_EQ(pager->PagePositions(), (std::vector<float>{0.0f}));
    // One release for each way of choosing: next page and previous page, both clamped to the only
    // one, and the nearest page.
    for (const float released : {0.06f, -0.06f, 0.02f}) {
        SCOPED_TRACE(released);
        Swipe(0.0f, released);
        EXPECT_EQ(pager->TargetPageIndex(), 0);
        EXPECT_FLOAT_EQ(Position(), 0.0f);
        EXPECT_EQ(Dots(), "A");
    }
}

// Leaves the pager with an empty position list, in which a release has no page to look up.
struct NoPageTest : BundleScrollSnapTest {
    NoPageTest() : BundleScrollSnapTest(0) {}
};

TEST_F(NoPageTest, AReleaseDoesNothing) {
    EXPECT_EQ(pager->TotalPages(), 0);
    EXPECT_TRUE(pager->PagePositions().empty());
    Swipe(0.0f, 0.3f);
    EXPECT_FALSE(pager->IsScrolling());
    EXPECT_EQ(pager->TargetPageIndex(), 0);
    // Errors and exceptions raised inside a frame may end up in the log instead of failing the
    // test, so both counts are checked.
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(log->ExceptionCount(), 0u);
}

} // namespace
} // namespace Client::Runtime
