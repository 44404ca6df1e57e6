/*
 * Scores how well colours fit the board and the hand. For the board, Execute takes the colour
 * weights for the current BRC, looks at the stacks next to the cells it may use, adds weight times
 * run length per colour, sums this over the cells and drops goal symbols that are already covered.
 * The bank command weighs the runs inside the hand's own stacks. Both use the same per-colour
 * lists, indexed by how many runs down from the top a run lies.
 */
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/CalculateFieldFitnessCommand.h"

#include <array>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"

namespace Client::Runtime {

namespace {

std::string SymbolText(Chip c) {
    std::string text;
    if (c < 0x80) text.push_back(static_cast<char>(c));
    else text = fmt::format("U+{:04X}", static_cast<unsigned>(c));
    return text;
}

// The symbol is part of the warning's key, so different symbols are reported separately.
void WarnNoWeight(InvisibleHandContext& context, Chip c) {
    const std::string symbol = SymbolText(c);
    context.WarnOnce("weight " + symbol, "Failed to find weight of {}", symbol);
}

void Require(const std::shared_ptr<InvisibleHandContext>& context, const char* who) {
    if (!context || !context->Level || !context->Configuration)
        throw Engine::ArgumentNullError(std::string(who) + " needs a context with the level and its tuning.");
}

} // namespace

CalculateFieldFitnessCommand::CalculateFieldFitnessCommand(std::shared_ptr<InvisibleHandContext> context)
    : m_context(std::move(context)) {
    Require(m_context, "CalculateFieldFitnessCommand");
}

// Keeps the last value in list order that does not exceed the current one, so the list must be
// ascending for the result to be the nearest: 0, 5, 10 with 7 gives 5. The result is empty when
// all are larger.
std::optional<int> CalculateFieldFitnessCommand::GetClosestBanksRefreshCount(const std::vector<int>& bankRefreshValues,
                                                                            int currentRefreshValue) {
    std::optional<int> found;
    for (int key : bankRefreshValues)
        if (key <= currentRefreshValue) found = key;
    return found;
}

ColorWeights CalculateFieldFitnessCommand::AvailableColors() {
    const std::vector<Chip>& colors = m_context->Level->Colors();
    // Built on the first call and kept, so later changes to the level's colours or the tuning do
    // not reach it.
    if (!m_cutWeights) {
        m_cutWeights.emplace();
        for (const auto& [key, weights] : m_context->Configuration->ColorsWeightsByBRC) {
            // Weights pair with the level's colours by index, and the surplus is cut: 6 weights
            // for 4 colours keep the first 4.
            std::vector<float> cut(weights.begin(), weights.begin() + static_cast<std::ptrdiff_t>(
                                                                          std::min(weights.size(), colors.size())));
            m_cutWeights->Append(key, std::move(cut));
        }
    }
    ColorWeights available;
    const std::vector<float>* weights =
        ClosestBrcValue(*m_context, *m_cutWeights, m_context->Brc(), "ColorsWeightsByBRC");
    if (!weights) return available;
    const std::size_t n = std::min(weights->size(), colors.size());
    for (std::size_t i = 0; i < n; ++i)
        if ((*weights)[i] != 0.0f) available.Set(colors[i], (*weights)[i]);
    return available;
}

// Scores a cell by its neighbours and not by its own chips. A skipped cell is missing from the
// result, while a usable cell with nothing useful around it is present without colours.
OrderedMap<FieldCoordinates, ColorWeights> CalculateFieldFitnessCommand::CalculateCellsFitness(
    const ReadonlyFieldModel& fieldModel, const ColorWeights& colorsWeights, bool allowNotEmptyCells,
    bool allowRVLockedCells) {
    const auto& weightsByColor = m_context->Configuration->WeightsByColor;
    const FieldCellsMap& cells = fieldModel.FieldCells();
    OrderedMap<FieldCoordinates, ColorWeights> result;
    result.reserve(cells.size());
    for (const auto& [coordinates, cell] : cells) {
        if (!cell.Chips.empty() && !allowNotEmptyCells) continue;
        if (cell.CellLockedByGame() || (cell.CellLockedByRv && !allowRVLockedCells)) continue;
        ColorWeights fitness;
        for (const FieldCoordinates& n : GameFieldHelpers::GetAdjacentCellsCoordinates(coordinates)) {
            const CellModel* neighbour = cells.Find(n);
            if (!neighbour || neighbour->CellLocked() || neighbour->Chips.empty()) continue;
            const ChipArray& chips = neighbour->Chips;
            const Chip top = chips.back();
            // A sleeping tile or a gem on top hides the whole neighbour, including the colours
            // under it.
            if (ChipConstants::IsSleepingTile(top) || ChipConstants::IsGem(top)) continue;
            const std::vector<float>* topList = weightsByColor.Find(top);
            if (!topList) {
                WarnNoWeight(*m_context, top);
                continue;
            }
            const std::size_t depthLimit = topList->size();
            std::size_t depth = 0;
            std::size_t i = chips.size();
            // Takes runs from the top down, as many as the top colour's list has entries. For B A
            // A, bottom first, with the A list 3, 2 and the B list 4, 1, the A run adds 3 * 2 = 6
            // and the B run, at the second depth, 1 * 1 = 1.
            while (i > 0 && depth < depthLimit) {
                const Chip c = chips[i - 1];
                std::size_t length = 0;
                while (i > 0 && chips[i - 1] == c) {
                    --i;
                    ++length;
                }
                ++depth;
                // The depth has already been raised, so a special run uses up a level though it
                // adds nothing; the same goes for a colour without a positive weight.
                if (ChipConstants::IsSpecial(c)) continue;
                const float* colourWeight = colorsWeights.Find(c);
                if (!colourWeight || !(*colourWeight > 0.0f)) continue;
                const std::vector<float>* list = weightsByColor.Find(c);
                if (!list) {
                    WarnNoWeight(*m_context, c);
                    continue;
                }
                if (depth - 1 >= list->size()) continue;
                const float add = (*list)[depth - 1] * static_cast<float>(length);
                // Runs of one colour add up, both within a stack and across neighbours.
                if (float* entry = fitness.Find(c)) *entry += add;
                else fitness.Append(c, add);
            }
        }
        result.Append(coordinates, std::move(fitness));
    }
    return result;
}

FieldFitnessData CalculateFieldFitnessCommand::Execute(const Input& input) {
    if (!input.FieldModel) throw Engine::ArgumentNullError("CalculateFieldFitnessCommand needs a board.");
    FieldFitnessData data;
    data.AvailableColorsWeights = AvailableColors();
    data.CellsFitnessByColor = CalculateCellsFitness(*input.FieldModel, data.AvailableColorsWeights,
                                                     input.AllowNotEmptyCells, input.AllowRVLockedCells);
    // Seeded with 0 so that a colour with a positive weight shows up even if no cell favours it.
    for (const auto& [colour, weight] : data.AvailableColorsWeights)
        if (weight > 0.0f) data.ColorsFitness.Append(colour, 0.0f);
    for (const auto& [cell, fitness] : data.CellsFitnessByColor)
        for (const auto& [colour, value] : fitness)
            if (float* total = data.ColorsFitness.Find(colour)) *total += value;
            else data.ColorsFitness.Append(colour, value);

    const LevelConfiguration& level = *m_context->Level;
    struct Kind {
        Chip Symbol;
        int Target;
        const BehaviorTree::ReadOnlyPropertyPtr<int>& Collected;
        const BehaviorTree::ReadOnlyPropertyPtr<int>& InPlayback;
    };
    const std::array<Kind, 4> kinds = {{
        {ChipConstants::GemChipId, level.TargetGems(), m_context->CollectGems, m_context->GemsAddition},
        {ChipConstants::HeartGemChipId, level.TargetHeartGems(), m_context->CollectHeartGems,
         m_context->HeartGemsAddition},
        {ChipConstants::StarGemChipId, level.TargetStarGems(), m_context->CollectStarGems, m_context->StarGemsAddition},
        {ChipConstants::SleepingChipId, level.TargetSleepingTile(), m_context->CollectSleepingTile,
         m_context->SleepingTileAddition},
    }};
    for (const Kind& kind : kinds) {
        if (kind.Target <= 0) continue;
        long long onBoard = 0;
        for (const auto& [c, cell] : input.FieldModel->FieldCells())
            for (Chip chip : cell.Chips) onBoard += chip == kind.Symbol;
        // A goal of 10 with 6 collected, 1 in playback and 3 on the board is covered, so the
        // symbol leaves the weights and the colour totals; its scores per cell stay in
        // CellsFitnessByColor. Chips in locked cells count too.
        const long long collected = static_cast<long long>(InvisibleHandContext::Read(kind.Collected)) +
                                    InvisibleHandContext::Read(kind.InPlayback);
        if (collected + onBoard >= kind.Target) {
            data.AvailableColorsWeights.Remove(kind.Symbol);
            data.ColorsFitness.Remove(kind.Symbol);
        }
    }
    return data;
}

CalculateBankFitnessCommand::CalculateBankFitnessCommand(std::shared_ptr<InvisibleHandContext> context)
    : m_context(std::move(context)) {
    Require(m_context, "CalculateBankFitnessCommand");
}

// The index in the vector serves as the slot number, and an empty stack still gets an entry,
// without weights.
OrderedMap<int, ColorWeights> CalculateBankFitnessCommand::Execute(const std::vector<ChipArray>& chips) {
    const auto& weightsByColor = m_context->Configuration->WeightsByColor;
    OrderedMap<int, ColorWeights> result;
    for (std::size_t slot = 0; slot < chips.size(); ++slot) {
        const ChipArray& stack = chips[slot];
        ColorWeights& weights = result.Append(static_cast<int>(slot), {});
        const auto put = [&](Chip c, std::size_t index, std::size_t length) {
            const std::vector<float>* list = weightsByColor.Find(c);
            if (!list) {
                WarnNoWeight(*m_context, c);
                return;
            }
            if (index >= list->size()) {
                m_context->WarnOnce("bank depth " + SymbolText(c),
                                    "A hand stack has a run of {} deeper than its weight list; the run adds nothing",
                                    SymbolText(c));
                return;
            }
            // Sets the value where the board scores add up, so a colour with several runs keeps
            // the one stored last, from the lowest run its list covers.
            weights.Set(c, (*list)[index] * static_cast<float>(length));
        };
        if (stack.empty()) continue;
        std::size_t i = stack.size();
        // Compares with the chip at i - 1, so i has to be moved to the top of a run before this is
        // called.
        const auto runFrom = [&](std::size_t top) {
            std::size_t length = 0;
            while (top > 0 && stack[top - 1] == stack[i - 1]) {
                --top;
                ++length;
            }
            return length;
        };
        std::size_t length = runFrom(i);
        put(stack[i - 1], 0, length);
        std::size_t index = 1;
        // A gem below takes no index, and the chip under it starts a new run: in A G B, with G a
        // gem and B on top, B gets index 0 and A index 1. The top run is stored before the loop
        // even if it is a gem.
        for (std::size_t at = i - 1; at > 0; --at) {
            const Chip below = stack[at - 1];
            const Chip above = stack[at];
            if (below == above || ChipConstants::IsGem(below)) continue;
            i = at;
            put(below, index++, runFrom(at));
        }
    }
    return result;
}

} // namespace Client::Runtime
