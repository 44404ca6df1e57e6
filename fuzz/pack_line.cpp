#include "engine/Core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Configuration/LevelConfig.h"

// One line of a remote level pack: reading fails only with FormatError, what reads
// writes back stably, and its level record can always be made.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Client::Runtime;
    const auto json = Fuzz::ParseJson(Fuzz::Text(data, size));
    if (!json) return 0;
    LevelConfig line;
    try {
        line = json->get<LevelConfig>();
    } catch (const Engine::FormatError&) {
        return 0;
    }
    Fuzz::CheckRewrite(line);
    Fuzz::CheckRewrite(line.ToLevelConfiguration());
    return 0;
}
