#pragma once

#include <optional>

#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// A hand drag over the board: the cell it started from and the cell hovered now.
struct HandPowerupDragData {
    FieldCoordinates StartCell;
    FieldCoordinates CurrentCell;
    friend bool operator==(const HandPowerupDragData&, const HandPowerupDragData&) = default;
};

// A released hand drag. Equal ends mean that nothing moves.
struct HandPowerupResult {
    FieldCoordinates MoveFrom;
    FieldCoordinates MoveTo;
    friend bool operator==(const HandPowerupResult&, const HandPowerupResult&) = default;
};

// The cell whose stack (or planks) the swap preview shows on the start cell; none while no
// preview is shown. Bound once per board scene.
class HandPowerupStackPreviewCoordinatesState final : public ValueState<std::optional<FieldCoordinates>> {};

} // namespace Client::Runtime
