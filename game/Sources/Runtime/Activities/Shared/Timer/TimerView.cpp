/*
 * Checks at wake-up that the widget's commands are set, in the order Show, Hide, Set, Start; the
 * first empty one throws, so later ones go unreported.
 */
#include "game/Sources/Runtime/Activities/Shared/Timer/TimerView.h"

#include <string>

#include "game/Sources/Runtime/System/Errors/AssertionError.h"

namespace Client::Runtime {

void TimerView::Awake() {
    const auto require = [this](bool set, const char* name) {
        if (!set) throw AssertionError("TimerView '" + GetGameObject().Name() + "' has no " + name + " command.");
    };
    require(static_cast<bool>(m_show), "Show");
    require(static_cast<bool>(m_hide), "Hide");
    require(static_cast<bool>(m_set), "Set");
    require(static_cast<bool>(m_start), "Start");
}

} // namespace Client::Runtime
