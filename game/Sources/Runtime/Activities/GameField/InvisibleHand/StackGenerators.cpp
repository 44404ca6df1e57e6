/*
 * Builds one stack of chips per call: a shared picker draws a pattern by weight, and a generator
 * then gives colours to the pattern's runs. The random generator draws its colours from the
 * available weights, while the bad and good ones walk the colour fitness upwards or downwards. The
 * bad and good generators also narrow the pattern set before the picker sees it, using how close
 * stacks on the board are to a full block. Chips are collected top first, as patterns are written,
 * and reversed on return. Without served patterns a stack is a single fallback chip, and an empty
 * pattern gives an empty stack.
 */
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/StackGenerators.h"

#include <algorithm>
#include <climits>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/System/RandomUtils.h"

namespace Client::Runtime {

namespace {

// Called from the generator constructors on the members, after the moves. The Execute methods read
// Level and Configuration without testing them again, so this check has to cover both. A null
// pattern provider is let through, because ServedPatterns deals with it.
void Require(const std::shared_ptr<InvisibleHandContext>& context, const std::shared_ptr<PickRandomPatternCommand>& picker,
             const char* who) {
    if (!context || !context->Level || !context->Configuration || !picker)
        throw Engine::ArgumentNullError(std::string(who) + " needs a context with the level and its tuning, and a picker.");
}

// Counts how often the first character repeats at the start, so "aaba" gives 2. The size test
// comes first, which keeps pattern[0] from being compared for an empty string; that gives 0.
int LeadingRun(const std::string& pattern) {
    int run = 0;
    while (run < static_cast<int>(pattern.size()) && pattern[static_cast<std::size_t>(run)] == pattern[0]) ++run;
    return run;
}

// The empty case returns early because the index of the top chip would otherwise be -1.
int TopRun(const ChipArray& chips) {
    if (chips.empty()) return 0;
    return GameFieldHelpers::GetBlockSizeForChip(chips, static_cast<int>(chips.size()) - 1);
}

// Chips still needed to bring a run up to a full block. With a block size of 10, a run of 7 gives
// 3 and a run of 12 gives 0. The upper bound is raised to at least 0 because std::clamp is
// undefined when its bounds are reversed.
int ClampRequired(int maxBlockSize, int run) { return std::clamp(maxBlockSize - run, 0, std::max(maxBlockSize, 0)); }

// Top-first chips to a stack, bottom first.
ChipArray BottomFirst(std::vector<Chip> topFirst) {
    std::reverse(topFirst.begin(), topFirst.end());
    return topFirst;
}

} // namespace

// A missing provider and a provider that returns null are treated alike. Callers must test the
// result before reading patterns from it.
std::shared_ptr<const StackGenerationConfiguration> ServedPatterns(InvisibleHandContext& context) {
    auto patterns = context.StackGeneration ? context.StackGeneration->Get() : nullptr;
    if (!patterns) context.WarnOnce("no patterns", "No stack-generation configuration can be served; stacks get one chip");
    return patterns;
}

Chip FallbackColor(InvisibleHandContext& context) {
    const auto& colors = context.Level->Colors();
    context.WarnOnce("no colour", "The board offers no available colour; the level's first colour is used");
    return colors.empty() ? u'a' : colors.front();
}

// Works on a copy, so the fitness map keeps its order. For a=2, b=5, c=2 descending gives b, a, c
// and ascending gives a, c, b. The comparisons must stay strict, as the sort requires.
std::vector<std::pair<Chip, float>> OrderByFitness(const ColorWeights& fitness, bool descending) {
    std::vector<std::pair<Chip, float>> ordered(fitness.begin(), fitness.end());
    std::stable_sort(ordered.begin(), ordered.end(), [descending](const auto& a, const auto& b) {
        return descending ? a.second > b.second : a.second < b.second;
    });
    return ordered;
}

PickRandomPatternCommand::PickRandomPatternCommand(std::shared_ptr<InvisibleHandContext> context)
    : m_context(std::move(context)) {
    // Tests the member, since the parameter has been moved from by now.
    if (!m_context || !m_context->Configuration)
        throw Engine::ArgumentNullError("PickRandomPatternCommand needs a context with the level's tuning.");
}

// Finds the largest usable key only if the keys ascend. Keys 0, 5, 10 with a count of 7 give 5.
// Keys 5, 10 with a count of 3 give 0, which the caller then looks up like any other key and does
// not find.
int PickRandomPatternCommand::GetClosestBanksRefreshCount(const std::vector<int>& bankRefreshValues,
                                                          int currentRefreshValue) {
    for (auto it = bankRefreshValues.rbegin(); it != bankRefreshValues.rend(); ++it)
        if (*it <= currentRefreshValue) return *it;
    return 0;
}

std::string PickRandomPatternCommand::Execute(const StackPatterns& patterns) {
    const InvisibleHandConfiguration& c = *m_context->Configuration;
    // The key lists are copied once and kept for the picker's life, so a key added to a table
    // afterwards would not be considered.
    if (!m_keysTaken) {
        m_keysTaken = true;
        for (const auto& e : c.StackGenerationStackSizeByBanksRefreshCount) m_sizeKeys.push_back(e.first);
        for (const auto& e : c.StackGenerationBlocksCountByBanksRefreshCount) m_blocksKeys.push_back(e.first);
        for (const auto& e : c.StackGenerationDiscordByBanksRefreshCount) m_discordKeys.push_back(e.first);
    }
    const int brc = m_context->Brc();
    const auto entry = [&](const BrcTable<OrderedMap<int, float>>& table, const std::vector<int>& keys,
                           const char* name) -> const OrderedMap<int, float>* {
        const OrderedMap<int, float>* found = table.Find(GetClosestBanksRefreshCount(keys, brc));
        if (!found) m_context->WarnOnce(std::string("no entry ") + name, "{} has no entry for BRC {}; patterns weigh 0", name, brc);
        return found;
    };
    const auto* size = entry(c.StackGenerationStackSizeByBanksRefreshCount, m_sizeKeys, "stack_size_brc");
    const auto* blocks = entry(c.StackGenerationBlocksCountByBanksRefreshCount, m_blocksKeys, "stack_blocks_brc");
    const auto* discord = entry(c.StackGenerationDiscordByBanksRefreshCount, m_discordKeys, "stack_discord_brc");
    // A missing table was already reported by the lookup above, so it yields 0 silently here. The
    // warning key holds just the pattern, so a pattern lacking several factors is reported for the
    // first one.
    const auto factor = [&](const OrderedMap<int, float>* table, int key, const std::string& pattern) {
        const float* f = table ? table->Find(key) : nullptr;
        if (!f && table) m_context->WarnOnce("factor " + pattern, "The pattern \"{}\" has no weight factor {}; it weighs 0", pattern, key);
        return f ? *f : 0.0f;
    };
    // One weight is pushed for each pattern, even when it is 0, because the drawn index is used
    // directly on the pattern set. Factors 1.5, 2 and 0.5 with a base weight of 10 give 15.
    m_weights.clear();
    for (const auto& [pattern, w] : patterns) {
        const int* base = c.StacksBaseWeights.Find(pattern);
        float weight = factor(size, w.StackSize, pattern) * factor(blocks, w.StackBlocks, pattern);
        weight = weight * factor(discord, w.StackDiscord, pattern);
        weight = weight * static_cast<float>(base ? *base : 0);
        m_weights.push_back(weight);
    }
    const RandomUtils::DrawPurpose purpose("pattern");
    const int index = RandomUtils::GetRandomIndexByWeights(std::span<const float>(m_weights));
    // A negative index means nothing was drawn; the empty string then leads to an empty stack in
    // the generators.
    if (index < 0) return {};
    return patterns[static_cast<std::size_t>(index)].first;
}

GenerateRandomStackCommand::GenerateRandomStackCommand(std::shared_ptr<InvisibleHandContext> context,
                                                       std::shared_ptr<PickRandomPatternCommand> picker)
    : m_context(std::move(context)), m_picker(std::move(picker)) {
    Require(m_context, m_picker, "GenerateRandomStackCommand");
}

ChipArray GenerateRandomStackCommand::Execute(const InvisibleHandInput& input) {
    const auto patterns = ServedPatterns(*m_context);
    if (!patterns) return {FallbackColor(*m_context)};
    return Execute(input, patterns->StackPatterns);
}

ChipArray GenerateRandomStackCommand::Execute(const InvisibleHandInput& input, const StackPatterns& patterns) {
    const std::string pattern = m_picker->Execute(patterns);
    // The colours and weights are copied into two parallel lists, so that removing drawn colours
    // leaves the input intact for the next stack.
    m_colors.clear();
    m_weights.clear();
    for (const auto& [colour, weight] : input.FieldFitnessData.AvailableColorsWeights) {
        m_colors.push_back(colour);
        m_weights.push_back(weight);
    }
    std::vector<Chip> topFirst;
    topFirst.reserve(pattern.size());
    Chip current = 0;
    const RandomUtils::DrawPurpose purpose("random stack colour");
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A run is recognised by comparing with the previous character alone, so "aba" has three
        // runs and draws three times; the second "a" is not tied to the colour of the first.
        if (i == 0 || pattern[i] != pattern[i - 1]) {
            const int index = RandomUtils::GetRandomIndexByWeights(std::span<const float>(m_weights));
            if (index < 0) current = FallbackColor(*m_context);
            else {
                current = m_colors[static_cast<std::size_t>(index)];
                // Both lists lose the same index to stay aligned. The last colour stays so that
                // later runs still have something to draw: with two colours and the pattern "abc",
                // the second and third runs can only draw the colour left by the first.
                if (m_colors.size() > 1) {
                    m_colors.erase(m_colors.begin() + index);
                    m_weights.erase(m_weights.begin() + index);
                }
            }
        }
        topFirst.push_back(current);
    }
    return BottomFirst(std::move(topFirst));
}

GenerateBadStackCommand::GenerateBadStackCommand(std::shared_ptr<InvisibleHandContext> context,
                                                 std::shared_ptr<PickRandomPatternCommand> picker)
    : m_context(std::move(context)), m_picker(std::move(picker)) {
    Require(m_context, m_picker, "GenerateBadStackCommand");
}

// Narrows the set in two passes: first by how many chips of the given letter a pattern holds, then
// by how many runs the colours can serve. The colours must come in ascending fitness, because the
// front one is taken as the worst.
StackPatterns GenerateBadStackCommand::FilterPatterns(const StackPatterns& patterns,
                                                      const std::vector<std::pair<Chip, float>>& colorFitnessOrdered,
                                                      char patternLetter, const ReadonlyFieldModel& board,
                                                      const std::vector<char>& allPatternsLetters) {
    StackPatterns kept = patterns;
    const auto occurrences = [patternLetter](const std::string& p) {
        return static_cast<int>(std::count(p.begin(), p.end(), patternLetter));
    };
    if (!colorFitnessOrdered.empty()) {
        const Chip worst = colorFitnessOrdered.front().first;
        // Stays -1 when no cell shows the worst colour on top, and the first pass is then skipped.
        int longest = -1;
        for (const auto& [c, cell] : board.FieldCells())
            if (!cell.Chips.empty() && cell.Chips.back() == worst) longest = std::max(longest, TopRun(cell.Chips));
        if (longest >= 0) {
            // With a block size of 10 and a longest run of 7, three chips would complete the
            // block, so patterns with at most two of the letter remain. The letter is counted over
            // the whole pattern, not just its top run.
            const int required = ClampRequired(m_context->Level->MaxBlockSize(), longest);
            StackPatterns fewer;
            for (const auto& e : kept)
                if (occurrences(e.first) < required) fewer.Append(e.first, e.second);
            // When the run already fills a block, required is 0 and no pattern can pass. The
            // patterns with the fewest occurrences are kept instead: counts 2, 2 and 4 keep the
            // first two.
            if (fewer.empty() && !kept.empty()) {
                int least = INT_MAX;
                for (const auto& e : kept) least = std::min(least, occurrences(e.first));
                for (const auto& e : kept)
                    if (occurrences(e.first) == least) fewer.Append(e.first, e.second);
            }
            kept = std::move(fewer);
        }
    }
    // Run counts matter only when there are fewer colours than letters. With three colours and
    // five letters, patterns of more than three blocks drop out.
    if (colorFitnessOrdered.size() < allPatternsLetters.size()) {
        StackPatterns fitting;
        for (const auto& e : kept)
            if (e.second.StackBlocks <= static_cast<int>(colorFitnessOrdered.size())) fitting.Append(e.first, e.second);
        if (fitting.empty()) {
            m_context->WarnOnce("bad filter", "No pattern fits the {} colours of the board; the filter keeps its set",
                                colorFitnessOrdered.size());
            return kept.empty() ? patterns : kept;
        }
        return fitting;
    }
    // The first pass refills itself, so kept is empty here only if the given set was.
    return kept.empty() ? patterns : kept;
}

ChipArray GenerateBadStackCommand::Execute(const InvisibleHandInput& input) {
    const auto configuration = ServedPatterns(*m_context);
    if (!configuration) return {FallbackColor(*m_context)};
    std::vector<std::pair<Chip, float>> ordered = OrderByFitness(input.FieldFitnessData.ColorsFitness, false);
    const char letter = configuration->AllPatternsLetters.empty() ? '\0' : configuration->AllPatternsLetters.front();
    // A missing field model is read as a board without cells; the object is static so that the
    // reference stays valid.
    static const ReadonlyFieldModel emptyBoard;
    const ReadonlyFieldModel& board = input.FieldModel ? *input.FieldModel : emptyBoard;
    const StackPatterns patterns =
        FilterPatterns(configuration->StackPatterns, ordered, letter, board, configuration->AllPatternsLetters);
    const std::string pattern = m_picker->Execute(patterns);
    std::vector<Chip> topFirst;
    topFirst.reserve(pattern.size());
    Chip current = 0;
    bool any = false;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Each new run takes the next worst colour. Once the list is used up, current is left as
        // it was, so two colours on "abc" colour the third run like the second. The flag tells
        // that case from a board that had no colours at all, where the fallback is fetched once
        // and then repeated.
        if (i == 0 || pattern[i] != pattern[i - 1]) {
            if (next < ordered.size()) {
                current = ordered[next++].first;
                any = true;
            } else if (!any) {
                current = FallbackColor(*m_context);
                any = true;
            } else {
                m_context->WarnOnce("bad repeats", "A bad stack ran out of colours; it repeats its last colour");
            }
        }
        topFirst.push_back(current);
    }
    return BottomFirst(std::move(topFirst));
}

GenerateGoodStackCommand::GenerateGoodStackCommand(std::shared_ptr<InvisibleHandContext> context,
                                                   std::shared_ptr<PickRandomPatternCommand> picker)
    : m_context(std::move(context)), m_picker(std::move(picker)) {
    Require(m_context, m_picker, "GenerateGoodStackCommand");
}

// Chooses a scored cell, then a neighbour of it whose top run is to be extended, then a pattern
// whose leading run is long enough for that. The neighbour's top colour leads the stack.
ChipArray GenerateGoodStackCommand::Execute(const InvisibleHandInput& input) {
    const auto configuration = ServedPatterns(*m_context);
    if (!configuration) return {FallbackColor(*m_context)};
    std::vector<std::pair<Chip, float>> ordered = OrderByFitness(input.FieldFitnessData.ColorsFitness, true);
    const Chip bestColour = ordered.empty() ? FallbackColor(*m_context) : ordered.front().first;
    static const ReadonlyFieldModel emptyBoard;
    const ReadonlyFieldModel& board = input.FieldModel ? *input.FieldModel : emptyBoard;
    const FieldCellsMap& cells = board.FieldCells();

    std::optional<Chip> found;
    const CellModel* target = nullptr;
    const auto& cellsFitness = input.FieldFitnessData.CellsFitnessByColor;
    if (!cellsFitness.empty()) {
        std::size_t best = 0;
        float bestSum = 0.0f;
        for (std::size_t i = 0; i < cellsFitness.size(); ++i) {
            float sum = 0.0f;
            for (const auto& e : cellsFitness[i].second) sum += e.second;
            // A cell's score is the sum over its colours. Equal sums go to the later cell, so 3,
            // 5, 5 picks the third; the first cell is taken unconditionally, so negative sums work
            // too.
            if (i == 0 || sum >= bestSum) {
                best = i;
                bestSum = sum;
            }
        }
        long long longest = LLONG_MIN;
        float bestFitness = -2147483648.0f;
        std::optional<Chip> match;
        for (const FieldCoordinates& n : GameFieldHelpers::GetAdjacentCellsCoordinates(cellsFitness[best].first)) {
            const CellModel* neighbour = cells.Find(n);
            if (!neighbour || neighbour->Chips.empty()) continue;
            const int s = TopRun(neighbour->Chips);
            const Chip top = neighbour->Chips.back();
            // A top colour without a fitness entry leaves this empty with fitness 0. Such a
            // neighbour can still win on run length, and the match is then empty.
            std::optional<Chip> colour;
            float fitness = 0.0f;
            for (const auto& [c, f] : ordered)
                if (c == top) {
                    colour = c;
                    fitness = f;
                    break;
                }
            // The longer top run wins and fitness only breaks ties; on a full tie the earlier
            // neighbour stays. The lowest possible start value lets the first neighbour with chips
            // through.
            if (s > longest || (s == longest && fitness > bestFitness)) {
                longest = s;
                match = colour;
                bestFitness = fitness;
                target = neighbour;
            }
        }
        found = match;
    } else {
        m_context->WarnOnce("good no cell", "A good stack was asked for a board without a scored cell; it leads with the best colour");
    }
    // Reached without a scored cell, without a neighbour holding chips, or when the winning
    // neighbour's colour has no fitness. The target is replaced along with the colour, so the
    // requirement below no longer refers to that neighbour.
    if (!found) {
        found = bestColour;
        target = cells.empty() ? nullptr : &cells[0].second;
    }
    // A target run of 6 with a block size of 10 asks for a leading run of 4 or more. Without a
    // target the whole block size is required.
    const int required = ClampRequired(m_context->Level->MaxBlockSize(), target ? TopRun(target->Chips) : 0);

    const std::size_t letterCount = configuration->AllPatternsLetters.size();
    StackPatterns kept;
    for (const auto& [p, w] : configuration->StackPatterns) {
        if (LeadingRun(p) < required) continue;
        if (ordered.size() < letterCount && w.StackBlocks > static_cast<int>(ordered.size())) continue;
        kept.Append(p, w);
    }
    // If nothing qualifies, the patterns with the longest leading run in the full set are used.
    // The colour limit is not applied here, so the chosen pattern may have more runs than there
    // are colours.
    if (kept.empty()) {
        int longestLead = 0;
        for (const auto& e : configuration->StackPatterns) longestLead = std::max(longestLead, LeadingRun(e.first));
        for (const auto& [p, w] : configuration->StackPatterns)
            if (LeadingRun(p) == longestLead) kept.Append(p, w);
    }
    const std::string pattern = m_picker->Execute(kept);
    const int lead = LeadingRun(pattern);
    std::vector<Chip> topFirst(static_cast<std::size_t>(lead), *found);
    if (static_cast<int>(pattern.size()) > lead) {
        // The leading colour is taken out so that a later run cannot repeat it.
        ordered.erase(std::remove_if(ordered.begin(), ordered.end(), [&](const auto& e) { return e.first == *found; }),
                      ordered.end());
        std::size_t next = 0;
        for (std::size_t i = static_cast<std::size_t>(lead); i < pattern.size();) {
            // Out of colours, the stack ends short instead of repeating one as a bad stack does.
            // For "aabbc" with one other colour left, the result has four chips and the "c" is
            // dropped.
            if (next >= ordered.size()) break;
            const Chip colour = ordered[next++].first;
            const char letter = pattern[i];
            while (i < pattern.size() && pattern[i] == letter) {
                topFirst.push_back(colour);
                ++i;
            }
        }
    }
    return BottomFirst(std::move(topFirst));
}

} // namespace Client::Runtime
