#include <string>

#include "engine/Crypto/Crypto.h"
#include "fuzz/FuzzSupport.h"

// Capped inflate of gzip, zlib and raw deflate streams: whatever it hands back fits the cap,
// and compressing that again inflates back to it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine::Crypto;
    const auto bytes = Fuzz::Text(data, size);
    constexpr std::size_t kCap = 1 << 20;
    for (Compression format : {Compression::Gzip, Compression::Zlib, Compression::Deflate}) {
        const std::optional<std::string> out = Inflate(bytes, format, kCap);
        if (!out) continue;
        if (out->size() > kCap) Fuzz::Fail("an inflate passed its cap");
        const std::optional<std::string> again = Inflate(Compress(*out, format), format, kCap);
        if (!again || *again != *out) Fuzz::Fail("inflated bytes do not survive a compress and inflate");
    }
    return 0;
}
