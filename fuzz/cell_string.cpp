#include <string>

#include "engine/Core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Configuration/CellConfigurationExtensions.h"

namespace {

using Client::Runtime::CellConfiguration;

// What the writer keeps of a cell: it leaves out what is not set, so a count or score
// of 0 or less, an empty stack and an empty score table read back as not set.
CellConfiguration AsWritten(CellConfiguration cell) {
    if (cell.Preset && cell.Preset->empty()) cell.Preset.reset();
    if (cell.ScoreTableToUnlock && cell.ScoreTableToUnlock->empty()) cell.ScoreTableToUnlock.reset();
    for (int* value : {&cell.ScoreToUnlock, &cell.ScorePercentToUnlock, &cell.MovesToUnlock, &cell.WoodPlanks,
                       &cell.PepperBombs})
        if (*value < 0) *value = 0;
    return cell;
}

} // namespace

// A cell string: reading fails only with FormatError, and whatever reads and is
// written again reads back equal (the writer may refuse a cell it can't write).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace Cells = Client::Runtime::CellConfigurationExtensions;
    const auto text = Fuzz::Text(data, size);
    Client::Runtime::CellConfiguration cell;
    try {
        cell = Cells::Parse(text);
    } catch (const Engine::FormatError&) {
        return 0;
    }
    std::string written;
    try {
        written = Cells::ToString(cell);
    } catch (const Engine::Error&) {
        return 0;
    }
    Client::Runtime::CellConfiguration again;
    try {
        again = Cells::Parse(written);
    } catch (const Engine::Error& error) {
        Fuzz::Fail("a written cell does not read back", written, error.what());
    }
    if (!(again == AsWritten(cell))) Fuzz::Fail("a written cell reads back changed", written, Cells::ToString(again));
    return 0;
}
