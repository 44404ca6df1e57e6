#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Ui/RectTransform.h"
#include "packages/debugmenu/Core/Desktop/DesktopDebugMenu.h"
#include "packages/debugmenu/Core/Presenters/DesktopValueViewer.h"
#include "packages/debugmenu/Core/Presenters/Focusable.h"
#include "packages/debugmenu/Core/Presenters/LayoutGroup.h"
#include "packages/debugmenu/Core/Presenters/PresenterViewer.h"
#include "packages/debugmenu/Core/Presenters/Refresher.h"
#include "packages/debugmenu/Core/Presenters/TargetPresenter.h"
#include "packages/debugmenu/Core/Presenters/ViewerFactories.h"

namespace Velostra::DebugMenu {

// The pinned overlay: a label per pinned value and a movable panel per pinned action, each
// at its item's relative screen position, refreshed every frame, kept in front of its
// siblings. It follows the model's Changed (a rebuild), every pinnable item's pin (one item
// placed or removed, then the layout saved) and the end of every panel drag (the layout
// saved).
// Relative positions run from the overlay's left/top (0) to its right/bottom (1) and place
// the item's nearest edge there (its centre at 0.5).
class DesktopDebugMenuViewer final : public TargetPresenter<DesktopDebugMenu*> {
public:
    DesktopValueViewersFactory m_valueViewers;
    MethodViewersFactory m_methodViewers;
    Engine::Ref<LayoutGroup> m_grid;
    Engine::Ref<Focusable> m_focusable;
    Engine::Ref<Refresher> m_refresher;

    void Show(DesktopDebugMenu* menu) override;
    void Hide(bool actuallyHide = true) override;
    void Refresh();
    void Subscription(bool subscription);
    void DraggableSubscription(const Engine::GameObject* viewer, bool subscription);
    void Pin(const std::shared_ptr<IDebugValue>& debugValue, Engine::Vector2 relativePosition);
    void Pin(const std::shared_ptr<IDebugMethod>& debugMethod, Engine::Vector2 relativePosition);
    void OnItemPinnedEventHandler(PinnableValue& debugValue);
    void OnItemPinnedEventHandler(PinnableMethod& debugMethod);
    void OnEndDragEventHandler();
    void Save();

    Engine::Vector2 RelativeToLocal(Engine::Vector2 relative, const Engine::RectTransform& item);
    Engine::Vector2 LocalToRelative(const Engine::RectTransform& item);

    std::shared_ptr<Engine::Component> Clone() const override;

protected:
    void Update() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::RectTransform& OwnRect();
    Engine::Rect MyScreen() { return OwnRect().GetRect(); }
    void DetachAllDrags();
    // Places or removes the row of a pinned or unpinned item, then saves the layout.
    template <typename TItem, typename TViewer>
    void OnPinned(IPinnableItem<TItem>& pinnable, const std::vector<std::shared_ptr<IPinnableItem<TItem>>>& items,
                  const PresentersFactory<TViewer>& pool);

    Engine::Ref<Engine::RectTransform> m_rectTransform;
    PresenterConnection m_changed;
    std::unordered_map<const void*, PresenterConnection> m_pinnedSubscriptions;
    std::unordered_map<const void*, PresenterConnection> m_dragSubscriptions;
};

using DesktopDebugMenuScreen = PresenterViewer<DesktopDebugMenu, DesktopDebugMenuViewer>;

} // namespace Velostra::DebugMenu
