#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/FieldFitnessData.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/InvisibleHandContext.h"

namespace Client::Runtime {

// The board fitness: for each scored cell how well each colour fits there (the
// colours on top of its free neighbours, weighted by run depth), the totals per
// colour, and the colours the hand may use at the current BRC with their weights.
// - The colour weights are ColorsWeightsByBRC at the closest key, each list cut to the
//   level's colour count once (first run) and kept; a weight of exactly 0 drops the
//   colour.
// - A collectible (gem, heart gem, star gem, sleeping tile) whose target is met by
//   collected + in playback + on board leaves the available colours and the totals.
// - A run symbol without a WeightsByColor list adds nothing ("Failed to find weight
//   of {0}", once per level); a neighbour whose top symbol has none has depth limit 0.
class CalculateFieldFitnessCommand final {
public:
    struct Input {
        std::shared_ptr<const ReadonlyFieldModel> FieldModel;
        bool AllowNotEmptyCells = false;
        bool AllowRVLockedCells = false;
    };

    explicit CalculateFieldFitnessCommand(std::shared_ptr<InvisibleHandContext> context);

    FieldFitnessData Execute(const Input& input);

    OrderedMap<FieldCoordinates, ColorWeights> CalculateCellsFitness(const ReadonlyFieldModel& fieldModel,
                                                                     const ColorWeights& colorsWeights,
                                                                     bool allowNotEmptyCells, bool allowRVLockedCells);

    // The colours available at the current BRC with their weights (step A).
    ColorWeights AvailableColors();

    // The closest-key rule: the last listed key not above the count; none when no key is.
    static std::optional<int> GetClosestBanksRefreshCount(const std::vector<int>& bankRefreshValues,
                                                          int currentRefreshValue);

private:
    std::shared_ptr<InvisibleHandContext> m_context;
    std::optional<BrcTable<std::vector<float>>> m_cutWeights;
};

// The fitness of each hand slot's stack (chips bottom first) in the board's terms:
// the top run's symbol at depth index 0, each later run (started by a chip that
// differs from the one above and is no gem) at the next index; gems separate runs
// and take no index; a later run of a symbol replaces its earlier value. A run
// deeper than its symbol's list adds nothing (logged once per level).
class CalculateBankFitnessCommand final {
public:
    explicit CalculateBankFitnessCommand(std::shared_ptr<InvisibleHandContext> context);

    OrderedMap<int, ColorWeights> Execute(const std::vector<ChipArray>& chips);

private:
    std::shared_ptr<InvisibleHandContext> m_context;
};

} // namespace Client::Runtime
