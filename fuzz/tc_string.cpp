#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "packages/consent/TCString/TCStringDecoder.h"
#include "packages/consent/TCString/TCStringEncoder.h"

// The consent form's TC string: any text decodes or is a FormatError, never another error or
// a crash; what decodes writes back to a string that decodes to the same purposes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace SolVendar::GoogleCMP;
    const std::string_view text = Fuzz::Text(data, size);
    try {
        const TCStringCore core = TCStringDecoder::Decode(text);
        if (core.Version != 2) Fuzz::Fail("a core of another version was read", std::to_string(core.Version));
        const TCStringCore again = TCStringDecoder::Decode(TCStringEncoder::Encode(core));
        if (again.PurposesConsent != core.PurposesConsent) Fuzz::Fail("the purposes changed in a round trip", std::string(text));
    } catch (const Engine::FormatError&) {
    }
    return 0;
}
