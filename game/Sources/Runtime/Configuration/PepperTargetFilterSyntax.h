#pragma once

#include <optional>
#include <string_view>

// The text of a pepper-bomb target filter as the gameplay-mechanics configuration writes it.
// The filters themselves are built over the board by GetTargetCellsFactory; a configuration is
// checked against this syntax without a board.
namespace Client::Runtime::PepperTargetFilterSyntax {

inline constexpr char Separator = ':';

// A filter string split at ':': the key is the first part (exact, case-sensitive), the value
// the second (later parts are ignored; no ':' gives an empty value).
struct Filter {
    std::string_view Key;
    std::string_view Value;
};
Filter Split(std::string_view filter);

// A decimal integer in the int range, optionally signed, blanks around it accepted.
std::optional<int> TryNumber(std::string_view text);
// TryNumber's value; otherwise a FormatError "Wrong target value for <key>: '<value>' is not a
// whole number".
int Number(std::string_view key, std::string_view value);

// Throws what building `filter` throws: ArgumentError "Wrong target key <key>" for a key that
// names no filter, FormatError for a value that must be a number and is not.
void Check(std::string_view filter);

} // namespace Client::Runtime::PepperTargetFilterSyntax
