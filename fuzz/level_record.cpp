#include "engine/Core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelLayoutConfig.h"

// A level record, read as the level record and as the layout record: reading fails
// only with FormatError (TryRead never throws), and what reads writes back stably.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Client::Runtime;
    const auto json = Fuzz::ParseJson(Fuzz::Text(data, size));
    if (!json) return 0;
    if (const auto level = TryReadLevelConfiguration(*json)) Fuzz::CheckRewrite(*level);
    try {
        const auto layout = json->get<LevelLayoutConfig>();
        Fuzz::CheckRewrite(layout);
        Fuzz::CheckRewrite(layout.ToLevelConfiguration());
    } catch (const Engine::FormatError&) {
    }
    return 0;
}
