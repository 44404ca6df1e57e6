#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/CalculateFieldFitnessCommand.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/StackGenerators.h"
#include "game/Sources/Runtime/System/State/InvisibleHandStates.h"

// The ten hand algorithms: each turns the board's fitness into three stacks, bottom
// chip first, in slot order, and (except "new_color") lists the kind of each stack
// in StacksTypeState.
namespace Client::Runtime {

using HandStacks = std::array<ChipArray, 3>;

class IHandAlgorithm {
public:
    virtual ~IHandAlgorithm() = default;
    virtual HandStacks Execute(const InvisibleHandInput& input) = 0;
};

// What the algorithms share, bound once per board scene.
struct HandAlgorithmServices {
    std::shared_ptr<InvisibleHandContext> Context;
    std::shared_ptr<StacksTypeState> StacksType;
    std::shared_ptr<PickRandomPatternCommand> Picker;
    std::shared_ptr<GenerateGoodStackCommand> Good;
    std::shared_ptr<GenerateBadStackCommand> Bad;
    std::shared_ptr<GenerateRandomStackCommand> Random;
    std::shared_ptr<CalculateFieldFitnessCommand> Fitness; // its cut colour weights serve "new_color"

    // The generators, the picker and the fitness made over the context.
    static HandAlgorithmServices Make(std::shared_ptr<InvisibleHandContext> context,
                                      std::shared_ptr<StacksTypeState> stacksType);
};

// A redraw until distinct stops after this many draws of one stack; the last stands.
inline constexpr int MaxDistinctDraws = 32;

// "good": good, random, random (the third drawn until distinct from the second); shuffled.
class GenerateBanksGoodCommand final : public IHandAlgorithm {
public:
    explicit GenerateBanksGoodCommand(HandAlgorithmServices services) : m_s(std::move(services)) {}
    HandStacks Execute(const InvisibleHandInput& input) override;

private:
    HandAlgorithmServices m_s;
};

// "bad": bad, random, random (the third drawn until distinct from the second); shuffled.
class GenerateBanksBadCommand final : public IHandAlgorithm {
public:
    explicit GenerateBanksBadCommand(HandAlgorithmServices services) : m_s(std::move(services)) {}
    HandStacks Execute(const InvisibleHandInput& input) override;

private:
    HandAlgorithmServices m_s;
};

// "fair": bad, random, good, no distinctness; shuffled.
class GenerateBanksFairCommand final : public IHandAlgorithm {
public:
    explicit GenerateBanksFairCommand(HandAlgorithmServices services) : m_s(std::move(services)) {}
    HandStacks Execute(const InvisibleHandInput& input) override;

private:
    HandAlgorithmServices m_s;
};

// "random": three random stacks, each drawn until distinct from the ones before; not shuffled.
class GenerateBanksRandomCommand final : public IHandAlgorithm {
public:
    explicit GenerateBanksRandomCommand(HandAlgorithmServices services) : m_s(std::move(services)) {}
    HandStacks Execute(const InvisibleHandInput& input) override;

private:
    HandAlgorithmServices m_s;
};

// "savior": three good stacks, each aimed at the next best cell of a working copy of
// the cells (refilled with one random cell when empty; empty stays empty without cells).
class GenerateBanksSaviorCommand final : public IHandAlgorithm {
public:
    explicit GenerateBanksSaviorCommand(HandAlgorithmServices services) : m_s(std::move(services)) {}
    HandStacks Execute(const InvisibleHandInput& input) override;

private:
    HandAlgorithmServices m_s;
};

// "evil": three bad stacks over a working copy of the colour fitness that loses each
// stack's top colour (refilled with one random colour when empty).
class GenerateBanksEvilCommand final : public IHandAlgorithm {
public:
    explicit GenerateBanksEvilCommand(HandAlgorithmServices services) : m_s(std::move(services)) {}
    HandStacks Execute(const InvisibleHandInput& input) override;

private:
    HandAlgorithmServices m_s;
};

// "new_color": three random stacks; unless one has the newest colour on top, one stack's
// top colour and the newest colour trade places; then shuffled. StacksTypeState is left.
class GenerateBanksNewColorCommand final : public IHandAlgorithm {
public:
    explicit GenerateBanksNewColorCommand(HandAlgorithmServices services) : m_s(std::move(services)) {}
    HandStacks Execute(const InvisibleHandInput& input) override;

private:
    HandAlgorithmServices m_s;
};

// "variety": three patterns coloured letter by letter, each letter of a stack one colour,
// the longest top run taking the heaviest colour. A letter for which no colour is left
// takes the drawn colour.
class GenerateBanksVarietyCommand final : public IHandAlgorithm {
public:
    explicit GenerateBanksVarietyCommand(HandAlgorithmServices services) : m_s(std::move(services)) {}
    HandStacks Execute(const InvisibleHandInput& input) override;

private:
    HandAlgorithmServices m_s;
    std::vector<std::pair<Chip, float>> m_initial;
};

// "nasty": a good stack and two bad stacks of different worst colours; shuffled.
class GenerateBanksNastyCommand final : public IHandAlgorithm {
public:
    explicit GenerateBanksNastyCommand(HandAlgorithmServices services) : m_s(std::move(services)) {}
    HandStacks Execute(const InvisibleHandInput& input) override;

private:
    HandAlgorithmServices m_s;
};

// "predefined": the first three strings of the level's entry for exactly the current BRC,
// first character at the bottom; missing stacks are empty.
class GenerateBanksPredefinedCommand final : public IHandAlgorithm {
public:
    explicit GenerateBanksPredefinedCommand(HandAlgorithmServices services) : m_s(std::move(services)) {}
    HandStacks Execute(const InvisibleHandInput& input) override;

    // The level's entry for exactly this BRC; null when there is none.
    static const std::vector<std::string>* EntryFor(const LevelConfiguration& level, int brc);

private:
    HandAlgorithmServices m_s;
};

} // namespace Client::Runtime
