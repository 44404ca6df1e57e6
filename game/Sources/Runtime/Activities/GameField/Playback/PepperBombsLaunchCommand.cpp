/*
 * Launches a cell's pepper rockets one after another, using up the cell's bomb counter. Execute
 * waits between launches but not for the flights, so several rockets can be under way and its task
 * may finish before they land. Landing is handled by a callback per rocket, and entries left
 * without a bomb are reported through OnNotLaunched.
 */
#include "game/Sources/Runtime/Activities/GameField/Playback/PepperBombsLaunchCommand.h"

#include <chrono>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Tasks/Delay.h"

namespace Client::Runtime {

void PepperBombsLaunchCommand::Inject(Engine::DiContainer& container) {
    if (!m_pepperBombsTargetsState) m_pepperBombsTargetsState = container.TryResolve<PepperBombsTargetsState>();
}

void PepperBombsLaunchCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_cellView);
    for (auto& rocket : m_rockets) map.Remap(rocket);
    map.Remap(m_gameField);
}

void PepperBombsLaunchCommand::Aim(PepperRocketView& rocket, const FieldCoordinates& to) const {
    const Engine::Vector3 from = rocket.GetTransform().Position();
    if (rocket.m_jumpEffect) {
        rocket.m_jumpEffect->SetFrom(from);
        rocket.m_jumpEffect->SetTo(from + m_jumpVector);
    }
    if (rocket.m_moveEffect) rocket.m_moveEffect->m_fromTarget = rocket.GetTransform();
    // Without a game field the effect gets an empty cell reference, which replaces the target of
    // an earlier launch.
    if (rocket.m_setMovePepperBombToTargetEffect)
        rocket.m_setMovePepperBombToTargetEffect->SetCellView(m_gameField ? m_gameField->GetCell(to) : Engine::Ref<CellView>());
}

Engine::Task<> PepperBombsLaunchCommand::Execute(std::vector<Input> data, Engine::CancellationToken /*token*/) {
    Engine::Ref<PepperBombsLaunchCommand> self(*this);
    const Engine::CancellationToken scene = GetGameObject().GetScene().LifetimeToken();
    // Reports the entries from the given index to the end, so those already launched are not
    // reported.
    auto notLaunched = [&data](std::size_t from) {
        for (std::size_t k = from; k < data.size(); ++k) {
            Engine::Log::Error("PepperBombsLaunchCommand: no bomb left for the rocket to {}", data[k].TargetOutput.To.ToString());
            if (data[k].OnNotLaunched) data[k].OnNotLaunched();
        }
    };
    if (!m_cellView || !m_cellView->PepperBombsView()) {
        notLaunched(0);
        co_return;
    }
    const auto current = m_cellView->PepperBombsView()->Current();
    if (current->Value() <= 0) {
        notLaunched(0);
        co_return;
    }
    const int rockets = static_cast<int>(m_rockets.size());
    if (current->Value() > rockets) {
        Engine::Log::Error("{0} critical data error! pepperBombsState {1} >= m_rockets.Length {2}", "PepperBombsLaunchCommand",
                           current->Value(), rockets);
        // The counter doubles as an index into m_rockets, so it may not exceed the list's size.
        current->SetValue(rockets);
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Checked anew in each round, because the counter is shared state and can change during
        // the delay.
        if (current->Value() <= 0) {
            notLaunched(i);
            co_return;
        }
        if (i > 0) {
            try {
                co_await Engine::Delay(std::chrono::milliseconds(m_delayBetweenLaunching), scene);
            } catch (const Engine::TaskCanceledError&) {
                co_return;
            }
            if (!self) co_return;
        }
        // Lowered first, the counter is the index of the rocket to use: 3 bombs left become 2 and
        // m_rockets[2] flies. An overlapping call then takes the next one down.
        current->SetValue(current->Value() - 1);
        Engine::Ref<PepperRocketView> rocket = m_rockets[static_cast<std::size_t>(current->Value())];
        if (rocket) Aim(*rocket, data[i].TargetOutput.To);
        Engine::Task<> launch = rocket && rocket->m_launching ? rocket->m_launching->PlayAsync() : Engine::Task<>::CompletedTask();
        // The entry is copied into the callback because data ends with this coroutine, which may
        // be before the landing.
        launch.OnCompleted([rocket, input = data[i], targets = m_pepperBombsTargetsState, scene] {
            if (scene.IsCancellationRequested()) return;
            if (rocket && rocket->m_hide) rocket->m_hide->Play();
            if (input.OnComplete) input.OnComplete();
            if (targets) targets->Remove(input.TargetOutput.To);
        });
        // The cell opens when its last rocket starts, not when it lands.
        if (current->Value() == 0) {
            if (const auto& empty = m_cellView->PepperBombsView()->PepperBombsEmpty()) empty->Play();
            m_cellView->UnlockCell();
            notLaunched(i + 1);
            co_return;
        }
    }
}

} // namespace Client::Runtime
