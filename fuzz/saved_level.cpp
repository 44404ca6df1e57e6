#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Configuration/SavedLevelConfiguration.h"

// The saved level: reading never throws, and what reads writes back stably.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Client::Runtime;
    const auto json = Fuzz::ParseJson(Fuzz::Text(data, size));
    if (!json) return 0;
    SavedLevelConfiguration saved;
    try {
        saved = json->get<SavedLevelConfiguration>();
    } catch (const std::exception& error) {
        Fuzz::Fail("reading a saved level threw", error.what());
    }
    Fuzz::CheckRewrite(saved);
    return 0;
}
