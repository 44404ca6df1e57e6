/*
 * Prepares the data that a level's hands are made from, in two steps. HandRecords::Load reads
 * three JSON records and stops with a FormatError at the first one that can't be parsed or fails
 * its check. HandContext then takes those records and one level, picks and scales the tuning for
 * it, and wraps the other two records in fixed providers.
 */
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelPlaySetup.h"

#include <optional>

#include "engine/Core/Errors.h"
#include "engine/Storage/DataFolders.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/SolverDocument.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationProviders.h"

namespace Client::Runtime::LevelPlaySetup {
namespace {

// An empty path means the default resource, found by T::ResourceName plus .json. The check returns
// the problems it found; an empty list lets the record through.
template <typename T, typename Check>
std::shared_ptr<const T> LoadRecord(const std::string& path, Check check) {
    const std::string from =
        path.empty() ? (Engine::DataFolders::DefaultResources() / (std::string(T::ResourceName) + ".json")).string() : path;
    std::optional<T> record = T::Parse(SolverDocument::ReadInputFile(from));
    if (!record) throw Engine::FormatError("'" + from + "' is not a JSON object");
    // Gathers the problems into one message, each on its own indented line.
    std::string problems;
    for (const std::string& p : check(*record)) problems.append("\n  ").append(p);
    if (!problems.empty()) throw Engine::FormatError("'" + from + "' can't be used:" + problems);
    return std::make_shared<const T>(std::move(*record));
}

} // namespace

HandRecords HandRecords::Load(const std::string& hands, const std::string& patterns, const std::string& injections) {
    HandRecords r;
    // Patterns are loaded first, although they are the second argument, because the check of the
    // hands reads them.
    r.Patterns = LoadRecord<StackGenerationConfiguration>(patterns, [](const auto& x) { return x.Validate(); });
    r.Hands = LoadRecord<InvisibleHandsConfiguration>(hands, [&](const auto& x) { return x.Validate(r.Patterns.get()); });
    r.Injections = LoadRecord<BankStackInjectionsConfiguration>(injections, [](const auto& x) { return x.Validate(); });
    return r;
}

std::shared_ptr<InvisibleHandContext> HandContext(std::shared_ptr<const LevelConfiguration> level, const HandRecords& records) {
    const InvisibleHandConfiguration* tuning = records.Hands->Choose(level->InvisibleHand());
    if (!tuning) throw Engine::FormatError("The invisible-hand configuration has no tuning for the level");
    auto context = std::make_shared<InvisibleHandContext>();
    // The level is still read here, so it is moved into the context only afterwards.
    context->Configuration = std::make_shared<const InvisibleHandConfiguration>(tuning->ScaledForLevel(level->ScaleBRC()));
    context->Level = std::move(level);
    context->StackGeneration = std::make_shared<FixedConfigurationProvider<StackGenerationConfiguration>>(records.Patterns);
    context->BankStackInjections =
        std::make_shared<FixedConfigurationProvider<BankStackInjectionsConfiguration>>(records.Injections);
    return context;
}

} // namespace Client::Runtime::LevelPlaySetup
