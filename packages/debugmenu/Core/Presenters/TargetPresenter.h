#pragma once

#include <utility>

#include "packages/debugmenu/Core/Presenters/BasePresenter.h"

namespace Velostra::DebugMenu {

// Whether a target is its type's default (nothing bound). A record target may give its own
// IsDefault().
template <typename TTarget>
bool IsDefaultTarget(const TTarget& target) {
    if constexpr (requires { target.IsDefault(); })
        return target.IsDefault();
    else
        return target == TTarget{};
}

// A presenter bound to one target.
// - Show(target) stores the target and shows the content, also for a default target (the
//   derived presenters stop there); IsShown is true while the target is not the default.
// - Hide resets the target to the default, then hides as BasePresenter does.
// Derived presenters detach their handlers from the previous target before the base Show and
// attach them to the new one after it; Hide detaches before the base Hide.
template <typename TTarget>
class TargetPresenter : public BasePresenter {
public:
    const TTarget& Target() const noexcept { return m_target; }
    bool IsShown() const override { return !IsDefaultTarget(m_target); }

    virtual void Show(TTarget target) {
        m_target = std::move(target);
        ShowContent(true);
    }
    void Hide(bool actuallyHide = true) override {
        m_target = TTarget{};
        BasePresenter::Hide(actuallyHide);
    }

private:
    TTarget m_target{};
};

} // namespace Velostra::DebugMenu
