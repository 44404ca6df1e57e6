#pragma once

#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "packages/debugmenu/Core/Presenters/Draggable.h"
#include "packages/debugmenu/Core/Presenters/PresenterConnection.h"
#include "packages/debugmenu/Core/Presenters/TargetPresenter.h"

namespace Velostra::DebugMenu {

// A menu window: title bar (m_header), body (m_center), an optional drag handle, and the
// collapse and close buttons of its title bar.
// - Show(menu) follows the menu's DeactivatedEvent (which hides the window) and expands it.
// - Collapsed: the body inactive, the title bar at alpha 0.5; expanded: alpha 1.0. Without
//   both canvas groups nothing collapses. A collapse click while dragging is ignored.
// - Close deactivates the bound menu.
template <typename TMenu>
class BaseDebugMenuPresenter : public TargetPresenter<TMenu*> {
public:
    Engine::Ref<Engine::CanvasGroup> m_header;
    Engine::Ref<Engine::CanvasGroup> m_center;
    Engine::Ref<Draggable> m_draggable;
    Engine::Ref<Engine::Button> m_collapseButton;
    Engine::Ref<Engine::Button> m_closeButton;

    void Show(TMenu* menu) override {
        m_deactivated.Disconnect();
        TargetPresenter<TMenu*>::Show(menu);
        if (!this->Target()) return;
        Engine::Ref<BaseDebugMenuPresenter> self(this);
        m_deactivated = this->Target()->DeactivatedEvent().Connect([self] {
            if (self) self->OnMenuDeactivatedEventHandler();
        });
        SetCollapsed(false);
    }
    void Hide(bool actuallyHide = true) override {
        m_deactivated.Disconnect();
        TargetPresenter<TMenu*>::Hide(actuallyHide);
    }

    void SetCollapsed(bool collapse) {
        if (!m_center || !m_header) return;
        m_center->GetGameObject().SetActive(!collapse);
        m_header->SetAlpha(collapse ? 0.5f : 1.0f);
    }
    bool IsCollapsed() const { return m_center && !m_center->GetGameObject().ActiveSelf(); }

    void OnCollapseButtonClicked() {
        if (m_draggable && m_draggable->IsDragging()) return;
        if (!m_center) return;
        SetCollapsed(m_center->GetGameObject().ActiveInHierarchy());
    }
    void OnCloseButtonClicked() {
        if (this->Target()) this->Target()->Deactivate();
    }
    void OnMenuDeactivatedEventHandler() { this->Hide(true); }

protected:
    void Awake() override {
        Engine::Ref<BaseDebugMenuPresenter> self(this);
        if (m_collapseButton)
            m_collapseClicked = m_collapseButton->onClick.Connect([self] {
                if (self) self->OnCollapseButtonClicked();
            });
        if (m_closeButton)
            m_closeClicked = m_closeButton->onClick.Connect([self] {
                if (self) self->OnCloseButtonClicked();
            });
        TargetPresenter<TMenu*>::Awake();
    }
    void RemapReferences(const Engine::CloneMap& map) override {
        TargetPresenter<TMenu*>::RemapReferences(map);
        map.Remap(m_header);
        map.Remap(m_center);
        map.Remap(m_draggable);
        map.Remap(m_collapseButton);
        map.Remap(m_closeButton);
    }

private:
    PresenterConnection m_deactivated;
    PresenterConnection m_collapseClicked;
    PresenterConnection m_closeClicked;
};

} // namespace Velostra::DebugMenu
