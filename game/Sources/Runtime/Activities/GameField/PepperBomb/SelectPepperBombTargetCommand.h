#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/PepperBomb/GetPepperBombTarget.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/GetTargetCellsFactory.h"
#include "game/Sources/Runtime/Activities/GameField/States/CurrentFieldModeState.h"
#include "game/Sources/Runtime/Configuration/OverrideLevelConfiguration.h"

namespace Client::Runtime {

// Chooses the cells the rockets of pepper-bomb cells fly to.
// - The filter table is built on first use and again at every use while it is empty. A build
//   that fails leaves it empty, so that use selects as with a table without groups and the
//   next one builds again (a configuration fixed meanwhile is taken); the same failure again
//   is not logged again.
// - Per missile: the groups above 0 are tried highest first; in each, the chains that keep
//   cells after the pass check and the exclusion are drawn among (one integer draw), and the
//   first group left with cells gives the set, shuffled, whose first cell is the target.
//   Without groups above 0 the set is the whole board. The key-0 chains exclude every cell
//   any of their filters keeps, each filter run on the whole candidate set.
// - The unique pass avoids cells already targeted in this call; when it finds nothing the
//   mechanics pass allows a targeted cell again while it can take another hit. A missile for
//   which neither finds a cell gets no output.
class SelectPepperBombTargetCommand {
public:
    std::shared_ptr<CurrentFieldModeState> m_currentFieldModeState;
    std::shared_ptr<GetTargetCellsFactory> m_getTargetCellsFactory;
    std::shared_ptr<const OverrideLevelConfiguration> m_levelConfiguration;

    virtual ~SelectPepperBombTargetCommand() = default;
    virtual std::vector<GetPepperBombTargetOutput> Execute(const std::vector<GetPepperBombTargetInput>& inputs);

    // The number of runs of equal chips whose chip is special; 0 for an empty stack.
    static int CountSpecialBlocks(std::span<const Chip> chips);

private:
    void FillTable();

    TargetCellsTable m_getTargetCellsCommandsDictionary;
    std::optional<std::string> m_lastFailure; // what the last failed build said, until one builds
};

} // namespace Client::Runtime
