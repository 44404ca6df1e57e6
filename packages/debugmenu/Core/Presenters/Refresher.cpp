/*
 * Drives the per-frame refresh of a shared list from one coroutine. The running routine reads the
 * list anew at the start of each step, so entries added or removed need no restart, and the
 * routine handle tells Add whether it has to start one.
 */
#include "packages/debugmenu/Core/Presenters/Refresher.h"

#include <algorithm>

namespace Velostra::DebugMenu {

void Refresher::Begin(const std::vector<std::shared_ptr<IRefreshable>>& refreshables) {
    // The argument must not be this object's own Refreshables(), because End empties that list
    // before the loop reads it.
    End();
    for (const auto& refreshable : refreshables)
        if (refreshable) m_refreshables.push_back(refreshable);
    StartRefreshing();
}

void Refresher::End() {
    if (m_refreshing) StopCoroutine(m_refreshing);
    m_refreshing = {};
    m_refreshables.clear();
}

void Refresher::Add(const std::shared_ptr<IRefreshable>& refreshable) {
    if (!refreshable || std::find(m_refreshables.begin(), m_refreshables.end(), refreshable) != m_refreshables.end())
        return;
    m_refreshables.push_back(refreshable);
    if (!m_refreshing.IsRunning()) StartRefreshing();
}

void Refresher::Remove(const std::shared_ptr<IRefreshable>& refreshable) {
    if (auto found = std::find(m_refreshables.begin(), m_refreshables.end(), refreshable); found != m_refreshables.end())
        m_refreshables.erase(found);
}

std::shared_ptr<Engine::Component> Refresher::Clone() const {
    auto copy = std::make_shared<Refresher>(*this);
    copy->m_refreshables.clear();
    // The handle is cleared so that End on the copy cannot stop the original's routine.
    copy->m_refreshing = {};
    return copy;
}

void Refresher::StartRefreshing() {
    if (!CanStartCoroutine()) return;
    m_refreshing = StartCoroutine(Refreshing());
}

Engine::Routine Refresher::Refreshing() {
    while (!m_refreshables.empty()) {
        // A refresh may add or remove entries; this step refreshes the list it started with.
        const std::vector<std::shared_ptr<IRefreshable>> step = m_refreshables;
        // The copied pointers keep an entry alive through this step, so one removed by an earlier
        // refresh is still refreshed once more.
        for (const auto& refreshable : step) refreshable->Refresh();
        co_await Engine::Wait::NextFrame();
    }
}

} // namespace Velostra::DebugMenu
