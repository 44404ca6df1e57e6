#pragma once

#include <memory>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"

namespace Client::Runtime {

// One step of a computed turn. Every list names cells in the order the search
// produced them; the playback shows the steps one after another.
struct FieldChanges {
    // A whole top run moved from a stack onto a neighbouring stack.
    struct Flip {
        FieldCoordinates Source;
        FieldCoordinates Target;
        int ChipCount = 0;
        friend bool operator==(const Flip&, const Flip&) = default;
    };
    // A top run removed because it reached the block size.
    struct BlockRemove {
        FieldCoordinates Cell;
        int BlockSize = 0;
        friend bool operator==(const BlockRemove&, const BlockRemove&) = default;
    };

    std::vector<Flip> Flips;
    std::vector<BlockRemove> BlockRemoves;
    std::vector<FieldCoordinates> WoodRemoves;         // one entry per plank knocked off
    std::vector<FieldCoordinates> PepperBombLaunching; // one entry per bomb set off
    // The board after the turn; set on the last step of a result only.
    std::shared_ptr<Client::Runtime::FieldModel> FieldModel;
    std::vector<FieldCoordinates> CellsToCheck; // the search's work list; empty in a chosen result
    std::vector<FieldCoordinates> CollectCoins;
    std::vector<FieldCoordinates> CollectGems;
    std::vector<FieldCoordinates> CollectHeartGems;
    std::vector<FieldCoordinates> CollectStarGems;
    std::vector<FieldCoordinates> CollectEggs;      // one entry per removal next to a nest (the nest)
    std::vector<FieldCoordinates> CollectEggsBrown; // the same for brown nests
    std::vector<FieldCoordinates> CollectSleepingTile;

    // Equal lists and equal boards (an absent board equals only an absent one).
    friend bool operator==(const FieldChanges& a, const FieldChanges& b);
};

// One outcome of a turn: its ordered steps.
struct FieldChangesResult {
    std::vector<FieldChanges> Changes;

    // The board after the turn (the last step's); InvalidOperationError when there is none.
    const Client::Runtime::FieldModel& FinalFieldModel() const;

    friend bool operator==(const FieldChangesResult&, const FieldChangesResult&) = default;
};

} // namespace Client::Runtime
