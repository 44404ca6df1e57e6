/*
 * Runs the send-off of a milestone's hexidents as a coroutine in two passes over one copied list:
 * the first swaps figures with a random pause before each, the second starts the flights together.
 * The level is checked against the points state before anything changes, and both passes stop at a
 * cancelled wait.
 */
#include "game/Sources/Runtime/Activities/Streak/Path/StreakFlyHexidentsCommand.h"

#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Math/Random.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointBigView.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakWaits.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

using StreakWaits::WaitUnlessCancelled;

Engine::Task<> StreakFlyHexidentsCommand::Execute(int streakLevel, Engine::CancellationToken cancellationToken) {
    StreakPointsState& points = Engine::Deref(m_streakPointsState, "m_streakPointsState");
    if (streakLevel < 0 || streakLevel >= points.Count()->Value())
        throw Engine::ArgumentOutOfRangeError("StreakFlyHexidentsCommand: the path has no point " + std::to_string(streakLevel) + ".");
    const Engine::Ref<StreakPointView> entry = points[streakLevel];
    // The list holds base-class references, so the cast tells milestones from small points; a null
    // result becomes the error below.
    auto* milestone = dynamic_cast<StreakPointBigView*>(entry.Get());
    if (!milestone) throw Engine::InvalidCastError("StreakFlyHexidentsCommand: point " + std::to_string(streakLevel) + " is not a milestone.");
    const Engine::Ref<StreakPointBigView> point(milestone);

    // A copy: the point may go with its scene during a wait.
    const std::vector<Engine::Ref<StreakPointHexidentView>> hexidents = point->m_hexidents;
    for (const auto& hexident : hexidents) {
        // The pause precedes the first figure too, so an early cancellation changes nothing, while
        // a later one leaves the figures already swapped as they are.
        if (!co_await WaitUnlessCancelled(Engine::Random::Range(0, 50), cancellationToken)) co_return;
        // Checked after the wait, since a hexident may have gone during it.
        if (!hexident) continue;
        TreeNodes::SetActive(hexident->m_idleHexident, false);
        TreeNodes::SetActive(hexident->m_flyHexident, true);
    }
    if (!co_await WaitUnlessCancelled(static_cast<int>(m_waitBeforeFlyTime), cancellationToken)) co_return;
    for (std::size_t j = 0; j < hexidents.size(); ++j) {
        const auto& hexident = hexidents[j];
        if (!hexident || !hexident->m_flyEffect) continue;
        // The side follows the list index, not the number of flights: with entry 1 empty, entries
        // 0 and 2 both get 1.
        hexident->m_flyEffect->SetPathXOffset(j % 2 == 0 ? 1 : -1);
        hexident->m_flyEffect->Play();
    }
}

} // namespace Client::Runtime
