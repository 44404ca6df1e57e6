/*
 * Builds a level's board from its cell strings and finds a cell by position with a linear scan of
 * the parsed cells.
 */
#include "game/Sources/Runtime/Configuration/FieldConfiguration.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Configuration/CellConfigurationExtensions.h"

namespace Client::Runtime {

// Parses the member, not the moved-from parameter; this relies on m_cellsString being declared
// before m_cells.
FieldConfiguration::FieldConfiguration(std::vector<std::string> cellsString)
    : m_cellsString(std::move(cellsString)), m_cells(CellConfigurationExtensions::Parse(m_cellsString)) {}

const CellConfiguration& FieldConfigurationExtensions::GetCellConfigurationByPosition(
    const FieldConfiguration& fieldConfiguration, const std::array<int, 2>& position) {
    // Cells without a position can never match. The returned reference points into the field and
    // must not outlive it.
    for (const auto& cell : fieldConfiguration.Cells())
        if (cell.Position && *cell.Position == position) return cell;
    throw Engine::KeyNotFoundError(fmt::format("The level has no cell at {}, {}.", position[0], position[1]));
}

} // namespace Client::Runtime
