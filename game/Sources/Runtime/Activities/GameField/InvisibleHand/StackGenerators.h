#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/FieldFitnessData.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/InvisibleHandContext.h"
#include "game/Sources/Runtime/Configuration/StackGenerationConfiguration.h"

// The three stack generators and the pattern picker they share. A pattern is written
// from the top of the stack down; each change of character starts a run and every run
// gets its own colour. Stacks come back bottom chip first.
namespace Client::Runtime {

using StackPatterns = OrderedMap<std::string, StackGenerationConfiguration::WeightParameters>;

// Picks a pattern by weight: size x blocks x discord factors (each table at its closest
// key for the BRC, 0 when none is) x the base weight (0 when unlisted), multiplied in
// that order in single precision. The tables' key lists are taken on the first run.
// A factor missing from its entry weighs 0 (logged once per level). An empty set
// gives "".
class PickRandomPatternCommand final {
public:
    explicit PickRandomPatternCommand(std::shared_ptr<InvisibleHandContext> context);

    std::string Execute(const StackPatterns& patterns);

    // Scanning the keys from the last to the first, the first not above the count; 0 when none is.
    static int GetClosestBanksRefreshCount(const std::vector<int>& bankRefreshValues, int currentRefreshValue);

private:
    std::shared_ptr<InvisibleHandContext> m_context;
    bool m_keysTaken = false;
    std::vector<int> m_sizeKeys, m_blocksKeys, m_discordKeys;
    std::vector<float> m_weights;
};

// The patterns the stack generators may use; null (logged) when none can be served.
std::shared_ptr<const StackGenerationConfiguration> ServedPatterns(InvisibleHandContext& context);

// The colour used when a board offers none: the level's first colour ('a' without one).
Chip FallbackColor(InvisibleHandContext& context);

// A random pattern; each run draws a colour by weight from the available colours, which
// then leaves the draw while more than one colour is left.
class GenerateRandomStackCommand final {
public:
    GenerateRandomStackCommand(std::shared_ptr<InvisibleHandContext> context,
                               std::shared_ptr<PickRandomPatternCommand> picker);
    ChipArray Execute(const InvisibleHandInput& input);
    // The same on a given pattern set (used by the hands that filter patterns).
    ChipArray Execute(const InvisibleHandInput& input, const StackPatterns& patterns);

private:
    std::shared_ptr<InvisibleHandContext> m_context;
    std::shared_ptr<PickRandomPatternCommand> m_picker;
    std::vector<Chip> m_colors;
    std::vector<float> m_weights;
};

// The colours that fit the board worst, one per run in ascending fitness; a stack that
// runs out of colours repeats its last one.
class GenerateBadStackCommand final {
public:
    GenerateBadStackCommand(std::shared_ptr<InvisibleHandContext> context,
                            std::shared_ptr<PickRandomPatternCommand> picker);
    ChipArray Execute(const InvisibleHandInput& input);

    // The patterns a bad stack may use; a filter that would leave none keeps the set it
    // was given.
    StackPatterns FilterPatterns(const StackPatterns& patterns, const std::vector<std::pair<Chip, float>>& colorFitnessOrdered,
                                 char patternLetter, const ReadonlyFieldModel& board,
                                 const std::vector<char>& allPatternsLetters);

private:
    std::shared_ptr<InvisibleHandContext> m_context;
    std::shared_ptr<PickRandomPatternCommand> m_picker;
};

// A stack whose leading run completes a block next to the board's best cell; the
// following runs take the other colours in descending fitness. Without a scored cell
// the best colour leads and the board's first cell sets the requirement.
class GenerateGoodStackCommand final {
public:
    GenerateGoodStackCommand(std::shared_ptr<InvisibleHandContext> context,
                             std::shared_ptr<PickRandomPatternCommand> picker);
    ChipArray Execute(const InvisibleHandInput& input);

private:
    std::shared_ptr<InvisibleHandContext> m_context;
    std::shared_ptr<PickRandomPatternCommand> m_picker;
};

// Colour fitness ordered by value, stable (equal values keep map order).
std::vector<std::pair<Chip, float>> OrderByFitness(const ColorWeights& fitness, bool descending);

} // namespace Client::Runtime
