#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombsTargetsState.h"

namespace Client::Runtime {

class CellView;

// The pepper-bomb rockets of the code-built cell template, a part a cell copies when it is
// set up with bombs (CellPartTemplates::pepperBombRockets).
// - The part "PepperBombRockets" carries the cell's PepperBombsLaunchCommand,
//   PepperBombsRemoveCommand and DisplayPepperBombsCommand; its child "Base" is the display's
//   base, switched off by the empty effect (a deactivation on "Base").
// - Each rocket "Rocket<i>" is one bomb on the cell and the display's slot i: its launch is
//   the jump, the aiming step and the flight played in sequence (JumpSeconds, then
//   FlightSeconds), its hide switches it off. The rockets are not children of "Base", so
//   the empty effect never stops a flight.
namespace PepperBombRockets {

inline constexpr float JumpSeconds = 0.2f;
inline constexpr float FlightSeconds = 0.4f;

// Builds the part under `parts` with one rocket; the launch command finds the target cells
// in `field`.
Engine::GameObject& BuildTemplate(Engine::GameObject& parts, Engine::Ref<GameFieldView> field);

// The targets state the launches of `cellTemplate`'s part take their landings off (the
// scene's, for the cells made after this); nothing without the part.
void SetTargetsState(const CellView& cellTemplate, std::shared_ptr<PepperBombsTargetsState> targets);

// Gives `part` (the cell's copy) at least `count` rockets, puts every rocket back on its slot
// around the cell's centre, points the commands at `cell` and its rockets, and sets them and
// the empty effect on the cell's bombs view.
void Fit(Engine::GameObject& part, CellView& cell, int count);

} // namespace PepperBombRockets
} // namespace Client::Runtime
