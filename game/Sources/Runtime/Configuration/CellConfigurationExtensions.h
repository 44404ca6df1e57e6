#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Sources/Runtime/Configuration/CellConfiguration.h"

namespace Client::Runtime::CellConfigurationExtensions {

// A cell string: "pos:X.Y" followed by ";key:value" pieces, e.g. pos:3.2;stack:aab;m:5;w:2.
inline constexpr char ParametersSeparator = ';';
inline constexpr char KeyValueSeparator = ':';
inline constexpr char InnerSeparator = '.';

// Reads one cell string. Unknown keys are skipped, a repeated key takes its last
// value; a negative wood-plank or pepper-bomb count is logged and read as 0.
// FormatError for a piece without ':' (so "", ";;" and a trailing ';'), a position
// without '.' or outside FieldCoordinates' bounds, a bad integer or a bad boolean.
CellConfiguration Parse(std::string_view cellString);
std::vector<CellConfiguration> Parse(const std::vector<std::string>& cellsConfigurationString);

// Writes one cell: the position, then only the values that are set, in a fixed
// order, so that the text reads back as the same cell. InvalidOperationError when the
// cell has no position; ArgumentError for what the format can't hold: a position outside
// FieldCoordinates' bounds, or a stack or score table key holding ';' or ':' (there is
// no escape).
std::string ToString(const CellConfiguration& cellConfiguration);
std::vector<std::string> ToStringConfiguration(const std::vector<CellConfiguration>& cellsConfiguration);

} // namespace Client::Runtime::CellConfigurationExtensions
