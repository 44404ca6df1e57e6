/*
 * Implements the ten ways to fill a hand, built from shared good, bad and random stack generators
 * or, for variety and predefined hands, directly from patterns and level data. Several algorithms
 * change a working copy of the input between stacks, so that the next stack is made from different
 * cells or colours; the caller's input stays as it was and can serve a rerun. The kinds of the
 * stacks go to a shared StacksTypeState, and where stacks are shuffled together with their kinds,
 * the list is written after the shuffle so that it matches the slots.
 */
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/HandAlgorithms.h"

#include <algorithm>

#include "engine/Math/Random.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Configuration/Board/InvisibleHandConstants.h"
#include "game/Sources/Runtime/System/RandomUtils.h"

namespace Client::Runtime {

namespace {

using Kind = std::string_view;
using KindStacks = std::array<std::pair<Kind, ChipArray>, 3>;

// Replaces the whole list; the kinds are given in slot order.
void SetKinds(StacksTypeState& state, const std::array<Kind, 3>& kinds) {
    state.Clear();
    for (Kind k : kinds) state.Add(std::string(k));
}

// The shuffle of the (kind, stack) pairs; the kinds are listed in the new order.
HandStacks ShuffleAndList(KindStacks pairs, StacksTypeState& state) {
    {
        const RandomUtils::DrawPurpose purpose("hand shuffle");
        RandomUtils::ShuffleArray(pairs);
    }
    // Cleared only now, because the order of the kinds is known only after the shuffle.
    state.Clear();
    HandStacks stacks;
    for (std::size_t i = 0; i < 3; ++i) {
        state.Add(std::string(pairs[i].first));
        stacks[i] = std::move(pairs[i].second);
    }
    return stacks;
}

// Two stacks clash only if they are equal chip for chip. The first draw counts towards
// MaxDistinctDraws, and the last permitted draw is returned without a check, so a duplicate can
// still come out. This bound keeps the loop finite when the generator has few different stacks to
// offer.
template <typename Draw>
ChipArray DrawDistinct(InvisibleHandContext& context, Draw draw, std::initializer_list<const ChipArray*> others) {
    ChipArray stack = draw();
    for (int draws = 1; draws < MaxDistinctDraws; ++draws) {
        bool clash = false;
        for (const ChipArray* o : others) clash = clash || stack == *o;
        if (!clash) break;
        ++context.Redraws;
        stack = draw();
    }
    return stack;
}

// Copies the input and swaps only the totals per colour; the board pointer is shared with the
// original.
InvisibleHandInput WithColorsFitness(const InvisibleHandInput& input, const ColorWeights& fitness) {
    InvisibleHandInput changed = input;
    changed.FieldFitnessData.ColorsFitness = fitness;
    return changed;
}

// When the working map is empty, one entry of the source chosen uniformly.
void RefillWithOne(ColorWeights& working, const ColorWeights& source) {
    // With an empty source the working map stays empty, and the generator then gets no totals.
    if (!working.empty() || source.empty()) return;
    const RandomUtils::DrawPurpose purpose("refill colour");
    // The result is used directly as an index, so the upper bound has to be exclusive.
    const int at = Engine::Random::Range(0, static_cast<int>(source.size()));
    working.Append(source[static_cast<std::size_t>(at)].first, source[static_cast<std::size_t>(at)].second);
}

} // namespace

// The picker has to exist before the three generators, which share this one instance. They also
// share the context, so a count or a once-only warning kept there covers them together.
HandAlgorithmServices HandAlgorithmServices::Make(std::shared_ptr<InvisibleHandContext> context,
                                                  std::shared_ptr<StacksTypeState> stacksType) {
    HandAlgorithmServices s;
    s.Context = context;
    s.StacksType = std::move(stacksType);
    s.Picker = std::make_shared<PickRandomPatternCommand>(context);
    s.Good = std::make_shared<GenerateGoodStackCommand>(context, s.Picker);
    s.Bad = std::make_shared<GenerateBadStackCommand>(context, s.Picker);
    s.Random = std::make_shared<GenerateRandomStackCommand>(context, s.Picker);
    s.Fitness = std::make_shared<CalculateFieldFitnessCommand>(context);
    return s;
}

HandStacks GenerateBanksGoodCommand::Execute(const InvisibleHandInput& input) {
    KindStacks pairs;
    pairs[0] = {InvisibleHandConstants::StackGood, m_s.Good->Execute(input)};
    pairs[1] = {InvisibleHandConstants::StackRandom, m_s.Random->Execute(input)};
    // Drawn after the first random stack, because it is compared with it. The good stack isn't
    // part of the comparison.
    pairs[2] = {InvisibleHandConstants::StackRandom,
                DrawDistinct(*m_s.Context, [&] { return m_s.Random->Execute(input); }, {&pairs[1].second})};
    return ShuffleAndList(std::move(pairs), *m_s.StacksType);
}

// Follows the same scheme as the good hand, with a bad stack in place of the good one.
HandStacks GenerateBanksBadCommand::Execute(const InvisibleHandInput& input) {
    KindStacks pairs;
    pairs[0] = {InvisibleHandConstants::StackBad, m_s.Bad->Execute(input)};
    pairs[1] = {InvisibleHandConstants::StackRandom, m_s.Random->Execute(input)};
    pairs[2] = {InvisibleHandConstants::StackRandom,
                DrawDistinct(*m_s.Context, [&] { return m_s.Random->Execute(input); }, {&pairs[1].second})};
    return ShuffleAndList(std::move(pairs), *m_s.StacksType);
}

// One stack of each kind. No redraws are made here, so equal stacks are possible.
HandStacks GenerateBanksFairCommand::Execute(const InvisibleHandInput& input) {
    KindStacks pairs;
    pairs[0] = {InvisibleHandConstants::StackBad, m_s.Bad->Execute(input)};
    pairs[1] = {InvisibleHandConstants::StackRandom, m_s.Random->Execute(input)};
    pairs[2] = {InvisibleHandConstants::StackGood, m_s.Good->Execute(input)};
    return ShuffleAndList(std::move(pairs), *m_s.StacksType);
}

HandStacks GenerateBanksRandomCommand::Execute(const InvisibleHandInput& input) {
    HandStacks stacks;
    const auto draw = [&] { return m_s.Random->Execute(input); };
    stacks[0] = draw();
    stacks[1] = DrawDistinct(*m_s.Context, draw, {&stacks[0]});
    // Compared with both earlier stacks. The slots keep the draw order, since the three kinds are
    // equal and there is nothing to shuffle.
    stacks[2] = DrawDistinct(*m_s.Context, draw, {&stacks[0], &stacks[1]});
    const Kind r = InvisibleHandConstants::StackRandom;
    SetKinds(*m_s.StacksType, {r, r, r});
    return stacks;
}

// Makes three good stacks. After each one the cell with the highest total fitness leaves the
// working copy, so the next stack is generated without it.
HandStacks GenerateBanksSaviorCommand::Execute(const InvisibleHandInput& input) {
    m_s.StacksType->Clear();
    InvisibleHandInput working = input;
    auto& cells = working.FieldFitnessData.CellsFitnessByColor;
    const auto& source = input.FieldFitnessData.CellsFitnessByColor;
    HandStacks stacks;
    for (ChipArray& stack : stacks) {
        m_s.StacksType->Add(std::string(InvisibleHandConstants::StackGood));
        // With fewer cells than stacks the copy runs out, so one random cell is put back. On a
        // board with a single scored cell, that cell serves all three stacks.
        if (cells.empty() && !source.empty()) {
            const RandomUtils::DrawPurpose purpose("refill cell");
            const auto at = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(source.size())));
            cells.Append(source[at].first, source[at].second);
        }
        stack = m_s.Good->Execute(working);
        // Still empty means the input had no scored cells, so there is nothing to remove.
        if (cells.empty()) continue;
        std::size_t best = 0;
        float bestSum = 0.0f;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            float sum = 0.0f;
            for (const auto& e : cells[i].second) sum += e.second;
            // The first cell always seeds the maximum, and >= lets the last of equal cells win:
            // sums of 2, 5 and 5 choose index 2.
            if (i == 0 || sum >= bestSum) {
                best = i;
                bestSum = sum;
            }
        }
        cells.Remove(cells[best].first);
    }
    return stacks;
}

// Makes three bad stacks. The colour on top of each leaves the working totals before the next one,
// which steers the stacks towards different top colours.
HandStacks GenerateBanksEvilCommand::Execute(const InvisibleHandInput& input) {
    m_s.StacksType->Clear();
    const ColorWeights& source = input.FieldFitnessData.ColorsFitness;
    ColorWeights working = source;
    HandStacks stacks;
    for (ChipArray& stack : stacks) {
        m_s.StacksType->Add(std::string(InvisibleHandConstants::StackBad));
        // Needed when the totals hold fewer colours than there are stacks; the colour put back may
        // be one already used.
        RefillWithOne(working, source);
        stack = m_s.Bad->Execute(WithColorsFitness(input, working));
        if (!stack.empty()) working.Remove(stack.back());
    }
    return stacks;
}

// Combines a good stack made from the full input with two bad ones that use up the totals as the
// evil hand does. The three are then shuffled with their kinds.
HandStacks GenerateBanksNastyCommand::Execute(const InvisibleHandInput& input) {
    m_s.StacksType->Clear();
    KindStacks pairs;
    pairs[0] = {InvisibleHandConstants::StackGood, m_s.Good->Execute(input)};
    const ColorWeights& source = input.FieldFitnessData.ColorsFitness;
    ColorWeights working = source;
    for (std::size_t i = 1; i < 3; ++i) {
        RefillWithOne(working, source);
        pairs[i] = {InvisibleHandConstants::StackBad, m_s.Bad->Execute(WithColorsFitness(input, working))};
        if (!pairs[i].second.empty()) working.Remove(pairs[i].second.back());
    }
    return ShuffleAndList(std::move(pairs), *m_s.StacksType);
}

// Draws three random stacks and, if the newest colour is on top of none of them, recolours one
// stack so that it is.
HandStacks GenerateBanksNewColorCommand::Execute(const InvisibleHandInput& input) {
    HandStacks stacks = {m_s.Random->Execute(input), m_s.Random->Execute(input), m_s.Random->Execute(input)};
    const LevelConfiguration& level = *m_s.Context->Level;
    const auto& table = m_s.Context->Configuration->ColorsWeightsByBRC;
    const std::vector<float>* weights = ClosestBrcValue(*m_s.Context, table, m_s.Context->Brc(), "ColorsWeightsByBRC");
    std::optional<Chip> newest;
    if (weights) {
        // The weights line up with the level's colours by index; the shorter list sets the limit
        // so that neither is read past its end.
        const std::size_t n = std::min(weights->size(), level.Colors().size());
        // The last colour with a positive weight wins: weights 1, 0, 2, 0 give the third colour.
        for (std::size_t i = 0; i < n; ++i)
            if ((*weights)[i] > 0.0f) newest = level.Colors()[i];
    }
    if (!newest) return stacks;
    for (const ChipArray& s : stacks)
        if (!s.empty() && s.back() == *newest) return stacks;
    std::size_t chosen = 0;
    // Prefers the first stack without the newest colour. If all three hold it somewhere below the
    // top, chosen stays 0.
    for (std::size_t i = 0; i < 3; ++i)
        if (std::find(stacks[i].begin(), stacks[i].end(), *newest) == stacks[i].end()) {
            chosen = i;
            break;
        }
    ChipArray& stack = stacks[chosen];
    if (!stack.empty()) {
        // Kept as a copy, because the loop overwrites the top chip itself.
        const Chip top = stack.back();
        // Swaps the two colours in one pass, so the run lengths stay the same. With N as the
        // newest colour, A N B B becomes A B N N.
        for (Chip& c : stack) {
            if (c == top) c = *newest;
            else if (c == *newest) c = top;
        }
    }
    const RandomUtils::DrawPurpose purpose("hand shuffle");
    RandomUtils::ShuffleArray(stacks);
    return stacks;
}

// Picks three patterns and then replaces their letters with colours, drawing from a list that
// loses a colour when it is used, so that the hand shows many different ones.
HandStacks GenerateBanksVarietyCommand::Execute(const InvisibleHandInput& input) {
    m_s.StacksType->Clear();
    m_initial.assign(input.FieldFitnessData.AvailableColorsWeights.begin(),
                     input.FieldFitnessData.AvailableColorsWeights.end());
    // Sorted from light to heavy, so the back is the heaviest colour and a search from the front
    // finds the lightest. Equal weights keep the level's order.
    std::stable_sort(m_initial.begin(), m_initial.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<std::pair<Chip, float>> list = m_initial;

    const auto configuration = ServedPatterns(*m_s.Context);
    HandStacks stacks;
    // Without patterns each stack becomes a single chip of the fallback colour, which still leaves
    // no stack empty.
    if (!configuration) {
        for (ChipArray& s : stacks) {
            s = {FallbackColor(*m_s.Context)};
            m_s.StacksType->Add(std::string(InvisibleHandConstants::StackRandom));
        }
        return stacks;
    }
    const std::vector<char>& letters = configuration->AllPatternsLetters;
    StackPatterns patterns;
    // With fewer colours than letters, only patterns that can be coloured without repeats are
    // kept. For two colours, AAB stays (two distinct letters) and ABC goes (three).
    if (list.size() < letters.size()) {
        for (const auto& [p, w] : configuration->StackPatterns) {
            std::string distinct = p;
            std::sort(distinct.begin(), distinct.end());
            distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
            if (distinct.size() <= list.size()) patterns.Append(p, w);
        }
    }
    // Covers both cases: no filter was needed, or no pattern passed it.
    if (patterns.empty()) patterns = configuration->StackPatterns;
    for (ChipArray& s : stacks) {
        const std::string pattern = m_s.Picker->Execute(patterns);
        // Patterns are written top first while stacks are stored bottom first, hence the reversal:
        // AAB becomes B A A with A on top. Until the colours are filled in, the chips hold letter
        // codes.
        s.assign(pattern.rbegin(), pattern.rend());
        m_s.StacksType->Add(std::string(InvisibleHandConstants::StackRandom));
    }
    // The longest top run (the last among equals) takes the heaviest colour for the first letter.
    std::size_t longest = 0;
    int longestRun = -1;
    for (std::size_t i = 0; i < 3; ++i) {
        const int run = stacks[i].empty() ? 0
                                          : GameFieldHelpers::GetBlockSizeForChip(
                                                stacks[i], static_cast<int>(stacks[i].size()) - 1);
        // An empty stack counts as a run of 0, which still beats the starting -1.
        if (run >= longestRun) {
            longestRun = run;
            longest = i;
        }
    }
    if (!list.empty() && !letters.empty()) {
        const Chip heaviest = list.back().first;
        const Chip first = static_cast<Chip>(static_cast<unsigned char>(letters.front()));
        for (Chip& c : stacks[longest])
            if (c == first) c = heaviest;
        // Taken off the list so that the draws below don't give the heaviest colour again until
        // the list is refilled.
        list.pop_back();
    }
    const RandomUtils::DrawPurpose purpose("variety colour");
    // Letters and colours share the Chip type while this loop runs, so their codes must not
    // overlap; otherwise a colour already placed would be taken for a letter and replaced again.
    for (char letterChar : letters) {
        const Chip letter = static_cast<Chip>(static_cast<unsigned char>(letterChar));
        for (ChipArray& stack : stacks) {
            if (std::find(stack.begin(), stack.end(), letter) == stack.end()) continue;
            // Once the colours are used up, the full list starts over.
            if (list.empty()) list = m_initial;
            const auto holds = [&](Chip c) { return std::find(stack.begin(), stack.end(), c) != stack.end(); };
            const int drawn = RandomUtils::GetRandomIndexByWeights(list, [](const auto& p) { return p.second; });
            Chip colour = drawn < 0 ? FallbackColor(*m_s.Context) : Chip{0};
            if (drawn >= 0) {
                colour = list[static_cast<std::size_t>(drawn)].first;
                // Two letters of one stack should not get the same colour, or their runs would
                // merge. A drawn colour the stack already holds is replaced by the lightest listed
                // one it lacks: with 1 and 2 listed, 2 in the stack and 2 drawn, colour 1 is used
                // and removed.
                std::optional<std::size_t> fromList;
                if (!holds(colour)) fromList = static_cast<std::size_t>(drawn);
                else
                    for (std::size_t i = 0; i < list.size() && !fromList; ++i)
                        if (!holds(list[i].first)) fromList = i;
                if (fromList) {
                    colour = list[*fromList].first;
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(*fromList));
                } else {
                    // Nothing in the list fits, so the full set is searched from the heaviest
                    // down. The list isn't changed in this case.
                    bool fromInitial = false;
                    for (auto it = m_initial.rbegin(); it != m_initial.rend(); ++it)
                        if (!holds(it->first)) {
                            colour = it->first;
                            fromInitial = true;
                            break;
                        }
                    if (!fromInitial)
                        m_s.Context->WarnOnce("variety no colour",
                                              "A variety stack has no colour left for a letter; the drawn colour is used");
                }
            }
            for (Chip& c : stack)
                if (c == letter) c = colour;
        }
    }
    return stacks;
}

// Needs an exact match, unlike the closest-key lookup of the weights tables. The result points
// into the level's table and is valid only as long as that table is; null means no entry for this
// BRC.
const std::vector<std::string>* GenerateBanksPredefinedCommand::EntryFor(const LevelConfiguration& level, int brc) {
    const auto& table = level.PredefinedHandBRC();
    if (!table) return nullptr;
    for (const auto& [key, stacks] : *table)
        if (key == brc) return &stacks;
    return nullptr;
}

HandStacks GenerateBanksPredefinedCommand::Execute(const InvisibleHandInput&) {
    HandStacks stacks;
    const auto* entry = EntryFor(*m_s.Context->Level, m_s.Context->Brc());
    // Characters are taken bottom first, without the reversal used for patterns. Stacks after the
    // third are ignored, and a missing entry or stack leaves its slots empty, which the caller
    // treats as unusable.
    if (entry)
        for (std::size_t i = 0; i < 3 && i < entry->size(); ++i)
            for (char c : (*entry)[i]) stacks[i].push_back(static_cast<Chip>(static_cast<unsigned char>(c)));
    const Kind r = InvisibleHandConstants::StackRandom;
    SetKinds(*m_s.StacksType, {r, r, r});
    return stacks;
}

} // namespace Client::Runtime
