/*
 * Builds a target-cell filter from the input string and runs it on one fixed board from two
 * centres, one near most of the cells and one far away. The board is made once and only read
 * afterwards, so every input meets the same nine cells. Cells are passed to the filter as indices,
 * and the indices it returns are checked against that list.
 */
#include <numeric>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/GetTargetCellsFactory.h"

namespace {

using namespace Client::Runtime;

// A small board with every kind of cell the filters tell apart.
const FieldCellsMap& Board() {
    static const FieldCellsMap board = [] {
        FieldCellsMap cells;
        const char16_t* stacks[] = {u"", u"ab", u"aab", u"0x", u"xa", u"s", u"abcabc"};
        int x = -3;
        for (const char16_t* stack : stacks) {
            CellModel cell;
            for (const char16_t* c = stack; *c; ++c) cell.Chips.push_back(*c);
            // In C++ the remainder takes the sign of x, so the row is -1, 0 or 1: x = -3 gives
            // {-3, -1}, x = 2 gives {2, 0} and x = 3 gives {3, 1}.
            cells.Add({x, x % 2}, cell);
            ++x;
        }
        CellModel nest;
        nest.CellLockedByChickenBrown = true;
        cells.Add({4, 4}, nest);
        CellModel locked;
        locked.WoodPlanks = 2;
        locked.CellLockedByRv = true;
        locked.Chips = {u'a'};
        // From the far centre {1000000, -1000000} this cell is 2000000 away on each axis, and the
        // square of that no longer fits in 32 bits.
        cells.Add({-1000000, 1000000}, locked);
        return cells;
    }();
    return board;
}

} // namespace

// A filter string: building fails only with ArgumentError or FormatError, and a filter that
// builds keeps a subsequence of its input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = Fuzz::Text(data, size);
    std::shared_ptr<const IGetTargetCellsCommand> filter;
    try {
        filter = GetTargetCellsFactory::Parse(text);
    } catch (const Engine::ArgumentError&) {
        return 0;
    } catch (const Engine::FormatError&) {
        return 0;
    }
    const FieldCellsMap& board = Board();
    std::vector<int> input(board.size());
    std::iota(input.begin(), input.end(), 0);
    for (FieldCoordinates center : {FieldCoordinates{0, 0}, FieldCoordinates{1000000, -1000000}}) {
        const std::vector<int> kept = filter->Execute(board, input, center);
        // This position only moves forward, which enforces both order and uniqueness. Kept {2, 5}
        // passes and leaves it at 6; {5, 2} and {2, 2} both run it to the end and fail.
        std::size_t next = 0;
        for (int i : kept) {
            while (next < input.size() && input[next] != i) ++next;
            if (next == input.size()) Fuzz::Fail("a filter keeps a cell out of its input or order", text);
            ++next;
        }
    }
    return 0;
}
