#pragma once

#include "engine/Scenes/Ref.h"
#include "packages/debugmenu/Core/Registry/IDebugMenuViewer.h"

namespace Velostra::DebugMenu {

// What a menu model holds of its window: the window's presenter, by a handle that is empty
// once the window is gone (then showing and hiding do nothing).
template <typename TMenu, typename TPresenter>
class PresenterViewer final : public IDebugMenuViewer<TMenu> {
public:
    explicit PresenterViewer(Engine::Ref<TPresenter> presenter) : m_presenter(std::move(presenter)) {}
    const Engine::Ref<TPresenter>& Presenter() const noexcept { return m_presenter; }

    void Show(TMenu& menu) override {
        if (m_presenter) m_presenter->Show(&menu);
    }
    void Hide(bool actuallyHide) override {
        if (m_presenter) m_presenter->Hide(actuallyHide);
    }

private:
    Engine::Ref<TPresenter> m_presenter;
};

} // namespace Velostra::DebugMenu
