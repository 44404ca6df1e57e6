#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfileJson.h"

// The player profile file: reading never throws, and whatever loads is written, read and
// written again to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Client::Runtime;
    PlayerProfileJson::ParseResult first;
    try {
        first = PlayerProfileJson::Parse(Fuzz::Text(data, size));
    } catch (const std::exception& error) {
        Fuzz::Fail("reading a profile threw", error.what());
    }
    if (!first.Profile) return 0;
    const std::string firstText = PlayerProfileJson::ToText(*first.Profile);
    const auto again = PlayerProfileJson::Parse(firstText);
    if (!again.Profile) Fuzz::Fail("a written profile does not read back", firstText, again.Error);
    const std::string secondText = PlayerProfileJson::ToText(*again.Profile);
    if (secondText != firstText) Fuzz::Fail("a profile does not write back the same", firstText, secondText);
    return 0;
}
