#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/PepperBombStandIns.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// One rocket of a pepper-bomb cell: the whole launch and the hide, composed in the template.
class PepperRocketView final : public Engine::Behaviour {
public:
    Engine::Ref<Effects::Effect<>> m_launching;
    Engine::Ref<Effects::Effect<>> m_hide;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PepperRocketView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_launching);
        map.Remap(m_hide);
    }
};

struct PepperBombsLaunchInput {
    GetPepperBombTargetOutput TargetOutput;
    std::function<void()> OnComplete;    // after the rocket's launch effect; may be absent
    std::function<void()> OnNotLaunched; // at once for a rocket the cell has no bomb for; may be absent
};

// Launches a cell's bombs, one rocket per input, m_delayBetweenLaunching ms apart, from the
// highest rocket index down; each lowers Current. A Current above the rockets is logged and
// clamped. When the rocket's launch effect has completed its Hide plays, the input's
// OnComplete runs and one entry of its target leaves PepperBombsTargetsState. When the last
// bomb leaves, the empty effect plays and the cell opens; inputs beyond the bombs are not
// launched (logged, OnNotLaunched at once). The task ends when the last rocket has left; the
// token is not consulted. Pending launches are dropped when the scene ends.
class PepperBombsLaunchCommand final : public Commands::Engine::NoResponseComponentAsyncCommand<std::vector<PepperBombsLaunchInput>> {
public:
    using Input = PepperBombsLaunchInput;

    int m_delayBetweenLaunching = 350;
    Engine::Ref<CellView> m_cellView;
    std::vector<Engine::Ref<PepperRocketView>> m_rockets;
    Engine::Ref<Effects::Effect<>> m_pepperBombsEmpty;
    std::shared_ptr<PepperBombsTargetsState> m_pepperBombsTargetsState;

    Engine::Task<> Execute(std::vector<Input> data, Engine::CancellationToken token) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PepperBombsLaunchCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
