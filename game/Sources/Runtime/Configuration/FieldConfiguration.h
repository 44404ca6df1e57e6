#pragma once

#include <string>
#include <vector>

#include "game/Sources/Runtime/Configuration/CellConfiguration.h"

namespace Client::Runtime {

// The board of a level: the stored cell strings and their parse, in board order.
// Constructing parses every string once (FormatError for a bad one).
class FieldConfiguration final {
public:
    FieldConfiguration() = default;
    explicit FieldConfiguration(std::vector<std::string> cellsString);

    const std::vector<std::string>& CellsString() const noexcept { return m_cellsString; }
    const std::vector<CellConfiguration>& Cells() const noexcept { return m_cells; }

private:
    std::vector<std::string> m_cellsString;
    std::vector<CellConfiguration> m_cells;
};

namespace FieldConfigurationExtensions {
// The first cell at [X, Y]; KeyNotFoundError when the field has none there.
const CellConfiguration& GetCellConfigurationByPosition(const FieldConfiguration& fieldConfiguration,
                                                        const std::array<int, 2>& position);
} // namespace FieldConfigurationExtensions

} // namespace Client::Runtime
