#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombsState.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class DisplayPepperBombsCommand;
class PepperBombsLaunchCommand;
class PepperBombsRemoveCommand;

// The pepper bombs of a cell: Current is the bombs still on it, Total the level's count for
// the cell (set even when another lock hides the bombs); Show plays when the cell is set up,
// PepperBombsEmpty when the last bomb has gone. The commands are those of the cell's object.
class PepperBombsView final : public Engine::Behaviour {
public:
    Engine::Ref<Effects::Effect<>> m_showEffect;
    Engine::Ref<Effects::Effect<>> m_pepperBombsEmpty;
    Engine::Ref<Client::Runtime::DisplayPepperBombsCommand> m_displayPepperBombsCommand;
    Engine::Ref<Client::Runtime::PepperBombsLaunchCommand> m_pepperBombsLaunchCommand;
    Engine::Ref<Client::Runtime::PepperBombsRemoveCommand> m_pepperBombsRemoveCommand;

    PepperBombsView() = default;
    // A copy (Instantiate) has states of its own with the same values.
    PepperBombsView(const PepperBombsView& other)
        : Engine::Behaviour(other),
          m_showEffect(other.m_showEffect),
          m_pepperBombsEmpty(other.m_pepperBombsEmpty),
          m_displayPepperBombsCommand(other.m_displayPepperBombsCommand),
          m_pepperBombsLaunchCommand(other.m_pepperBombsLaunchCommand),
          m_pepperBombsRemoveCommand(other.m_pepperBombsRemoveCommand),
          m_current(std::make_shared<PepperBombsState>(other.m_current->Value())),
          m_total(std::make_shared<PepperBombsState>(other.m_total->Value())) {}

    const std::shared_ptr<PepperBombsState>& Current() const noexcept { return m_current; }
    const std::shared_ptr<PepperBombsState>& TotalState() const noexcept { return m_total; }
    int Total() const { return m_total->Value(); }
    void SetTotal(int total) { m_total->SetValue(total); }
    const Engine::Ref<Effects::Effect<>>& ShowEffect() const noexcept { return m_showEffect; }
    const Engine::Ref<Effects::Effect<>>& PepperBombsEmpty() const noexcept { return m_pepperBombsEmpty; }
    const Engine::Ref<Client::Runtime::DisplayPepperBombsCommand>& DisplayPepperBombsCommand() const noexcept {
        return m_displayPepperBombsCommand;
    }
    const Engine::Ref<Client::Runtime::PepperBombsLaunchCommand>& PepperBombsLaunchCommand() const noexcept {
        return m_pepperBombsLaunchCommand;
    }
    const Engine::Ref<Client::Runtime::PepperBombsRemoveCommand>& PepperBombsRemoveCommand() const noexcept {
        return m_pepperBombsRemoveCommand;
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PepperBombsView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::shared_ptr<PepperBombsState> m_current = std::make_shared<PepperBombsState>(0);
    std::shared_ptr<PepperBombsState> m_total = std::make_shared<PepperBombsState>(0);
};

} // namespace Client::Runtime
