#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/GameField/States/ValueState.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The pepper bombs of a cell: Current is the bombs still on it, Total the level's count
// for the cell (set even when another lock hides the bombs).
class PepperBombsView final : public Engine::Behaviour {
public:
    Engine::Ref<Effects::Effect<>> m_showEffect;

    PepperBombsView() = default;
    PepperBombsView(const PepperBombsView& other)
        : Engine::Behaviour(other), m_showEffect(other.m_showEffect),
          m_current(std::make_shared<ValueState<int>>(other.m_current->Value())), m_total(other.m_total) {}

    const std::shared_ptr<ValueState<int>>& Current() const noexcept { return m_current; }
    int Total() const noexcept { return m_total; }
    void SetTotal(int total) noexcept { m_total = total; }
    const Engine::Ref<Effects::Effect<>>& ShowEffect() const noexcept { return m_showEffect; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PepperBombsView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_showEffect); }

private:
    std::shared_ptr<ValueState<int>> m_current = std::make_shared<ValueState<int>>(0);
    int m_total = 0;
};

} // namespace Client::Runtime
