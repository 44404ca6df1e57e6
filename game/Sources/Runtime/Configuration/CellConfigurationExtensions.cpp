/*
 * Converts cells to and from cell strings, which are lists of key and value parts. Parse cuts the
 * string at the separators and sends each value to the reader for its key; malformed values throw
 * FormatError, while negative blocker counts are logged and become 0. ToString writes the parts in
 * a fixed order and leaves out values that are zero, negative, false or empty. Parse accepts a
 * string without a position, but ToString refuses such a cell.
 */
#include "game/Sources/Runtime/Configuration/CellConfigurationExtensions.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"

namespace Client::Runtime::CellConfigurationExtensions {

namespace {

// An explicit list does not depend on the locale and, unlike std::isspace, is well defined for the
// negative char values that UTF-8 bytes can have.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Returns a view into the caller's text, empty when the text is all blanks.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A decimal int with an optional sign and surrounding blanks.
int ParseInt(std::string_view text, std::string_view key, std::string_view cellString) {
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are taken off first:
    // " +12 " reads as 12.
    std::string_view digits = Trim(text);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check rejects trailing text such as "12a"; the error code rejects text without
    // digits and numbers too large for an int, such as 3000000000.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        throw Engine::FormatError(fmt::format("The value \"{}\" of \"{}\" in the cell string \"{}\" is not a whole number.",
                                              text, key, cellString));
    return value;
}

// A position coordinate: a whole number within the bounds of FieldCoordinates.
int ParseCoordinate(std::string_view text, std::string_view cellString) {
    const int value = ParseInt(text, "pos", cellString);
    if (value < FieldCoordinates::MinValue || value > FieldCoordinates::MaxValue)
        throw Engine::FormatError(
            fmt::format("The position \"{}\" in the cell string \"{}\" is outside the board: X and Y lie from {} "
                        "to {}.",
                        text, cellString, FieldCoordinates::MinValue, FieldCoordinates::MaxValue));
    return value;
}

// A count of blockers the board takes off one by one: a negative count is logged and read as 0.
int ParseCount(std::string_view text, std::string_view key, std::string_view cellString) {
    // Text that is no whole number still throws here; the lenient path below is for negative
    // numbers alone.
    const int value = ParseInt(text, key, cellString);
    if (value >= 0) return value;
    Engine::Log::Warning("The value {} of \"{}\" in the cell string \"{}\" is negative; 0 is used", value, key,
                         cellString);
    return 0;
}

// Ignores ASCII case and surrounding blanks, so " TRUE " is true, but "1" and an empty value
// throw.
bool ParseBool(std::string_view text, std::string_view key, std::string_view cellString) {
    const std::string_view word = Trim(text);
    // Just the input is lowered, so the expected word must be given in lower case.
    auto is = [&](std::string_view expected) {
        if (word.size() != expected.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = word[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != expected[i]) return false;
        }
        return true;
    };
    if (is("true")) return true;
    if (is("false")) return false;
    throw Engine::FormatError(fmt::format("The value \"{}\" of \"{}\" in the cell string \"{}\" is not True or False.",
                                          text, key, cellString));
}

// The format has no escape: a value holding a separator would read back as other text.
void CheckWritable(const CellConfiguration& cell, std::string_view what, std::string_view value) {
    // The inner separator is not looked for, because Parse splits at it in positions alone and a
    // stack or table key may hold it. The error text reads the position, so the caller must have
    // made sure there is one.
    const std::size_t at = value.find_first_of(std::string{ParametersSeparator, KeyValueSeparator});
    if (at == std::string_view::npos) return;
    throw Engine::ArgumentError(
        fmt::format("The cell {}, {} can't be written: its {} \"{}\" holds '{}', a separator of cell strings.",
                    (*cell.Position)[0], (*cell.Position)[1], what, value, value[at]));
}

} // namespace

// Walks the string part by part. An empty string, or one that ends in a separator, yields an empty
// part and throws. When a key occurs twice, the later value replaces the earlier one.
CellConfiguration Parse(std::string_view cellString) {
    CellConfiguration cell;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = cellString.find(ParametersSeparator, start);
        const std::string_view piece =
            cellString.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const std::size_t colon = piece.find(KeyValueSeparator);
        if (colon == std::string_view::npos)
            throw Engine::FormatError(fmt::format("The cell string \"{}\" has a part without '{}'.", cellString,
                                                  KeyValueSeparator));
        const std::string_view key = piece.substr(0, colon);
        std::string_view value = piece.substr(colon + 1);
        // A further key-value separator ends the value and the rest of the part is dropped, which
        // is why CheckWritable refuses values that hold one.
        value = value.substr(0, value.find(KeyValueSeparator));

        // Keys are compared exactly, without trimming or case folding. A key that matches no
        // branch is ignored, though its part still needs the key-value separator.
        if (key == "pos") {
            const std::size_t dot = value.find(InnerSeparator);
            if (dot == std::string_view::npos)
                throw Engine::FormatError(fmt::format("The position \"{}\" in the cell string \"{}\" has no '{}'.", value,
                                                      cellString, InnerSeparator));
            std::string_view y = value.substr(dot + 1);
            // Text after a second inner separator is dropped, so a third coordinate has no effect.
            y = y.substr(0, y.find(InnerSeparator));
            cell.Position =
                std::array<int, 2>{ParseCoordinate(value.substr(0, dot), cellString), ParseCoordinate(y, cellString)};
        } else if (key == "stack") {
            // A "stack" part with no value sets an empty preset, which differs from a cell without
            // the part.
            cell.Preset = ChipText::FromUtf8(value);
        } else if (key == "s") {
            // Negative numbers are kept for the score, percent and moves locks, unlike the blocker
            // counts; ToString leaves them out, so they are lost when the cell is written.
            cell.ScoreToUnlock = ParseInt(value, key, cellString);
        } else if (key == "sp") {
            cell.ScorePercentToUnlock = ParseInt(value, key, cellString);
        } else if (key == "st") {
            // Kept as it stands, blanks included.
            cell.ScoreTableToUnlock = std::string(value);
        } else if (key == "m") {
            cell.MovesToUnlock = ParseInt(value, key, cellString);
        } else if (key == "rv") {
            cell.RVToUnlock = ParseBool(value, key, cellString);
        } else if (key == "w") {
            cell.WoodPlanks = ParseCount(value, key, cellString);
        } else if (key == "ch") {
            cell.IsChickenOccupies = ParseBool(value, key, cellString);
        } else if (key == "chb") {
            cell.IsChickenBrownOccupies = ParseBool(value, key, cellString);
        } else if (key == "pb") {
            cell.PepperBombs = ParseCount(value, key, cellString);
        }

        // The last part has no separator behind it, so the loop ends after handling it, not
        // before.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return cell;
}

// The result has one cell per string in the same order. The first bad string throws, and no
// partial list is returned.
std::vector<CellConfiguration> Parse(const std::vector<std::string>& cellsConfigurationString) {
    std::vector<CellConfiguration> cells;
    cells.reserve(cellsConfigurationString.size());
    for (const auto& text : cellsConfigurationString) cells.push_back(Parse(text));
    return cells;
}

// The checks keep the text readable by Parse: a value that Parse would reject or cut short throws
// here instead.
std::string ToString(const CellConfiguration& cell) {
    if (!cell.Position) throw Engine::InvalidOperationError("A cell without a position can't be written.");
    for (const int coordinate : *cell.Position)
        if (coordinate < FieldCoordinates::MinValue || coordinate > FieldCoordinates::MaxValue)
            throw Engine::ArgumentError(fmt::format("The cell {}, {} can't be written: X and Y lie from {} to {}.",
                                                    (*cell.Position)[0], (*cell.Position)[1],
                                                    FieldCoordinates::MinValue, FieldCoordinates::MaxValue));
    // The position comes first because append puts a separator in front of each part it adds.
    std::string text = fmt::format("pos{}{}{}{}", KeyValueSeparator, (*cell.Position)[0], InnerSeparator, (*cell.Position)[1]);
    auto append = [&](std::string_view key, std::string_view value) {
        text += ParametersSeparator;
        text += key;
        text += KeyValueSeparator;
        text += value;
    };
    // An empty preset is not written, so it reads back as absent and the cell no longer compares
    // equal to the one written.
    if (cell.Preset && !cell.Preset->empty()) {
        // The check runs on the converted text, since that is what Parse will split.
        const std::string chips = ChipText::ToUtf8(*cell.Preset);
        CheckWritable(cell, "stack", chips);
        append("stack", chips);
    }
    if (cell.ScoreToUnlock > 0) append("s", std::to_string(cell.ScoreToUnlock));
    if (cell.ScorePercentToUnlock > 0) append("sp", std::to_string(cell.ScorePercentToUnlock));
    if (cell.ScoreTableToUnlock && !cell.ScoreTableToUnlock->empty()) {
        CheckWritable(cell, "score table key", *cell.ScoreTableToUnlock);
        append("st", *cell.ScoreTableToUnlock);
    }
    if (cell.MovesToUnlock > 0) append("m", std::to_string(cell.MovesToUnlock));
    // A false flag is left out, as false is what Parse starts from; ParseBool ignores case, so
    // "True" reads back.
    if (cell.RVToUnlock) append("rv", "True");
    if (cell.WoodPlanks > 0) append("w", std::to_string(cell.WoodPlanks));
    if (cell.IsChickenOccupies) append("ch", "True");
    if (cell.IsChickenBrownOccupies) append("chb", "True");
    if (cell.PepperBombs > 0) append("pb", std::to_string(cell.PepperBombs));
    return text;
}

// One cell that can't be written throws and fails the whole list.
std::vector<std::string> ToStringConfiguration(const std::vector<CellConfiguration>& cellsConfiguration) {
    std::vector<std::string> strings;
    strings.reserve(cellsConfiguration.size());
    for (const auto& cell : cellsConfiguration) strings.push_back(ToString(cell));
    return strings;
}

} // namespace Client::Runtime::CellConfigurationExtensions
