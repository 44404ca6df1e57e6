#include "engine/Core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsLayoutConfig.h"

// A levels file, read from text as the game reads it and as the written layout list:
// Create never throws, the layout reader fails only with FormatError, and what reads
// writes back stably.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Client::Runtime;
    const auto text = Fuzz::Text(data, size);
    if (const auto levels = LevelsConfiguration::Create(text)) Fuzz::CheckRewrite(*levels);
    const auto json = Fuzz::ParseJson(text);
    if (!json) return 0;
    try {
        Fuzz::CheckRewrite(json->get<LevelsLayoutConfig>());
    } catch (const Engine::FormatError&) {
    }
    return 0;
}
