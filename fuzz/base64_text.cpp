#include <string>

#include "engine/Crypto/Crypto.h"
#include "fuzz/FuzzSupport.h"

// Base64: a text that decodes is canonical (encoding the bytes gives the text again), and any
// bytes encode to a text that decodes back to them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine::Crypto;
    const auto text = Fuzz::Text(data, size);
    if (const std::optional<std::string> bytes = Base64Decode(text)) {
        if (Base64Encode(*bytes) != text) Fuzz::Fail("a decoded base64 text is not canonical", std::string(text), Base64Encode(*bytes));
    }
    const std::string encoded = Base64Encode(text);
    const std::optional<std::string> back = Base64Decode(encoded);
    if (!back || *back != text) Fuzz::Fail("encoded bytes do not decode back", encoded, back ? *back : "(none)");
    return 0;
}
