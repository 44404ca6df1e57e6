#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/InvisibleHandContext.h"
#include "game/Sources/Runtime/Configuration/BankStackInjectionsConfiguration.h"
#include "game/Sources/Runtime/Configuration/InvisibleHandsConfiguration.h"
#include "game/Sources/Runtime/Configuration/StackGenerationConfiguration.h"

namespace Client::Runtime::LevelPlaySetup {

// The hand records a played level reads: the built-in resources unless a file is given.
struct HandRecords {
    std::shared_ptr<const InvisibleHandsConfiguration> Hands;
    std::shared_ptr<const StackGenerationConfiguration> Patterns;
    std::shared_ptr<const BankStackInjectionsConfiguration> Injections;

    // Engine::FormatError when a file can't be read or a record fails its check.
    static HandRecords Load(const std::string& hands = {}, const std::string& patterns = {},
                            const std::string& injections = {});
};

// The hand context of a level as the level installer prepares it: the level's tuning
// chosen and rescaled by its ScaleBRC, the records' providers. The counters are left for
// GameFieldPlay::Build. Engine::FormatError when no tuning serves the level.
std::shared_ptr<InvisibleHandContext> HandContext(std::shared_ptr<const LevelConfiguration> level, const HandRecords& records);

} // namespace Client::Runtime::LevelPlaySetup
