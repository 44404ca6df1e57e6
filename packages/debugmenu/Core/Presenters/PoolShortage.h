#pragma once

#include <cstddef>
#include <vector>

#include "engine/Core/Log.h"
#include "packages/debugmenu/Core/Presenters/PresentersFactory.h"

namespace Velostra::DebugMenu {

// Logs, once per call, that a pool holds fewer rows than it must show (it has no template).
template <typename TViewer>
void ReportPoolShortage(const char* owner, const char* rowName, const PresentersFactory<TViewer>& pool,
                        std::size_t needed) {
    if (static_cast<std::size_t>(pool.Count()) >= needed) return;
    Engine::Log::Error("{}: no {} template; showing {} of {} rows", owner, rowName, pool.Count(), needed);
}

// Shows pool row i with target i for as many rows as the pool holds.
template <typename TViewer, typename TTarget>
void ShowPooled(const PresentersFactory<TViewer>& pool, const std::vector<TTarget>& targets) {
    for (std::size_t i = 0; i < targets.size() && i < static_cast<std::size_t>(pool.Count()); ++i)
        if (const auto viewer = pool[static_cast<int>(i)]) viewer->Show(targets[i]);
}

} // namespace Velostra::DebugMenu
