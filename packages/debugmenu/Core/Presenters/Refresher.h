#pragma once

#include <memory>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scenes/Behaviour.h"
#include "packages/debugmenu/Core/Items/IObservableValue.h"

namespace Velostra::DebugMenu {

// Refreshes a list of items once a frame while the list has entries.
// - Begin: End, then takes the non-null entries and starts the routine, whose first step runs
//   at once; each step refreshes every entry in order and waits a frame, and the first step
//   that finds the list empty ends the routine.
// - End (also when disabled): stops the routine and empties the list.
// - Add: ignores null and listed entries; an idle refresher starts its routine again, so a
//   newly added item follows the game at once. Remove drops the first occurrence.
class Refresher final : public Engine::Behaviour {
public:
    void Begin(const std::vector<std::shared_ptr<IRefreshable>>& refreshables);
    void End();
    void Add(const std::shared_ptr<IRefreshable>& refreshable);
    void Remove(const std::shared_ptr<IRefreshable>& refreshable);

    const std::vector<std::shared_ptr<IRefreshable>>& Refreshables() const noexcept { return m_refreshables; }
    bool IsRefreshing() const noexcept { return m_refreshing.IsRunning(); }

    std::shared_ptr<Engine::Component> Clone() const override;

protected:
    void OnDisable() override { End(); }

private:
    void StartRefreshing();
    Engine::Routine Refreshing();

    std::vector<std::shared_ptr<IRefreshable>> m_refreshables;
    Engine::RoutineHandle m_refreshing;
};

} // namespace Velostra::DebugMenu
