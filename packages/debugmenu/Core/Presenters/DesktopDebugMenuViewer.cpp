/*
 * Places the menu's pinned values and methods on the screen as pooled rows and stores where they
 * end up. Refresh rebuilds everything when the menu changes, while a single item's pin event adds
 * or removes just that row; both place rows through Pin. Positions are kept relative to the
 * screen, and the two conversion methods translate them to and from a row's anchored position.
 * Save reads the shown rows back into their items before the menu saves. Item connections are
 * keyed by item and drag connections by drag handle, so each can be dropped separately.
 */
#include "packages/debugmenu/Core/Presenters/DesktopDebugMenuViewer.h"

#include <cstdint>
#include <vector>

#include "engine/Ui/TextGraphic.h"
#include "packages/debugmenu/Core/Items/IObservableValue.h"
#include "packages/debugmenu/Core/Presenters/Draggable.h"
#include "packages/debugmenu/Core/Presenters/PoolShortage.h"

namespace Velostra::DebugMenu {
namespace {

// Null when the component sits on a plain transform; callers then skip the positioning.
Engine::RectTransform* RectOf(const Engine::Component& component) {
    return dynamic_cast<Engine::RectTransform*>(&component.GetTransform());
}

// The row of `pool` that shows `item`, or the first that shows nothing; none when neither.
template <typename TViewer, typename TItem>
Engine::Ref<TViewer> RowFor(const PresentersFactory<TViewer>& pool, const std::shared_ptr<TItem>& item) {
    // The whole pool is searched for the item before a free row is taken. In a single pass, a
    // hidden row 0 would win over row 2 that already shows the item, and the item would appear
    // twice.
    for (const auto& row : pool)
        if (row && row->Target() == item) return row;
    for (const auto& row : pool)
        if (row && !row->IsShown()) return row;
    return {};
}

// Unlike RowFor, this never falls back to a free row: the result is empty unless a shown row holds
// the item.
template <typename TViewer, typename TItem>
Engine::Ref<TViewer> RowShowing(const PresentersFactory<TViewer>& pool, const TItem* item) {
    for (const auto& row : pool)
        if (row && row->IsShown() && row->Target().get() == item) return row;
    return {};
}

// Turns the plain reference an event delivers into the list's shared handle; null when the item is
// not in the list.
template <typename TItem>
std::shared_ptr<IPinnableItem<TItem>> Find(const std::vector<std::shared_ptr<IPinnableItem<TItem>>>& items,
                                          const IPinnableItem<TItem>* wanted) {
    for (const auto& item : items)
        if (item.get() == wanted) return item;
    return nullptr;
}

// The item's own shared handle, found through the menu's lists.
template <typename TItem>
std::shared_ptr<TItem> SharedItem(const std::shared_ptr<IPinnableItem<TItem>>& pinnable) {
    return pinnable ? std::dynamic_pointer_cast<TItem>(pinnable) : nullptr;
}

} // namespace

std::shared_ptr<Engine::Component> DesktopDebugMenuViewer::Clone() const {
    auto copy = std::make_shared<DesktopDebugMenuViewer>(*this);
    // The copy constructor duplicates both maps, whose keys are the original's items and drag
    // handles. The copy starts with empty maps and fills its own once a menu is shown in it.
    copy->m_pinnedSubscriptions.clear();
    copy->m_dragSubscriptions.clear();
    return copy;
}

Engine::RectTransform& DesktopDebugMenuViewer::OwnRect() {
    if (!m_rectTransform) {
        auto* rect = RectOf(*this);
        // Adds the rectangle when the object has a plain transform. The size is zeroed just on
        // this first call, as later calls return the stored reference.
        if (!rect) rect = &GetGameObject().AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({0.0f, 0.0f});
        m_rectTransform = Engine::Ref<Engine::RectTransform>(rect);
    }
    return *m_rectTransform;
}

void DesktopDebugMenuViewer::Update() {
    if (Target() && m_focusable) m_focusable->Focus();
}

void DesktopDebugMenuViewer::Show(DesktopDebugMenu* menu) {
    m_changed.Disconnect();
    // Has to run while the old menu is still bound: Subscription returns early without a target,
    // so after binding null the old item connections would stay in the map.
    Subscription(false);
    TargetPresenter::Show(menu);
    if (!Target()) return;
    Engine::Ref<DesktopDebugMenuViewer> self(this);
    m_changed = Target()->Changed().Connect([self] {
        if (self) self->Refresh();
    });
    Refresh();
}

void DesktopDebugMenuViewer::Hide(bool actuallyHide) {
    m_changed.Disconnect();
    Subscription(false);
    DetachAllDrags();
    if (m_refresher) m_refresher->End();
    m_valueViewers.HideAll();
    m_methodViewers.HideAll();
    TargetPresenter::Hide(actuallyHide);
}

void DesktopDebugMenuViewer::DetachAllDrags() {
    for (const auto& row : m_valueViewers)
        if (row) DraggableSubscription(&row->GetGameObject(), false);
    for (const auto& row : m_methodViewers)
        if (row) DraggableSubscription(&row->GetGameObject(), false);
}

void DesktopDebugMenuViewer::Refresh() {
    // Item connections are dropped first and made again last, so the rebuild in between is not
    // mixed with the single-item updates of OnItemPinnedEventHandler.
    Subscription(false);
    DetachAllDrags();
    if (m_refresher) m_refresher->End();
    m_valueViewers.HideAll();
    m_methodViewers.HideAll();
    std::vector<std::shared_ptr<IRefreshable>> refreshables;
    if (DesktopDebugMenu* menu = Target()) {
        for (const auto& item : menu->PinnedValues()) {
            if (!item || !item->Pinned()) continue;
            Pin(SharedItem(item), item->ScreenPosition());
            refreshables.push_back(std::dynamic_pointer_cast<IRefreshable>(item));
        }
        for (const auto& item : menu->PinnedMethods()) {
            if (!item || !item->Pinned()) continue;
            Pin(SharedItem(item), item->ScreenPosition());
            refreshables.push_back(std::dynamic_pointer_cast<IRefreshable>(item));
        }
    }
    // While the refresher's object is inactive in the hierarchy the collected list is simply
    // dropped; the next Refresh gathers it again.
    if (m_refresher && m_refresher->GetGameObject().ActiveInHierarchy()) m_refresher->Begin(refreshables);
    Subscription(true);
}

void DesktopDebugMenuViewer::Subscription(bool subscription) {
    DesktopDebugMenu* menu = Target();
    if (!menu) return;
    if (!subscription) {
        m_pinnedSubscriptions.clear();
        return;
    }
    Engine::Ref<DesktopDebugMenuViewer> self(this);
    // Items that are not pinned are connected as well, since pinning one later has to bring up its
    // row.
    for (const auto& item : menu->PinnedValues())
        if (item)
            m_pinnedSubscriptions[item.get()] = item->ItemPinnedEvent().Connect([self](PinnableValue& pinned) {
                if (self) self->OnItemPinnedEventHandler(pinned);
            });
    for (const auto& item : menu->PinnedMethods())
        if (item)
            m_pinnedSubscriptions[item.get()] = item->ItemPinnedEvent().Connect([self](PinnableMethod& pinned) {
                if (self) self->OnItemPinnedEventHandler(pinned);
            });
}

void DesktopDebugMenuViewer::DraggableSubscription(const Engine::GameObject* viewer, bool subscription) {
    if (!viewer) return;
    const Engine::Ref<Draggable> draggable = viewer->GetComponentInChildren<Draggable>(true);
    if (!draggable) return;
    const void* key = draggable.Get();
    if (!subscription) {
        m_dragSubscriptions.erase(key);
        return;
    }
    Engine::Ref<DesktopDebugMenuViewer> self(this);
    // Storing by handle keeps one entry per drag handle, however often the same panel is pinned.
    m_dragSubscriptions[key] = draggable->EndDragEvent().Connect([self] {
        if (self) self->OnEndDragEventHandler();
    });
}

void DesktopDebugMenuViewer::Pin(const std::shared_ptr<IDebugValue>& debugValue, Engine::Vector2 relativePosition) {
    if (!m_grid || !debugValue) return;
    Engine::Ref<DesktopValueViewer> label = RowFor(m_valueViewers, debugValue);
    if (!label) label = m_valueViewers.Create();
    if (!label) {
        ReportPoolShortage("DesktopDebugMenuViewer", "pinned value", m_valueViewers, m_valueViewers.Count() + 1u);
        return;
    }
    // By default the row goes behind the grid's present children, so the count is taken before the
    // row is parented. A hard-pinnable value replaces this with its priority, so priority 2
    // becomes sibling index 2.
    int index = m_grid->GetGameObject().ChildCount();
    bool hard = false;
    if (const auto* hardPinnable = dynamic_cast<const IHardPinnable*>(debugValue.get())) {
        hard = hardPinnable->IsHardPinned();
        index = static_cast<int>(hardPinnable->Priority());
    }
    if (auto* rect = RectOf(*label)) {
        rect->SetAnchoredPosition(RelativeToLocal(relativePosition, *rect));
        // Text is aligned towards the nearer side edge: a relative x of 0.9 gives MiddleRight, 0.1
        // gives MiddleLeft and exactly 0.5 gives MiddleCenter.
        if (label->m_valueText)
            label->m_valueText->SetAlignment(relativePosition.x > 0.5f   ? Engine::TextAnchor::MiddleRight
                                             : relativePosition.x < 0.5f ? Engine::TextAnchor::MiddleLeft
                                                                         : Engine::TextAnchor::MiddleCenter);
    }
    if (hard)
        label->GetTransform().SetParent(&m_grid->GetTransform(), true);
    else
        m_valueViewers.AddToGrid(label);
    // A value without a priority (0xFFFFFFFF, -1 here) goes last.
    if (index < 0)
        label->GetTransform().SetAsLastSibling();
    else
        label->GetTransform().SetSiblingIndex(index);
    label->Show(debugValue);
}

void DesktopDebugMenuViewer::Pin(const std::shared_ptr<IDebugMethod>& debugMethod, Engine::Vector2 relativePosition) {
    if (!debugMethod) return;
    Engine::Ref<DebugMethodPresenter> panel = RowFor(m_methodViewers, debugMethod);
    if (!panel) panel = m_methodViewers.Create();
    if (!panel) {
        ReportPoolShortage("DesktopDebugMenuViewer", "pinned action", m_methodViewers, m_methodViewers.Count() + 1u);
        return;
    }
    // Only method panels get a drag connection; through it the end of a drag saves the new
    // position.
    DraggableSubscription(&panel->GetGameObject(), true);
    // Shown first: showing sizes the panel by its inputs, and the place depends on the size.
    panel->Show(debugMethod);
    if (auto* rect = RectOf(*panel)) rect->SetAnchoredPosition(RelativeToLocal(relativePosition, *rect));
}

void DesktopDebugMenuViewer::OnItemPinnedEventHandler(PinnableValue& debugValue) {
    if (Target()) OnPinned(debugValue, Target()->PinnedValues(), m_valueViewers);
}

void DesktopDebugMenuViewer::OnItemPinnedEventHandler(PinnableMethod& debugMethod) {
    if (Target()) OnPinned(debugMethod, Target()->PinnedMethods(), m_methodViewers);
}

template <typename TItem, typename TViewer>
void DesktopDebugMenuViewer::OnPinned(IPinnableItem<TItem>& pinnable,
                                      const std::vector<std::shared_ptr<IPinnableItem<TItem>>>& items,
                                      const PresentersFactory<TViewer>& pool) {
    const std::shared_ptr<IPinnableItem<TItem>> item = Find(items, &pinnable);
    const auto refreshable = std::dynamic_pointer_cast<IRefreshable>(item);
    if (pinnable.Pinned()) {
        // The place comes from the config entry under the item's Id here, whereas Refresh takes it
        // from the item's ScreenPosition.
        Pin(SharedItem(item), Target()->Config()[pinnable.Item().Id()].Position());
        if (m_refresher) m_refresher->Add(refreshable);
    } else {
        if (const auto row = RowShowing(pool, &pinnable.Item())) {
            // The row goes back to the pool and may serve another item, so its drag connection is
            // removed before it is hidden.
            DraggableSubscription(&row->GetGameObject(), false);
            row->Hide(true);
        }
        if (m_refresher) m_refresher->Remove(refreshable);
    }
    Save();
}

void DesktopDebugMenuViewer::OnEndDragEventHandler() { Save(); }

void DesktopDebugMenuViewer::Save() {
    DesktopDebugMenu* menu = Target();
    if (!menu) return;
    // Only pinned items with a shown row get a new position; others keep the one they have. The
    // items must be updated before menu->Save, which comes last.
    for (const auto& item : menu->PinnedValues())
        if (item && item->Pinned())
            if (const auto label = RowShowing(m_valueViewers, &item->Item()))
                if (const auto* rect = RectOf(*label)) item->SetScreenPosition(LocalToRelative(*rect));
    for (const auto& item : menu->PinnedMethods())
        if (item && item->Pinned())
            if (const auto panel = RowShowing(m_methodViewers, &item->Item()))
                if (const auto* rect = RectOf(*panel)) item->SetScreenPosition(LocalToRelative(*rect));
    menu->Save();
}

// Converts a relative position, with y running down from the top, to an offset from the screen
// centre with y up. The relative point marks the row's outer edge, so the row is moved inwards by
// half its size. On a 1000 by 500 screen, a 200 by 100 row at (0.9, 0.2) gives x = 400 - 100 = 300
// and f = -150 + 50 = -100, hence (300, 100). At exactly 0.5 there is no shift on that axis.
Engine::Vector2 DesktopDebugMenuViewer::RelativeToLocal(Engine::Vector2 relative, const Engine::RectTransform& item) {
    const Engine::Rect screen = MyScreen();
    const Engine::Rect own = item.GetRect();
    const float W = screen.width;
    const float H = screen.height;
    float x = W * relative.x - W * 0.5f;
    if (x < 0)
        x += own.width * 0.5f;
    else if (x > 0)
        x -= own.width * 0.5f;
    float f = H * relative.y - H * 0.5f;
    if (f < 0)
        f += own.height * 0.5f;
    else if (f > 0)
        f -= own.height * 0.5f;
    return {x, -f};
}

// Goes the other way, moving from the row's centre out to its edge by half its size. For the same
// screen and row, (300, 100) gives a = 400 and c = -100 - 50 = -150, hence (900 / 1000, 100 / 500)
// = (0.9, 0.2). The sign tests on y are reversed because c is the negated y.
Engine::Vector2 DesktopDebugMenuViewer::LocalToRelative(const Engine::RectTransform& item) {
    const Engine::Vector2 anchored = item.AnchoredPosition();
    const Engine::Rect own = item.GetRect();
    const Engine::Rect screen = MyScreen();
    float a = anchored.x;
    if (anchored.x < 0)
        a = anchored.x - own.width * 0.5f;
    else if (anchored.x > 0)
        a = anchored.x + own.width * 0.5f;
    float c = -anchored.y;
    if (anchored.y > 0)
        c = -anchored.y - own.height * 0.5f;
    else if (anchored.y < 0)
        c = -anchored.y + own.height * 0.5f;
    return {(a + screen.width * 0.5f) / screen.width, (c + screen.height * 0.5f) / screen.height};
}

// The two subscription maps need no remapping because Clone empties them.
void DesktopDebugMenuViewer::RemapReferences(const Engine::CloneMap& map) {
    TargetPresenter::RemapReferences(map);
    m_valueViewers.RemapReferences(map);
    m_methodViewers.RemapReferences(map);
    map.Remap(m_grid);
    map.Remap(m_focusable);
    map.Remap(m_refresher);
    map.Remap(m_rectTransform);
}

} // namespace Velostra::DebugMenu
