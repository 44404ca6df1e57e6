/*
 * Compares computed steps by value and gives access to the board a turn ends with.
 */
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChanges.h"

#include "engine/Core/Errors.h"

namespace Client::Runtime {

bool operator==(const FieldChanges& a, const FieldChanges& b) {
    // Boards are compared by content; comparing the shared pointers would only tell whether both
    // steps hold the same object.
    const bool sameBoard = (!a.FieldModel && !b.FieldModel) ||
                           (a.FieldModel && b.FieldModel && *a.FieldModel == *b.FieldModel);
    // A new field in FieldChanges has to be added here too, since the defaulted equality of
    // FieldChangesResult relies on this operator.
    return sameBoard && a.Flips == b.Flips && a.BlockRemoves == b.BlockRemoves && a.WoodRemoves == b.WoodRemoves &&
           a.PepperBombLaunching == b.PepperBombLaunching && a.CellsToCheck == b.CellsToCheck &&
           a.CollectCoins == b.CollectCoins && a.CollectGems == b.CollectGems &&
           a.CollectHeartGems == b.CollectHeartGems && a.CollectStarGems == b.CollectStarGems &&
           a.CollectEggs == b.CollectEggs && a.CollectEggsBrown == b.CollectEggsBrown &&
           a.CollectSleepingTile == b.CollectSleepingTile;
}

const FieldModel& FieldChangesResult::FinalFieldModel() const {
    // Emptiness is tested first because back() on an empty vector is undefined.
    if (Changes.empty() || !Changes.back().FieldModel)
        throw Engine::InvalidOperationError("The result has no board after the turn.");
    return *Changes.back().FieldModel;
}

} // namespace Client::Runtime
