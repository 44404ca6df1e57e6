#pragma once

#include <memory>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::Runtime {

class PepperRocketView;

// Takes one bomb off the cell without a launch: Current -= 1, the rocket at the new Current
// hides; at 0 the empty effect plays and the cell opens. A cell without bombs is left alone;
// a Current above the rockets is logged and clamped to them first (a command without rockets
// takes the bomb off without a hide).
class PepperBombsRemoveCommand final : public Commands::Engine::ComponentCommand<> {
public:
    Engine::Ref<CellView> m_cellView;
    std::vector<Engine::Ref<PepperRocketView>> m_rockets;

    void Execute() override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PepperBombsRemoveCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Runtime
