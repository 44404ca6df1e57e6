/*
 * Snaps a horizontal scroll view to whole pages and lights the dot of the page it heads for. Init
 * must run after the pages are in place and again whenever they change, since it counts them, lays
 * them out and computes their scroll positions. Update then notes where a press began, and the
 * release picks a page and starts a glide to it. While the glide runs a flag keeps pointer input
 * out, and it is cleared when the glide ends, on a new Init or when the object is disabled.
 */
#include "game/Sources/Runtime/Activities/Shared/Shop/Pager/BundleScrollSnap.h"

#include <cmath>

#include "engine/App/FrameTime.h"
#include "engine/Input/Input.h"
#include "engine/Math/Mathf.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemDotView.h"

namespace Client::Runtime {

namespace {

// The pages: the content's children that are not being destroyed (a popup replaces its cards
// and sets the pager up again within one frame).
std::vector<Engine::Transform*> Pages(const Engine::Ref<Engine::Transform>& content) {
    // Child order is page order, so an index in this list matches the index of the page's position
    // and of its dot.
    std::vector<Engine::Transform*> pages;
    if (!content) return pages;
    for (int i = 0; i < content->ChildCount(); ++i) {
        Engine::Transform& child = content->GetChild(i);
        if (!child.GetGameObject().IsDestroyPending()) pages.push_back(&child);
    }
    return pages;
}

} // namespace

// Running state stays with the original: the dots found belong to it, and the coroutine handle is
// for its glide. The copy starts idle and looks up its own dots.
std::shared_ptr<Engine::Component> BundleScrollSnap::Clone() const {
    auto copy = std::make_shared<BundleScrollSnap>(*this);
    copy->m_dots.clear();
    copy->m_scroll = {};
    copy->m_isScrolling = false;
    return copy;
}

void BundleScrollSnap::Init() {
    // An old glide must stop first, or it would keep pulling the view towards a position of the
    // former pages.
    if (m_scroll) StopCoroutine(m_scroll);
    m_scroll = {};
    m_isScrolling = false;
    const std::vector<Engine::Transform*> pages = Pages(m_contentTransform);
    m_totalPages = static_cast<int>(pages.size());
    // Positions are normalized, with 0 for the first page and 1 for the last: four pages give 0,
    // 1/3, 2/3 and 1. A single page keeps the 0 set here, and the loop that divides by the page
    // count less one doesn't run.
    m_pagePositions.assign(pages.size(), 0.0f);
    for (int i = 1; i < m_totalPages; ++i)
        m_pagePositions[static_cast<std::size_t>(i)] = static_cast<float>(i) / static_cast<float>(m_totalPages - 1);
    // Comes before the scroll position is set, because it changes the content's width, against
    // which that position is measured.
    LayOutPages(pages);
    // New pages start on the first one, where the first dot is lit; a view left on an old page
    // would show one page and light another.
    m_targetPageIndex = 0;
    if (m_scrollRect && m_totalPages > 0) m_scrollRect->SetHorizontalNormalizedPosition(0.0f);
    m_initialPosition = Position();
    // Emptied so that the next ShowDots collects the dots present by then.
    m_dots.clear();
}

// Makes the content as wide as all pages together and centres each page in its own view-wide
// strip. With a view 1000 wide, three pages and a left edge at -1500, the pages sit at x -1000, 0
// and 1000. This placing assumes each page's origin is at its middle.
void BundleScrollSnap::LayOutPages(const std::vector<Engine::Transform*>& pages) {
    auto* content = dynamic_cast<Engine::RectTransform*>(m_contentTransform.Get());
    if (!content || !m_scrollRect) return;
    Engine::RectTransform* view = m_scrollRect->Viewport().Get();
    // Without a viewport the scroll view's own rectangle gives the page width.
    if (!view) view = dynamic_cast<Engine::RectTransform*>(&m_scrollRect->GetTransform());
    if (!view) return;
    const float width = view->GetRect().width;
    content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width * static_cast<float>(pages.size()));
    // Read after the resize, since the left edge moves with the width unless the pivot lies on it.
    const float left = content->GetRect().x;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Only x is replaced, so a page keeps its height and depth.
        Engine::Vector3 at = pages[i]->LocalPosition();
        at.x = left + width * (static_cast<float>(i) + 0.5f);
        pages[i]->SetLocalPosition(at);
    }
}

float BundleScrollSnap::Position() { return m_scrollRect ? m_scrollRect->HorizontalNormalizedPosition() : 0.0f; }

void BundleScrollSnap::Update() {
    // Presses and releases during a glide are dropped, so a second glide can't start beside the
    // first.
    if (m_isScrolling) return;
    const Engine::Input& input = Engine::Input::Current();
    if (input.GetMouseButtonDown(0)) m_initialPosition = Position();
    if (input.GetMouseButtonUp(0)) Release();
}

// A move beyond the threshold goes one page on from the last target, however far the drag went. A
// smaller one settles on the page nearest to the current position, and on a tie the lower index
// stays, as the comparison is strict.
void BundleScrollSnap::Release() {
    if (m_totalPages == 0 || !m_scrollRect) return;
    const float current = Position();
    const float moved = current - m_initialPosition;
    if (std::fabs(moved) > SwipeThreshold) {
        m_targetPageIndex += moved > 0 ? 1 : -1;
    } else {
        int nearest = 0;
        for (int i = 1; i < m_totalPages; ++i)
            if (std::fabs(m_pagePositions[static_cast<std::size_t>(i)] - current) <
                std::fabs(m_pagePositions[static_cast<std::size_t>(nearest)] - current))
                nearest = i;
        m_targetPageIndex = nearest;
    }
    // Keeps a swipe at either end on the same page: from index 2 of three pages, a step on gives 3
    // and is cut back to 2. The index is then valid for m_pagePositions.
    m_targetPageIndex = Engine::Mathf::Clamp(m_targetPageIndex, 0, m_totalPages - 1);
    ShowDots();
    m_scroll = StartCoroutine(SmoothScrollTo(m_pagePositions[static_cast<std::size_t>(m_targetPageIndex)]));
}

void BundleScrollSnap::ShowDots() {
    // Looked up on first use and kept until the next Init, so dots created after Init are still
    // found.
    if (m_dots.empty() && m_dotsParent) m_dots = m_dotsParent->GetGameObject().GetComponentsInChildren<BundleItemDotView>();
    for (std::size_t i = 0; i < m_dots.size(); ++i) {
        const Engine::Ref<BundleItemDotView>& dot = m_dots[i];
        if (!dot) continue;
        const bool current = static_cast<int>(i) == m_targetPageIndex;
        if (dot->Active()) dot->Active()->SetActive(current);
        if (dot->Passive()) dot->Passive()->SetActive(!current);
    }
}

// Each frame covers a share of the distance left, so the glide slows as it nears the target: at a
// share of 0.2, going from 0 to 0.5 gives 0.1 and then 0.18. The scroll view is tested again in
// each round because it may be destroyed between frames.
Engine::Routine BundleScrollSnap::SmoothScrollTo(float target) {
    m_isScrolling = true;
    while (m_scrollRect && std::fabs(Position() - target) > ArrivedDistance) {
        // Capped at 1, so a long frame lands on the target instead of overshooting.
        const float step = Engine::Mathf::Clamp01(Engine::FrameTime::Current().DeltaTime() * ScrollSpeed);
        m_scrollRect->SetHorizontalNormalizedPosition(Engine::Mathf::LerpUnclamped(Position(), target, step));
        co_await Engine::Wait::NextFrame();
    }
    // The loop stops within ArrivedDistance, so this closes the remaining gap and puts the page
    // exactly in place.
    if (m_scrollRect) m_scrollRect->SetHorizontalNormalizedPosition(target);
    m_isScrolling = false;
}

void BundleScrollSnap::OnDisable() {
    // The glide ends with the object; a pager left "scrolling" would ignore the pointer for good.
    m_isScrolling = false;
    // Dropping the handle keeps a later Init from trying to stop a glide that has already ended.
    m_scroll = {};
}

} // namespace Client::Runtime
