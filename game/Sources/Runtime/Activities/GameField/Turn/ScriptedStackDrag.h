#pragma once

#include <functional>

#include "engine/Input/ScriptedInputSource.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/GameFieldPlay.h"
#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"

namespace Client::Runtime {

// A drag of one hand slot through scripted pointer input, as a player's finger makes it:
// press on the slot, then move the pointer until the lifted slot lies on the ray to the
// target, then release. `step` runs one frame. Tools, the game's test option and tests use it.
class ScriptedStackDrag final {
public:
    using StepFrame = std::function<void()>;

    ScriptedStackDrag(GameFieldPlay& play, Engine::ScriptedInputSource& input, StepFrame step)
        : m_play(play), m_input(input), m_step(std::move(step)) {}

    // Presses on the slot; false when the handler picked nothing up.
    bool PickUp(int slot);
    // Moves the pointer so that the lifted slot comes over the world point (x, y kept).
    void MoveOver(Engine::Vector3 world);
    void MoveOver(const FieldCoordinates& cell);
    // Releases the pointer where it is.
    void Release();
    // PickUp, MoveOver(cell), Release; false when nothing was picked up.
    bool Drop(int slot, const FieldCoordinates& cell);

    Engine::Vector2 Pointer() const noexcept { return m_pointer; }

private:
    GameFieldPlay& m_play;
    Engine::ScriptedInputSource& m_input;
    StepFrame m_step;
    Engine::Vector2 m_pointer;
};

} // namespace Client::Runtime
