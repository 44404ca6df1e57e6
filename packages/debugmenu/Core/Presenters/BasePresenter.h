#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/UiEvent.h"

namespace Velostra::DebugMenu {

// The base of every screen element of the debug menu.
// - ShowContent switches m_content, or the presenter's own object when there is none.
// - Hide(true) hides the content; every Hide then raises HideEvent and m_onHide, so
//   Hide(false) only notifies.
// - Waking with m_hideOnAwake (the default) hides it at once: presenters start hidden. A
//   presenter shown while its object was still inactive (a child bound before its window
//   was first opened) wakes when that showing activates it, and stays shown.
class BasePresenter : public Engine::Behaviour {
public:
    bool m_hideOnAwake = true;
    Engine::Ref<Engine::GameObject> m_content;
    Engine::UiEvent<> m_onShow;
    Engine::UiEvent<> m_onHide;

    Engine::UiEvent<>& HideEvent() noexcept { return m_hideEvent; }

    virtual bool IsShown() const = 0;
    virtual void Hide(bool actuallyHide = true);

protected:
    void Awake() override;
    void ShowContent(bool show);
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_content); }

private:
    Engine::UiEvent<> m_hideEvent;
    bool m_woken = false;
    bool m_shownBeforeWaking = false;
};

// A presenter without a target.
class Presenter : public BasePresenter {
public:
    bool IsShown() const override { return m_isShown; }
    virtual void Show();
    void Hide(bool actuallyHide = true) override;

private:
    bool m_isShown = false;
};

} // namespace Velostra::DebugMenu
